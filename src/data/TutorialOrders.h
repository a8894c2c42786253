#pragma once
// The orders of tutorial customers: scripted per kitchen, level and tutorial step so that each lesson
// asks for the dish it teaches.
#include <limits>
#include <vector>

struct TutorialOrder {
    static constexpr int andAbove = std::numeric_limits<int>::max();

    int kitchen = 0; ///< restaurant 1 to 4; restaurant kitchen + 4 uses the same row
    int firstLevel = 0;
    int lastLevel = 0; ///< inclusive; andAbove for open rows
    int firstStep = 0;
    int lastStep = 0;               ///< inclusive; andAbove for open rows
    const char* dishName = nullptr; ///< nullptr: the customer orders nothing
    int dishLevel = 0;
    int stageIndex = 0; ///< 0-based, within the dish level
    bool sideOrder = false;
};

/// Every row of the script, in lookup order.
const std::vector<TutorialOrder>& tutorialOrders();

/// What a tutorial customer orders in restaurant r, level l, at tutorial step s; nullptr when nothing.
const TutorialOrder* tutorialOrder(int restaurant, int level, int step);
