"""What hangs on the inn's walls, 133 units wide, and the square picture that is cut up for the night's puzzle."""

from . import items
from .palette import *
from .scenery import day, fir, hen, inn, night, pumpkin, tree


def frame(c):
    right = c.width
    border = [0, 0, right, 0, right, 100, 0, 100, 0, 0]
    c.line(border, DARK_GOLD, 11, edge=True)
    c.line(border, DARK_WOOD, 5)


def landscape(c):
    day(c, 110, sun_y=24)
    fir(c, 20, 72, 0.7)
    inn(c, 62, 78, 0.85)
    tree(c, 108, 86, 1)
    frame(c)


def still_life(c):
    c.background("#4d6357")
    c.box(0, 68, c.width, 100, WOOD)
    for draw, x, y, scale in ((items.candle, 100, 46, 0.65), (items.mug, 38, 50, 0.58), (items.cheese, 78, 72, 0.42),
                              (items.apple, 46, 78, 0.26)):
        with c.at(x, y, scale):
            draw(c)
    frame(c)


def prize_hen(c):
    c.background(DARK_RED)
    c.oval(66, 50, 50, 40, SKY)
    hen(c, 65, 84, 3)
    c.polygon([100, 70, 94, 90, 101, 86, 108, 90], BLUE)
    c.star(101, 70, 11, BLUE, 12, 0.8)
    c.disc(101, 70, 6, GOLD)
    c.text(101, 70, "1", 9, INK)
    frame(c)


def pumpkin_portrait(c):
    night(c, 14)
    pumpkin(c, 50, 90, 1.05)
    frame(c)


PICTURES = {"1": landscape, "2": still_life, "3": prize_hen}
