"""The keepsakes hidden about the inn, drawn around the origin within 50 units."""

from .canvas import arc
from .palette import *


def thimble(c):
    with c.at(0, 0, turn=12):
        c.blob([-29, 30, -29, 30, -24, -30, -14, -41, 14, -41, 24, -30, 29, 30, 29, 30], STEEL)
        for row in range(5):
            for x in range(-16 + row % 2 * 4, 17, 8):
                c.disc(x * (0.9 + row * 0.08), -27 + row * 9, 2, DARK_STEEL, edge=False)
        c.box(-29, 18, 29, 32, GOLD, 2)
        c.box(-33, 29, 33, 38, LIGHT_STEEL, 4)


def horseshoe(c):
    c.polygon([16, -40, 36, -40, 36, -32, 32, -30] + arc(0, 4, 39, 39, -30, 210) + [-32, -30, -36, -32, -36, -40, -16, -40]
              + arc(0, 2, 22, 24, 205, -25), STEEL)
    for angle in (-20, 15, 50, 130, 165, 200):
        with c.at(0, 3, turn=angle):
            c.box(28, -3, 32, 3, INK, 1, edge=False)
    c.line(arc(0, 4, 33, 33, 72, 108), LIGHT_STEEL, 3)


def pipe(c):
    c.curve([-20, 28, 6, 36, 14, 4, 24, -6], WOOD, 9, edge=True)
    c.curve([22, -4, 30, -12, 42, -12], INK, 7, edge=True)
    c.line([18, -6, 25, 1], GOLD, 3, edge=True)
    c.blob([-42, -4, -42, -4, -45, 30, -26, 42, -6, 32, -10, -4, -10, -4], WOOD)
    c.oval(-26, -4, 16, 6, DARK_WOOD)
    c.oval(-26, -3.5, 9, 2.5, ORANGE, edge=False)
    c.curve([-36, 8, -37, 22, -31, 30], LIGHT_WOOD, 3)
    c.curve([-26, -15, -36, -24, -16, -32, -24, -43], CREAM, 3, edge=True)


def watch(c):
    c.line(arc(0, -37, 9, 7), GOLD, 2.5, edge=True)
    c.box(-5, -34, 5, -22, DARK_GOLD, 1)
    c.disc(0, 10, 36, GOLD)
    c.disc(0, 10, 29, CREAM)
    for hour in range(12):
        with c.at(0, 10, turn=hour * 30):
            c.line([0, -25, 0, -22 if hour % 3 else -19], width=1.6)
    c.line([-11, 2, 0, 10, 16, -3], width=2.6)
    c.disc(0, 10, 2.5, RED)


def feather(c):
    with c.at(0, 0, turn=40):
        c.blob([0, -57, 0, -57, 20, -34, 20, -10, 20, -10, 10, -2, 10, -2, 20, -2, 20, -2, 16, 20, 0, 34, 0, 34,
                -18, 18, -20, -12, -20, -12, -11, -12, -11, -12, -20, -21, -20, -21, -16, -40], RED)
        c.blob([0, -53, 0, -53, 12, -38, 13, -32, 0, -22, -12, -32, -11, -38], GOLD, edge=False)
        c.blob([0, 31, 0, 31, 14, 18, 16, 6, 0, 16, -16, 4, -14, 18], BLUE, edge=False)
        c.line([0, -36, 0, 54], CREAM, 2, edge=True)


def coin(c):
    c.disc(3, 2, 41, DARK_GOLD)
    c.disc(-2, -1, 41, GOLD)
    for angle in range(0, 360, 15):
        with c.at(-2, -1, turn=angle):
            c.disc(34, 0, 1.5, DARK_GOLD, edge=False)
    c.polygon([-19, 15, -24, -14, -11, -3, -2, -21, 7, -3, 20, -14, 15, 15], LIGHT_GOLD)
    c.line([-19, 9, 15, 9])


def locked(c):
    c.line([-19, 0] + arc(0, -20, 19, 19, 180, 360) + [19, 0], STEEL, 8, edge=True)
    c.box(-33, -10, 33, 43, DARK_STEEL, 8)
    c.text(0, 17, "?", 44, CREAM)


PICTURES = {"Thimble": thimble, "Horseshoe": horseshoe, "Pipe": pipe, "Watch": watch, "Feather": feather, "Coin": coin,
            "Locked": locked}
