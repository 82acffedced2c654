"""White symbols for the interface to tint, drawn around the origin within 50 units."""

from .canvas import arc
from .palette import CLEAR, WHITE


def stroke(c, points, width=13):
    c.line(points, WHITE, width)


def fill(c, points):
    c.polygon(points, WHITE, edge=False)


def pause(c):
    for x in (-28, 8):
        c.box(x, -34, x + 20, 34, WHITE, 5, edge=False)


def crouch(c):
    c.disc(14, -29, 12, WHITE, edge=False)
    stroke(c, [2, -11, -19, 14], 18)
    stroke(c, [-19, 16, 11, 15, -4, 37, 9, 37], 11)
    stroke(c, [3, -10, 19, 1, 34, -5], 9)


def throw(c):
    c.disc(-12, -24, 10, WHITE, edge=False)
    stroke(c, [-14, -6, -19, 14], 14)
    stroke(c, [-35, 39, -19, 14, -3, 24, -2, 39], 10)
    stroke(c, [-38, 2, -30, -8, -14, -6, 2, -8, 14, -18], 8)
    c.disc(35, -33, 9, WHITE, edge=False)


def hint(c):
    fill(c, arc(0, -14, 28, 28, 140, 400) + [13, 20, -13, 20])
    stroke(c, [-10, 28, 10, 28], 7)
    stroke(c, [-6, 39, 6, 39], 7)
    c.line(arc(0, -14, 18, 18, 190, 255), CLEAR, 5)


def close(c):
    stroke(c, [-28, -28, 28, 28])
    stroke(c, [-28, 28, 28, -28])


def check(c):
    stroke(c, [-33, 3, -11, 26, 34, -25], 15)


def plus(c):
    stroke(c, [-32, 0, 32, 0], 15)
    stroke(c, [0, -32, 0, 32], 15)


def play(c):
    c.box(-44, -32, 44, 32, WHITE, 6, edge=False)
    c.polygon([-11, -17, 18, 0, -11, 17], CLEAR, edge=False)
    for x in (-39, 31):
        for y in (-24, -11, 3, 16):
            c.box(x, y, x + 8, y + 8, CLEAR, 1, edge=False)


def sun(c):
    c.disc(0, 0, 20, WHITE, edge=False)
    for angle in range(0, 360, 45):
        with c.at(0, 0, turn=angle):
            stroke(c, [31, 0, 41, 0], 8)


def moon(c):
    c.disc(0, 0, 38, WHITE, edge=False)
    c.disc(19, -13, 32, CLEAR, edge=False)
    c.star(22, -14, 13, WHITE, edge=False)


def spinner(c):
    for i in range(9):
        with c.at(0, 0, turn=i * 40):
            c.disc(0, -34, 3 + i * 0.8, WHITE, edge=False)


def arrow_down(c):
    fill(c, [-13, -38, 13, -38, 13, 0, 35, 0, 0, 40, -35, 0, -13, 0])


def reset(c):
    stroke(c, arc(2, 2, 31, 31, -135, 150), 11)
    fill(c, [-37, -38, -37, -3, -2, -3])


def heart(c):
    fill(c, arc(-19, -13, 22, 22, 140, 330) + arc(19, -13, 22, 22, 210, 400) + [0, 39])


def hand(c):
    for x, top in ((-13, -32), (1, -38), (15, -33), (29, -21)):
        stroke(c, [x, top, x, 12], 11)
    c.box(-18.5, -4, 34.5, 42, WHITE, 18, edge=False)
    stroke(c, [-34, 3, -10, 31], 12)


PICTURES = {"Pause": pause, "Crouch": crouch, "Throw": throw, "Hint": hint, "Close": close, "Check": check, "Plus": plus,
            "Play": play, "Sun": sun, "Moon": moon, "Spinner": spinner, "ArrowDown": arrow_down, "Reset": reset,
            "Heart": heart, "Hand": hand}
