#pragma once
// A second scene loader with a progress bar; the first one created serves the whole run.
#include "platform/Component.h"

class LoadingHandler : public engine::Component {
public:
    static engine::Handle<LoadingHandler> loading;
    engine::Handle<engine::Node> processbar;    ///< an image whose fill shows the progress
    engine::Handle<engine::Node> loaderContent; ///< the loading panel
    bool isLoadingScene = false;

    void awake() override;
    /// Loads sceneName behind the panel; a handler loads one scene in its life.
    engine::Routine HandleLoading(std::string sceneName, float waitTime);
};
