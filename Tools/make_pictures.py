#!/usr/bin/python3
"""Draws Assets/Game/Pictures."""

from pathlib import Path

from PIL import Image

from pictures import collectibles, endings, games, icons, items, paintings
from pictures.canvas import Canvas
from pictures.palette import INK, WHITE

PICTURES = Path(__file__).resolve().parent.parent / "Assets" / "Game" / "Pictures"
PUMPKIN_PIECE = 256


def symbol(draw, size, outline, rim=INK):
    canvas = Canvas(size, size, outline)
    with canvas.at(50, 50):
        draw(canvas)
    image = canvas.finish()
    # Filtering blends in the colour of clear texels, so they take that of the shape's rim.
    clear = image.getchannel("A").point(lambda alpha: 0 if alpha else 255)
    backing = Image.new("RGB", image.size, rim)
    backing.putalpha(0)
    return Image.composite(backing, image, clear)


def illustration(draw, width, height):
    canvas = Canvas(width, height, outline=0.8)
    draw(canvas)
    return canvas.finish()


def all_pictures():
    for name, draw in items.PICTURES.items():
        yield f"Items/{name}", symbol(draw, 128, outline=3)
    for name, draw in collectibles.PICTURES.items():
        yield f"Collectibles/{name}", symbol(draw, 256, outline=2.2)
    for name, draw in icons.PICTURES.items():
        yield f"Icons/{name}", symbol(draw, 96, outline=0, rim=WHITE)
    for name, draw in games.PICTURES.items():
        yield f"Games/{name}", symbol(draw, 256, outline=1.8)
    for name, draw in endings.PICTURES.items():
        yield f"Endings/{name}", illustration(draw, 512, 288)
    for name, draw in paintings.PICTURES.items():
        yield f"Paintings/{name}", illustration(draw, 384, 288)
    whole = illustration(paintings.pumpkin_portrait, 2 * PUMPKIN_PIECE, 2 * PUMPKIN_PIECE)
    for piece in range(4):
        left, top = piece % 2 * PUMPKIN_PIECE, piece // 2 * PUMPKIN_PIECE
        yield f"Pumpkin/{piece + 1}", whole.crop((left, top, left + PUMPKIN_PIECE, top + PUMPKIN_PIECE))


def main():
    for key, image in all_pictures():
        path = PICTURES / f"{key}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        image.save(path, optimize=True)


if __name__ == "__main__":
    main()
