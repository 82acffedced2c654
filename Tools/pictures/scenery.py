"""What the illustrations are put together from. Things stand on the point they are given."""

import numpy as np

from .canvas import arc
from .palette import *

# For each pose the legs and the arms, as lines from limb to limb through the body.
POSES = {
    "stand": ([-5, 0, -4, -16, 4, -16, 5, 0], [-13, -18, -7, -31, 7, -31, 13, -18]),
    "sneak": ([-13, -1, -7, -8, 0, -16, 10, -14, 9, -4], [-12, -23, -6, -31, 6, -30, 13, -25, 17, -31]),
    "cheer": ([-8, 0, -3, -16, 3, -16, 8, 0], [-18, -43, -8, -31, 8, -31, 18, -43]),
    "reach": ([-5, 0, -3, -16, 3, -16, 6, 0], [-12, -19, -6, -31, 6, -31, 19, -27]),
}


def scatter(c, count, bottom):
    """Points that are spread evenly over the picture, down to a height, without forming rows."""
    return [(i * 0.7549 % 1 * c.width, i * 0.5698 % 1 * bottom) for i in range(1, count + 1)]


def hill(c, height, phase, color):
    xs = np.linspace(-5, c.width + 5, 60)
    ridge = np.column_stack([xs, height + 4 * np.sin(xs / 24 + phase)]).ravel().tolist()
    c.polygon(ridge + [c.width + 5, 105, -5, 105], color)


def cloud(c, x, y):
    for dx, dy, radius in ((-8, 0, 4), (-2, -3, 7), (6, -1, 5), (11, 1, 3)):
        c.disc(x + dx, y + dy, radius, WHITE, edge=False)
    c.box(x - 8, y, x + 11, y + 4, WHITE, edge=False)


def day(c, sun_x, sky=SKY, sun_y=18):
    c.background(sky)
    c.disc(sun_x, sun_y, 10, LIGHT_GOLD, edge=False)
    cloud(c, c.width * 0.12, 14)
    cloud(c, c.width * 0.62, 11)
    hill(c, 56, 1, LIGHT_GREEN)
    hill(c, 70, 3.5, GREEN)


def night(c, moon_x, far="#3c5070", near="#38564f"):
    c.background(DARK_BLUE)
    for x, y in scatter(c, 26, 55):
        c.star(x, y, 1.5, LIGHT_GOLD, 4, edge=False)
    c.disc(moon_x, 17, 10, CREAM, edge=False)
    c.disc(moon_x + 5, 14, 8.5, DARK_BLUE, edge=False)
    hill(c, 58, 1, far)
    hill(c, 72, 3.5, near)


def inn(c, x, y, scale, windows=SKY, roof=DARK_RED, walls=CREAM):
    with c.at(x, y, scale):
        c.box(12, -60, 19, -42, COPPER)
        c.box(-27, -36, 27, 0, walls)
        c.line([-26, -18, 26, -18], DARK_WOOD)
        for beam in (-26, -9, 9, 26):
            c.line([beam, -35, beam, -1], DARK_WOOD)
        c.polygon([-33, -35, -21, -54, 21, -54, 33, -35], roof)
        for wx, wy in ((-17.5, -27), (0, -27), (17.5, -27), (-17.5, -10), (17.5, -10)):
            c.box(wx - 4, wy - 4, wx + 4, wy + 4, windows)
            c.line([wx, wy - 4, wx, wy + 4], width=0.8)
        c.box(-5, -14, 5, 0, WOOD, 1)


def tree(c, x, y, scale):
    with c.at(x, y, scale):
        c.box(-2.5, -18, 2.5, 0, DARK_WOOD)
        c.blob([-20, -14, -18, -32, -10, -34, -4, -48, 12, -42, 12, -34, 22, -26, 16, -12], DARK_GREEN)
        for ax, ay in ((-9, -22), (2, -34), (9, -21)):
            c.disc(ax, ay, 1.8, RED, edge=False)


def fir(c, x, y, scale):
    with c.at(x, y, scale):
        c.box(-3, -8, 3, 0, DARK_WOOD)
        for width, base in ((22, -6), (17, -19), (12, -31)):
            c.polygon([-width, base, 0, base - 12 - width / 2, width, base], DARK_GREEN)


def fence(c, left, right, y, color=LIGHT_WOOD):
    for rail in (y - 16, y - 7):
        c.box(left, rail, right, rail + 2.5, WOOD)
    for x in range(left, right, 8):
        c.polygon([x, y, x, y - 20, x + 2.75, y - 24, x + 5.5, y - 20, x + 5.5, y], color)


def face(c, happy=True):
    c.disc(0, -42, 8.5, SKIN)
    for side in (-1, 1):
        c.disc(1 + side * 3, -43, 1, INK, edge=False)
        c.disc(1 + side * 5, -40, 1.5, BLUSH, edge=False)
    c.line(arc(1, -40, 2.8, 2.5, 20, 160) if happy else arc(1, -36.5, 2.5, 2, 200, 340), width=0.8)


def body(c, pose, shirt, girth):
    legs, arms = POSES[pose]
    c.line(legs, DARK_WOOD, 4.5, edge=True)
    for x, y in (legs[:2], legs[-2:]):
        c.oval(x + 1.5, y, 4, 2, INK)
    c.line(arms, shirt, 4, edge=True)
    for x, y in (arms[:2], arms[-2:]):
        c.disc(x, y, 2.5, SKIN)
    c.blob([-7, -36, 7, -36, girth, -22, girth, -12, -girth, -12, -girth, -22], shirt)


def traveller(c, x, y, scale, pose, happy=True):
    with c.at(x, y, scale):
        body(c, pose, BLUE, 8)
        c.polygon([-6, -34, 7, -34, 1, -26], RED)
        face(c, happy)
        c.line([-3, -52, -9, -58], RED, 2, edge=True)
        c.polygon(arc(0, -47, 8, 7, 180, 360) + [13, -46, -10, -46], DARK_GREEN)


def innkeeper(c, x, y, scale, pose, mirror=False):
    with c.at(x, y, scale, mirror=mirror):
        body(c, pose, DARK_RED, 13)
        c.box(-8, -26, 8, -10, CREAM, 2)
        for side in (-1, 1):
            c.oval(side * 8, -44, 2.5, 4, DARK_WOOD)
        face(c)
        c.blob([-6, -38, 1, -42.5, 8, -38, 1, -39.5], DARK_WOOD, edge=False)


def cook(c, x, y, scale, pose, mirror=False):
    with c.at(x, y, scale, mirror=mirror):
        body(c, pose, DARK_GREEN, 8)
        c.polygon([-7, -22, 7, -22, 12, -5, -12, -5], DARK_GREEN)
        c.polygon([-4, -31, 4, -31, 4, -22, 8, -8, -8, -8, -4, -22], WHITE)
        for side in (-1, 1):
            c.disc(side * 8, -42, 3.5, COPPER)
        face(c)
        c.blob([-6, -50, -14, -56, -7, -63, 0, -61, 7, -63, 14, -56, 6, -50], WHITE)
        c.box(-7.5, -52, 7.5, -47.5, WHITE, 1)


def hen(c, x, y, scale):
    with c.at(x, y, scale):
        for leg in (-2, 2):
            c.line([leg, -5, leg, 0, leg + 2, 0], DARK_ORANGE, 0.9)
        c.star(6, -19.5, 3, RED, 6, 0.7)
        c.polygon([8, -17.5, 12, -16, 8, -14.5], GOLD)
        c.blob([-11, -17, -11, -17, -3, -11, 2, -13, 3, -20, 9, -20, 9, -13, 10, -6, 0, -2, -9, -6], WHITE)
        c.curve([-5, -9, -1, -5, 4, -9], LIGHT_WOOD, 0.8)
        c.disc(6.5, -16.8, 0.7, INK, edge=False)


def pumpkin(c, x, y, scale):
    with c.at(x, y, scale):
        c.curve([0, -58, 0, -70, 8, -75], DARK_GREEN, 7, edge=True)
        for offset, color in ((22, DARK_ORANGE), (11, ORANGE)):
            for side in (-1, 1):
                c.oval(side * offset, -31, 20, 33 - offset / 5, color)
        c.oval(0, -31, 15, 31, ORANGE)
        for side in (-1, 1):
            c.polygon([side * 7, -36, side * 26, -36, side * 17, -51], LIGHT_GOLD)
        c.polygon([-5, -27, 5, -27, 0, -35], LIGHT_GOLD)
        c.polygon([-28, -26, -14, -21, -10, -16, -5, -20, 5, -20, 10, -16, 14, -21, 28, -26, 20, -12, 6, -7, 0, -12,
                   -6, -7, -20, -12], LIGHT_GOLD)
