"""Icons of the three imaginary games that the menu links to, drawn around the origin within 50 units."""

from .palette import *
from .scenery import cloud, hen


def tile(c, color):
    c.box(-47, -47, 47, 47, color, 16)


def hen_race(c):
    tile(c, GREEN)
    for y in (-6, 5, 16):
        c.line([-39, y, -27, y], CREAM, 3)
    with c.at(0, 34, turn=10):
        hen(c, 0, 0, 2.9)


def balloon_post(c):
    tile(c, SKY)
    cloud(c, -27, 22)
    cloud(c, 27, 10)
    c.line([-13, 7, -9, 26, 9, 26, 13, 7], width=1.5)
    for width, color in ((32, RED), (18, CREAM), (7, RED)):
        c.blob([-width, -38, 0, -41, width, -38, width, -8, width / 4, 14, -width / 4, 14, -width, -8], color)
    c.box(-13, 23, 13, 40, CREAM, 1)
    c.line([-13, 23, 0, 33, 13, 23], width=1.5)


def deep_fishing(c):
    tile(c, DARK_BLUE)
    c.polygon([-18, 8, -38, -8, -33, 8, -38, 24], GOLD)
    c.polygon([-12, -4, -8, -20, 10, -8], GOLD)
    c.oval(0, 9, 25, 18, ORANGE)
    c.curve([4, -2, -2, 9, 4, 20], DARK_ORANGE)
    c.disc(13, 4, 4.5, WHITE)
    c.disc(14, 4, 2, INK, edge=False)
    c.curve([36, -40, 36, -8, 31, -2, 26, -8, 27, -13], LIGHT_STEEL, 2)
    for x, y, radius in ((16, -20, 3), (10, -32, 4)):
        c.disc(x, y, radius, SKY, edge=False)


PICTURES = {"1": hen_race, "2": balloon_post, "3": deep_fishing}
