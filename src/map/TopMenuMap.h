#pragma once
// The map's top bar: coins, gems, pink gems and the experience level with its progress text.
#include "platform/Component.h"

class TopMenuMap : public engine::Component {
public:
    static engine::Handle<TopMenuMap> instance;

    /// Shows the stored balances and experience; the experience read also performs a level check.
    void updateCoinsGemsXp();

    void awake() override;
    void onEnable() override;
    void start() override { updateCoinsGemsXp(); }
};
