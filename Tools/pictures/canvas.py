"""Flat shapes with dark outlines. Y points down, angles are degrees clockwise, and points are x, y, x, y..."""

from contextlib import contextmanager

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .palette import CLEAR, INK

SUPERSAMPLING = 4
FONT = "DejaVuSans-Bold.ttf"


def pairs(points):
    return np.array(points, float).reshape(-1, 2)


def arc(x, y, rx, ry, start=0, end=360):
    angles = np.radians(np.linspace(start, end, 72))
    return np.column_stack([x + rx * np.cos(angles), y + ry * np.sin(angles)]).ravel().tolist()


def rounded(points, closed):
    """Cuts corners until a smooth curve is left. A point given twice stays a corner."""
    points = pairs(points)
    for _ in range(4):
        starts, ends = (points, np.roll(points, -1, axis=0)) if closed else (points[:-1], points[1:])
        cut = np.stack([0.75 * starts + 0.25 * ends, 0.25 * starts + 0.75 * ends], axis=1).reshape(-1, 2)
        points = cut if closed else np.vstack([points[:1], cut, points[-1:]])
    return points


class Canvas:
    """A picture that is 100 units high, whatever its size in pixels."""

    def __init__(self, width, height, outline):
        self.width = 100 * width / height
        self._size = (width, height)
        self._outline = outline
        self._image = Image.new("RGBA", (width * SUPERSAMPLING, height * SUPERSAMPLING), CLEAR)
        self._draw = ImageDraw.Draw(self._image)
        self._unit = height * SUPERSAMPLING / 100
        self._matrix = np.diag([self._unit, self._unit, 1])

    def finish(self):
        return self._image.resize(self._size, Image.LANCZOS)

    @contextmanager
    def at(self, x, y, scale=1, turn=0, mirror=False):
        """Draws around another origin. Outlines keep their width."""
        outer = self._matrix
        cos, sin = scale * np.cos(np.radians(turn)), scale * np.sin(np.radians(turn))
        side = -1 if mirror else 1
        self._matrix = outer @ np.array([[side * cos, -sin, x], [side * sin, cos, y], [0, 0, 1]])
        yield
        self._matrix = outer

    def polygon(self, points, color, edge=True):
        pixels = self._pixels(points)
        self._draw.polygon(pixels, fill=color)
        if edge:
            self._stroke(pixels + pixels[:1], INK, self._outline * self._unit)

    def blob(self, points, color, edge=True):
        self.polygon(rounded(points, closed=True), color, edge)

    def oval(self, x, y, rx, ry, color, edge=True):
        self.polygon(arc(x, y, rx, ry), color, edge)

    def disc(self, x, y, radius, color, edge=True):
        self.oval(x, y, radius, radius, color, edge)

    def box(self, left, top, right, bottom, color, radius=0, edge=True):
        r = radius
        self.polygon(arc(left + r, top + r, r, r, 180, 270) + arc(right - r, top + r, r, r, 270, 360)
                     + arc(right - r, bottom - r, r, r, 0, 90) + arc(left + r, bottom - r, r, r, 90, 180), color, edge)

    def star(self, x, y, radius, color, points=5, waist=0.45, edge=True):
        angles = np.arange(2 * points) * np.pi / points
        radii = radius * np.tile([1, waist], points)
        self.polygon(np.column_stack([x + radii * np.sin(angles), y - radii * np.cos(angles)]), color, edge)

    def line(self, points, color=INK, width=2, edge=False):
        pixels = self._pixels(points)
        if edge:
            self._stroke(pixels, INK, width * self._scale() + 2 * self._outline * self._unit)
        self._stroke(pixels, color, width * self._scale())

    def curve(self, points, color=INK, width=2, edge=False):
        self.line(rounded(points, closed=False), color, width, edge)

    def text(self, x, y, text, size, color):
        font = ImageFont.truetype(FONT, round(size * self._scale()))
        self._draw.text(self._pixels([x, y])[0], text, fill=color, font=font, anchor="mm")

    def background(self, color):
        self._draw.rectangle([(0, 0), self._image.size], fill=color)

    def _scale(self):
        return np.hypot(*self._matrix[:2, 0])

    def _pixels(self, points):
        return [tuple(point) for point in np.round(pairs(points) @ self._matrix[:2, :2].T + self._matrix[:2, 2], 3)]

    def _stroke(self, pixels, color, width):
        self._draw.line(pixels, fill=color, width=round(width))
        radius = width / 2 - 0.5
        for x, y in pixels:
            self._draw.ellipse([x - radius, y - radius, x + radius, y + radius], fill=color)
