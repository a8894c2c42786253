/*
 * Fills a progress bar while a scene loads in the background, and releases the new scene after the
 * bar has been drawn at 0.9. One live instance is reachable through the static handle; its
 * coroutine shows the panel, starts the load with activation held back, then polls the load
 * between its waits until it is done.
 */
#include "profile/LoadingHandler.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/World.h"

engine::Handle<LoadingHandler> LoadingHandler::loading;

void LoadingHandler::awake() {
    // A handle to a destroyed object reads as empty, so a later instance can take the place over.
    if (loading && loading.get() != this) {
        node()->destroy();
        return;
    }
    loading = this;
}

engine::Routine LoadingHandler::HandleLoading(std::string sceneName, float waitTime) {
    if (isLoadingScene) co_return;
    engine::Log::write("HandleLoading....");
    isLoadingScene = true;
    if (engine::Node* c = loaderContent.get()) c->setActive(true);
    // The bar is looked up again at each use, because it may be destroyed while the coroutine is
    // suspended.
    auto fill = [this]() -> engine::Image* {
        engine::Node* bar = processbar.get();
        return bar ? bar->getComponent<engine::Image>() : nullptr;
    };
    if (engine::Node* bar = processbar.get())
        if (engine::Node* p = bar->parent(); p && p->parent()) p->parent()->setActive(true);
    if (engine::Image* img = fill()) img->fillAmount = 0;
    std::shared_ptr<engine::SceneLoad> load = world().loadSceneAsync(sceneName);
    load->allowSceneActivation = false;
    for (;;) {
        if (load->isDone) {
            if (engine::Image* img = fill()) img->fillAmount = 1;
            engine::Log::write("Done");
            co_await engine::NextFrame{};
            co_return;
        }
        if (load->progress < 0.3f && fill()) {
            co_await engine::WaitSeconds{waitTime};
            if (engine::Image* img = fill()) img->fillAmount = load->progress;
        }
        if (load->progress == 0.9f && fill()) {
            co_await engine::WaitSeconds{1};
            if (engine::Image* img = fill()) img->fillAmount = load->progress;
            load->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}
