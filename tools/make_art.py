#!/usr/bin/env python3
"""Writes every SVG picture of the game under assets/. Run from anywhere: python3 tools/make_art.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_achievements  # noqa: E402
import art_boosters  # noqa: E402
import art_buytime  # noqa: E402
import art_chef  # noqa: E402
import art_customers  # noqa: E402
import art_dishes  # noqa: E402
import art_gifts  # noqa: E402
import art_hall  # noqa: E402
import art_interior  # noqa: E402
import art_kitchen  # noqa: E402
import art_kitchenshop  # noqa: E402
import art_levels  # noqa: E402
import art_map  # noqa: E402
import art_mappages  # noqa: E402
import art_preplay  # noqa: E402
import art_screens  # noqa: E402
import art_service  # noqa: E402
import art_settings  # noqa: E402
import art_skins  # noqa: E402
import art_tutorial  # noqa: E402
import art_ui  # noqa: E402
import art_unlock  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")

if __name__ == "__main__":
    for module in (art_ui, art_customers, art_map, art_hall, art_screens, art_kitchen, art_service, art_chef,
                   art_dishes, art_preplay, art_interior, art_levels, art_kitchenshop, art_unlock, art_tutorial,
                   art_boosters, art_buytime, art_mappages, art_achievements, art_gifts, art_settings,
                   art_skins):
        module.build(ROOT)
    print("pictures written to", ROOT)
