"""An illustration for each ending, 178 units wide."""

from . import items
from .palette import *
from .scenery import cook, day, fence, fir, hen, inn, innkeeper, night, pumpkin, scatter, traveller, tree


def out_the_front(c):
    day(c, 152)
    inn(c, 62, 66, 0.95)
    c.blob([56, 66, 56, 66, 68, 66, 68, 66, 80, 84, 160, 104, 160, 104, 70, 104, 70, 104, 52, 86], LIGHT_WOOD)
    tree(c, 160, 72, 1)
    fence(c, -3, 44, 86)
    fence(c, 94, 182, 86)
    for x in (44, 88):
        c.box(x, 58, x + 6, 87, STEEL, 1)
        c.disc(x + 3, 55, 3.5, STEEL)
    c.polygon([44, 63, 28, 70, 28, 95, 44, 85], WOOD)
    c.line([43, 64, 29, 93], DARK_WOOD, 1.5)
    traveller(c, 112, 97, 1.1, "sneak")
    with c.at(137, 55, 0.24):
        items.key(c, GOLD, "ring")


def by_the_cart_gate(c):
    day(c, 160, "#f9cf9a", 46)
    c.box(-5, 84, 183, 105, LIGHT_WOOD)
    fence(c, -3, 44, 84)
    for x in range(50, 106, 8):
        c.polygon([x, 6, x + 8, 6, x + 8, 36, x + 4, 41, x, 36], WOOD)
    c.box(50, 25, 106, 29, DARK_STEEL)
    for x in (44, 106):
        c.box(x, 8, x + 6, 86, DARK_WOOD)
    c.box(39, 4, 117, 11, DARK_WOOD, 1)
    c.line([28, 72, 44, 11], CREAM, 1, edge=True)
    c.polygon([18, 93, 28, 72, 38, 93], DARK_WOOD)
    c.star(28, 74, 11, STEEL, 10, 0.75)
    c.line([28, 74, 17, 64, 11, 64], DARK_STEEL, 2, edge=True)
    c.blob([58, 70, 60, 52, 78, 46, 96, 52, 98, 70], GOLD)
    c.line([96, 74, 116, 82], WOOD, 2, edge=True)
    c.box(56, 65, 100, 78, RED, 1)
    c.disc(77, 82, 11, DARK_WOOD)
    c.star(77, 82, 10, LIGHT_WOOD, 8, 0.25)
    traveller(c, 140, 94, 1.05, "cheer")


def paid_in_full(c):
    day(c, 160)
    fence(c, -3, 182, 80, WHITE)
    traveller(c, 64, 95, 1.25, "reach")
    innkeeper(c, 112, 95, 1.25, "reach", mirror=True)
    c.polygon([18, 80, 36, 80, 34, 95, 20, 95], STEEL)
    c.line([28, 80, 36, 66], WOOD, 2.5, edge=True)
    c.oval(27, 80, 9, 2.5, WHITE)
    with c.at(88, 24, turn=-6):
        c.box(-11, -15, 11, 15, CREAM, 1)
        for y in (-10, -6, -2):
            c.line([-7, y, 7, y], DARK_WOOD, 0.9)
        c.line([-6, 6, -1, 11, 8, 1], DARK_GREEN, 3)
    hen(c, 152, 95, 1)


def master_of_the_axe(c):
    day(c, 164)
    for row in range(5):
        for column in range(5 - row):
            x, y = 12 + column * 12 + row * 6, 86 - row * 10.4
            c.disc(x, y, 6, WOOD)
            c.disc(x, y, 4.2, LIGHT_WOOD, edge=False)
            c.disc(x, y, 1.2, WOOD, edge=False)
    c.box(80, 82, 112, 96, WOOD, 2)
    c.oval(96, 82, 16, 4, LIGHT_WOOD)
    with c.at(116, 34, turn=15):
        c.line([0, 14, 0, -24], WOOD, 2.5, edge=True)
        c.blob([-4, -22, -4, -22, 6, -22, 15, -28, 15, -28, 19, -18, 15, -8, 15, -8, 6, -14, -4, -14, -4, -14], LIGHT_STEEL)
    traveller(c, 96, 81, 1.1, "cheer")
    for x, y, radius in ((143, 13, 6), (141, 33, 4), (70, 24, 4)):
        c.star(x, y, radius, LIGHT_GOLD, 4, 0.35)
    innkeeper(c, 152, 96, 0.9, "cheer", mirror=True)


def pots_for_life(c):
    c.background("#e8c894")
    c.box(-5, 80, 183, 105, COPPER)
    c.box(68, 8, 98, 32, SKY)
    c.line([83, 8, 83, 32, 83, 20, 68, 20, 98, 20], DARK_WOOD, 1.5)
    for x, count in ((16, 7), (40, 5)):
        for i in range(count):
            with c.at(x + i % 2 * 3, 93 - i * 12, turn=(i % 3 - 1) * 4):
                half = 11 - i * 0.6
                c.line([-half - 2.5, -8, half + 2.5, -8], INK, 2)
                c.box(-half, -12, half, 0, (DARK_STEEL, DARK_ORANGE, STEEL)[(i + count) % 3], 3)
                c.box(-half - 1, -12, half + 1, -10, LIGHT_STEEL, 1)
    traveller(c, 84, 93, 1.1, "stand", happy=False)
    for x, y, radius in ((66, 73, 5), (74, 73, 4), (83, 74, 5), (93, 73, 4), (101, 72, 6), (104, 58, 3), (63, 56, 2.5),
                         (109, 47, 2)):
        c.disc(x, y, radius, WHITE)
    c.polygon([59, 75, 109, 75, 104, 97, 64, 97], WOOD)
    for y in (80, 90):
        c.line([63, y, 105, y], DARK_STEEL, 2)
    cook(c, 134, 95, 1.2, "reach", mirror=True)
    innkeeper(c, 161, 96, 1.1, "stand", mirror=True)


def midwinter(c):
    night(c, 160, "#b9cde6", "#eef4fa")
    inn(c, 32, 74, 0.8, LIGHT_GOLD, WHITE)
    fir(c, 96, 94, 1.6)
    c.star(96, 14, 8, GOLD)
    for x, y, color in ((97, 35, RED), (86, 56, BLUE), (108, 74, GOLD)):
        with c.at(x, y, 0.17):
            items.ornament(c, color)
    traveller(c, 150, 95, 0.95, "cheer")
    cook(c, 48, 96, 0.8, "cheer")
    for x, y in scatter(c, 50, 95)[26:]:
        c.disc(x, y, 0.9, WHITE, edge=False)


def lantern_night(c):
    night(c, 120)
    inn(c, 146, 72, 0.8, GOLD, PURPLE, "#a39ab5")
    c.curve([-2, 6, 46, 30, 100, -2], CREAM, 0.6)
    for x, y, color in ((12, 13, RED), (32, 18, GOLD), (54, 18, ORANGE), (76, 12, RED)):
        c.oval(x, y + 5, 4.5, 5, color)
        c.oval(x, y + 5, 1.8, 3.5, LIGHT_GOLD, edge=False)
    c.oval(88, 91, 48, 7, "#6f7c4c", edge=False)
    pumpkin(c, 88, 94, 0.78)
    pumpkin(c, 146, 95, 0.32)
    traveller(c, 28, 95, 1, "cheer")


PICTURES = {"1": out_the_front, "2": by_the_cart_gate, "3": paid_in_full, "4": master_of_the_axe, "5": pots_for_life,
            "6": midwinter, "7": lantern_night}
