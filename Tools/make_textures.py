#!/usr/bin/python3
"""Paints the surface textures into Assets/Game/Textures, and gives the chess game a copy of the wood grain.

Most are pale and tileable and take their colour from a material, so one picture serves several entries of the palette.
"""

import shutil
import zlib
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

SIZE = 128
OUTPUT = Path(__file__).resolve().parent.parent / "Assets" / "Game" / "Textures"
CHESS_OUTPUT = OUTPUT.parent.parent / "Chess" / "Textures"
V, U = (np.mgrid[0:SIZE, 0:SIZE] + 0.5) / SIZE
WARM_SHADOW = np.array([0.9, 1.0, 1.15])


def noise(rng, across, down=None):
    """Smooth noise in -1..1 that wraps at the edges, with so many bumps across and down."""
    down = down or across
    grid = rng.uniform(-1, 1, (down, across))
    x, y = U * across, V * down
    left, top = x.astype(int), y.astype(int)
    right, bottom = (left + 1) % across, (top + 1) % down
    s, t = (f * f * (3 - 2 * f) for f in (x - left, y - top))
    upper = grid[top, left] * (1 - s) + grid[top, right] * s
    lower = grid[bottom, left] * (1 - s) + grid[bottom, right] * s
    return upper * (1 - t) + lower * t


def courses(rng, across, down, stagger=0.5):
    """Rows of blocks: a tone in -1..1 for each block, and the distance in texels to the nearest joint."""
    row = (V * down).astype(int)
    x = (U * across + row * stagger) % across
    tone = rng.uniform(-1, 1, (down, across))[row, x.astype(int)]
    to_side = np.minimum(x % 1, 1 - x % 1) * SIZE / across
    to_top = np.minimum(V * down % 1, 1 - V * down % 1) * SIZE / down
    return tone, np.minimum(to_side, to_top)


def cells(rng, count):
    """Irregular cells: a tone in -1..1 for each cell, and the distance in texels to its rim."""
    centres = (np.mgrid[0:count, 0:count].reshape(2, -1).T + rng.uniform(0.15, 0.85, (count * count, 2))) / count
    offsets = np.abs(np.stack([U, V], -1)[:, :, None] - centres)
    distances = np.linalg.norm(np.minimum(offsets, 1 - offsets), axis=-1)
    nearest = np.sort(distances, -1)
    return rng.uniform(-1, 1, len(centres))[distances.argmin(-1)], (nearest[..., 1] - nearest[..., 0]) * SIZE / 2


def joints(distance, width, depth):
    return depth * np.clip(1 - distance / width, 0, 1)


def shade(brightness):
    """A grey picture whose dark parts lean towards brown."""
    colours = np.clip(brightness, 0, 1)[..., None] ** WARM_SHADOW
    return Image.fromarray((colours * 255).astype(np.uint8))


def grass(rng):
    return shade(0.87 + 0.04 * noise(rng, 4) + 0.04 * noise(rng, 16) + 0.06 * noise(rng, 64))


def dirt(rng):
    tone, rim = cells(rng, 14)
    pebbles = (tone > 0.7) & (rim > 1.3)
    return shade(0.86 + 0.04 * noise(rng, 6) + 0.04 * noise(rng, 48) + 0.1 * pebbles)


def cobbles(rng):
    tone, rim = cells(rng, 6)
    return shade(0.9 + 0.07 * tone + 0.02 * noise(rng, 32) - joints(rim, 2.2, 0.32))


def plaster(rng):
    return shade(0.96 + 0.015 * noise(rng, 5) + 0.015 * noise(rng, 40))


def planks(rng):
    tone, joint = courses(rng, 1, 8, stagger=0.375)
    return shade(0.88 + 0.06 * tone + 0.045 * noise(rng, 4, 64) - joints(joint, 1.4, 0.45))


def boards(rng):
    return planks(rng).transpose(Image.Transpose.ROTATE_90)


def grain(rng):
    return shade(0.9 + 0.05 * noise(rng, 3, 48) + 0.04 * noise(rng, 2, 12))


def shingles(rng):
    tone, joint = courses(rng, 8, 8)
    return shade(0.86 + 0.08 * tone + 0.12 * (V * 8 % 1 - 0.5) - joints(joint, 1.5, 0.35))


def masonry(rng):
    tone, joint = courses(rng, 3, 6, stagger=0.5)
    return shade(0.87 + 0.09 * tone + 0.04 * noise(rng, 24) - joints(joint + 0.6 * noise(rng, 20), 2.2, 0.3))


def tiles(rng):
    tone, joint = courses(rng, 4, 4, stagger=0)
    dark = ((U * 4).astype(int) + (V * 4).astype(int)) % 2
    return shade(0.95 - 0.22 * dark + 0.03 * tone + 0.02 * noise(rng, 16) - joints(joint, 1.5, 0.3))


def gingham(rng):
    stripes = (U * 8).astype(int) % 2 + (V * 8).astype(int) % 2
    return shade(0.98 - 0.16 * stripes + 0.02 * noise(rng, 64))


def wallpaper(rng):
    stripe = U * 4 % 1 < 0.3
    diamond = np.abs(U * 4 % 1 - 0.65) + 0.6 * np.abs(V * 4 % 1 - 0.5) < 0.1
    return shade(0.96 - 0.08 * stripe - 0.16 * diamond + 0.01 * noise(rng, 32))


def straw(rng):
    return shade(0.86 + 0.1 * noise(rng, 64, 6) + 0.06 * noise(rng, 32, 12))


def leaves(rng):
    tone, rim = cells(rng, 10)
    return shade(0.86 + 0.11 * tone - joints(rim, 2, 0.1))


def rug(rng):
    """Fitted to its face: borders round a field of diamonds."""
    border = np.minimum(np.minimum(U, 1 - U), np.minimum(V, 1 - V))
    diamonds = ((np.abs(U - 0.5) + np.abs(V - 0.5)) * 14).astype(int) % 3
    pattern = np.where(border < 0.14, (border * 29).astype(int) % 2 * 2, diamonds)
    return shade(0.62 + 0.17 * pattern + 0.03 * noise(rng, 64))


def landscape(_):
    """The painting that hangs all over the inn."""
    picture = Image.new("RGB", (512, 512), "#bcdcea")
    draw = ImageDraw.Draw(picture)
    draw.ellipse((340, 50, 430, 175), "#ffe08a")
    draw.ellipse((-220, 230, 330, 800), "#8fb56a")
    draw.ellipse((130, 290, 760, 860), "#6a9a4c")
    draw.polygon([(115, 290), (130, 160), (170, 160), (185, 290)], "#f4e8cf")
    draw.polygon([(122, 162), (150, 110), (178, 162)], "#b0513a")
    for sail in ((95, 85, 205, 235), (95, 235, 205, 85)):
        draw.line(sail, "#5b3b26", 9)
    return picture.resize((SIZE, SIZE), Image.Resampling.LANCZOS)


def goose(_):
    """The inn's sign: a goose on tiptoe."""
    picture = Image.new("RGB", (512, 512), "#2f5d4e")
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((18, 18, 494, 494), 30, outline="#e8b84a", width=14)
    for leg in ([(225, 330), (205, 400), (225, 450)], [(275, 330), (325, 370), (315, 420)]):
        draw.line(leg, "#f09a36", 15, joint="curve")
    draw.ellipse((125, 215, 355, 350), "#fbf4e4")
    draw.polygon([(75, 205), (190, 240), (145, 315)], "#fbf4e4")
    draw.line([(320, 280), (335, 200), (320, 125)], "#fbf4e4", 46, joint="curve")
    draw.ellipse((292, 80, 372, 148), "#fbf4e4")
    draw.polygon([(364, 98), (430, 122), (364, 134)], "#f09a36")
    draw.ellipse((334, 100, 348, 114), "#2a2320")
    draw.arc((170, 225, 305, 315), 10, 160, "#cfc3ab", 9)
    return picture.resize((2 * SIZE, 2 * SIZE), Image.Resampling.LANCZOS)


def keyhole(_):
    """Covers the screen but for a keyhole."""
    cover = Image.new("L", (640, 360), 255)
    draw = ImageDraw.Draw(cover)
    draw.ellipse((205, 20, 435, 250), 0)
    draw.polygon([(275, 200), (365, 200), (415, 345), (225, 345)], 0)
    picture = Image.new("RGBA", cover.size, "#120c08")
    picture.putalpha(cover.filter(ImageFilter.GaussianBlur(4)))
    return picture


def dial(_):
    """The rim of a lock's dial, with 0 in the middle. The digits lie on their sides, as the dial itself does."""
    cell, font = (64, 88), ImageFont.truetype("DejaVuSans-Bold.ttf", 60)
    picture = Image.new("RGB", (10 * cell[0], cell[1]))
    for digit in range(10):
        face = Image.new("RGB", cell[::-1], "#f7edcf")
        draw = ImageDraw.Draw(face)
        draw.text((cell[1] / 2, cell[0] / 2), str(digit), "#2a2320", font, anchor="mm")
        draw.line((0, 0, cell[1], 0), "#b9a382", 2)
        picture.paste(face.rotate(90, expand=True), (digit * cell[0], 0))
    return Image.fromarray(np.roll(picture, (picture.width - cell[0]) // 2, axis=1))


PAINTERS = (grass, dirt, cobbles, plaster, planks, boards, grain, shingles, masonry, tiles, gingham, wallpaper, straw,
            leaves, rug, landscape, goose, keyhole, dial)

if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for painter in PAINTERS:
        name = painter.__name__.capitalize()
        painter(np.random.default_rng(zlib.crc32(name.encode()))).save(OUTPUT / f"{name}.png", optimize=True)
    shutil.copy(OUTPUT / "Grain.png", CHESS_OUTPUT)
