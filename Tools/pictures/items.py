"""What the player can carry, drawn around the origin within 50 units."""

from functools import partial

from .canvas import arc
from .palette import *


def key_blade(c, color):
    c.polygon([-12, -5, 48, -5, 48, 20, 40, 20, 40, 13, 34, 13, 34, 20, 26, 20, 26, 5, -12, 5], color)


def key_bow(c, color, shape):
    if shape == "clover":
        for x, y in ((-27, -12), (-27, 12), (-41, 0)):
            c.disc(x, y, 11, color)
        c.disc(-26, 0, 14, color, edge=False)
    elif shape == "diamond":
        c.polygon([-54, 0, -31, -21, -8, 0, -31, 21], color)
    else:
        c.disc(-31, 0, 20, color)
    c.disc(-31, 0, 11 if shape == "ring" else 7, CLEAR)
    c.box(-14, -8, -7, 8, color, 2)


def key(c, color, shape):
    with c.at(-2, -1, turn=-45):
        key_blade(c, color)
        key_bow(c, color, shape)


def broken_bow(c):
    with c.at(17, -14, 1.3, turn=-45):
        c.polygon([-12, -5, 18, -5, 11, -1, 17, 2, 11, 5, -12, 5], GOLD)
        key_bow(c, GOLD, "clover")


def broken_blade(c):
    with c.at(-24, 12, 1.3, turn=-45):
        c.polygon([-6, -5, 48, -5, 48, 20, 40, 20, 40, 13, 34, 13, 34, 20, 26, 20, 26, 5, -13, 5, -7, 2, -13, -1], GOLD)


def lockpick(c):
    with c.at(-6, -3, turn=35):
        c.line([24, 34, 24, -26, 37, -26], STEEL, 4, edge=True)
        c.line([-5, 10, -5, -20, -10, -25, -5, -30, -10, -35, -5, -40], LIGHT_STEEL, 3.5, edge=True)
        c.box(-12, 6, 2, 44, WOOD, 5)
        for y in (16, 34):
            c.disc(-5, y, 2.2, GOLD, edge=False)


def screwdriver(c):
    with c.at(0, 0, turn=45):
        c.polygon([-3, 5, -3, -34, -7, -40, -4, -54, 4, -54, 7, -40, 3, -34, 3, 5], LIGHT_STEEL)
        c.box(-7, 0, 7, 12, GOLD, 2)
        c.box(-11, 9, 11, 52, RED, 8)
        for x in (-4, 4):
            c.line([x, 19, x, 43], DARK_RED, 3)


def whetstone(c):
    c.polygon([-44, 8, 18, -26, 44, -14, 44, 4, -18, 38, -44, 26], DARK_STEEL)
    c.polygon([-44, 8, 18, -26, 44, -14, -18, 20], STEEL)
    c.line([-18, 20, -18, 38], width=3)
    for x, y in ((-22, 5), (-12, 7), (2, -8)):
        c.line([x, y, x + 17, y - 9], LIGHT_STEEL)
    c.star(-22, -26, 15, LIGHT_GOLD, 4, 0.35)


def oil_can(c):
    c.line(arc(27, 14, 14, 14), DARK_GOLD, 3.5, edge=True)
    c.polygon([-14, 26, -38, -28, -34, -31, -6, 10], GOLD)
    c.box(0, -20, 12, -6, GOLD, 2)
    c.blob([-22, 38, -22, 38, -20, 0, 6, -16, 30, 0, 32, 38, 32, 38], RED)
    c.box(-24, 33, 34, 41, GOLD, 3)
    c.blob([6, 2, 6, 2, 17, 23, 6, 29, -5, 23], CREAM, edge=False)
    c.blob([-42, -21, -42, -21, -36, -7, -42, -3, -48, -7], INK, edge=False)


def crank(c):
    with c.at(0, 0, turn=-15):
        c.line([-30, 22, -5, 22, -5, -20, 14, -20], DARK_STEEL, 8, edge=True)
        c.box(-42, 12, -24, 32, STEEL, 2)
        c.box(8, -29, 46, -11, WOOD, 7)
        c.line([17, -22, 37, -22], LIGHT_WOOD, 3)


def ornament(c, color):
    c.line(arc(0, -37, 6, 6), STEEL, 1.5, edge=True)
    c.box(-8, -34, 8, -20, STEEL, 2)
    c.disc(0, 10, 35, color)
    c.line([-28, 14, -19, 5, -9, 17, 0, 5, 9, 17, 19, 5, 28, 14], CREAM, 4)
    for x, y in ((-15, 28), (0, 31), (15, 28)):
        c.disc(x, y, 3, CREAM, edge=False)
    c.line(arc(0, 10, 27, 27, 220, 255), WHITE, 4)


def apple(c):
    c.blob([0, -16, 22, -34, 46, -10, 36, 32, 14, 46, 0, 38, -14, 46, -36, 32, -46, -10, -22, -34], RED)
    c.curve([0, -16, 0, -30, -6, -40], DARK_WOOD, 3, edge=True)
    c.blob([2, -30, 2, -30, 10, -46, 30, -42, 30, -42, 20, -26], GREEN)
    c.curve([-20, -14, -30, -8, -29, 6], BLUSH, 5)


def bread(c):
    with c.at(-2, 0, 0.93, turn=-18):
        c.blob([-50, 24, -46, -14, 0, -32, 46, -14, 50, 24, 0, 26], COPPER)
        for x in (-22, 0, 22):
            c.curve([x + 3, -16, x - 3, -7, x - 4, 5], CREAM, 6)


def cheese(c):
    c.polygon([-43, 2, 43, -8, 43, 26, -43, 36], GOLD)
    c.blob([-43, 2, -43, 2, 12, -34, 12, -34, 36, -26, 43, -8, 43, -8], LIGHT_GOLD)
    for x, y, radius in ((-26, 17, 6), (0, 20, 5), (10, 5, 4), (28, 12, 7)):
        c.disc(x, y, radius, DARK_GOLD, edge=False)
    c.oval(8, -17, 7, 4, GOLD, edge=False)


def mug(c):
    c.line(arc(20, 8, 18, 18), DARK_WOOD, 6, edge=True)
    c.box(-34, -24, 20, 42, WOOD, 5)
    for x in (-16, 2):
        c.line([x, -20, x, 38], DARK_WOOD)
    for y in (-6, 26):
        c.box(-36, y, 22, y + 7, STEEL, 2)
    c.blob([-44, -20, -36, -42, -20, -36, -8, -48, 6, -36, 22, -42, 30, -18, 4, -20, -8, -10, -18, -20], CREAM)


def candle(c):
    c.line(arc(32, 24, 9, 9), GOLD, 2.5, edge=True)
    c.box(-11, -14, 11, 34, CREAM, 3)
    c.curve([-9, -6, -4, 8, 0, -8, 9, -4], LIGHT_WOOD)
    c.polygon([-34, 32, 32, 32, 22, 44, -24, 44], GOLD)
    c.blob([1, -47, 1, -47, 14, -24, 0, -14, -13, -24], ORANGE)
    c.oval(0, -25, 3.5, 6, LIGHT_GOLD, edge=False)


PICTURES = {
    "KeyBow": broken_bow, "KeyBlade": broken_blade,
    "OfficeKey": partial(key, color=GOLD, shape="clover"),
    "GateKey": partial(key, color=DARK_STEEL, shape="ring"),
    "PantryKey": partial(key, color=LIGHT_STEEL, shape="diamond"),
    "Lockpick": lockpick, "Screwdriver": screwdriver, "Whetstone": whetstone,
    "OilCan": oil_can, "Crank": crank,
    "OrnamentRed": partial(ornament, color=RED),
    "OrnamentBlue": partial(ornament, color=BLUE),
    "OrnamentGold": partial(ornament, color=GOLD),
    "Apple": apple, "Bread": bread, "Cheese": cheese, "Mug": mug,
}
