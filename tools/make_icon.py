#!/usr/bin/env python3
"""Draws the program's icon, a small camera, and writes it as a Windows .ico file with images
of 16, 32, 48 and 256 pixels.

Usage: make_icon.py OUTPUT.ico
"""
import struct
import sys
import zlib

BODY = (60, 60, 64, 255)
TOP = (90, 90, 96, 255)
LENS_RING = (200, 200, 205, 255)
LENS = (40, 90, 160, 255)
GLINT = (230, 240, 255, 255)
FLASH = (250, 210, 60, 255)
CLEAR = (0, 0, 0, 0)


def camera_pixel(x, y):
    """The colour at (x, y) of a camera drawn on the unit square."""
    cx, cy = 0.5, 0.58
    distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if distance < 0.07 and x < cx and y < cy:
        return GLINT
    if distance < 0.15:
        return LENS
    if distance < 0.22:
        return LENS_RING
    if 0.08 <= x <= 0.92 and 0.3 <= y <= 0.85:
        return BODY
    if 0.32 <= x <= 0.62 and 0.18 <= y < 0.3:
        return TOP
    if 0.72 <= x <= 0.86 and 0.2 <= y < 0.3:
        return FLASH
    return CLEAR


SUBPIXELS = 4  # samples per pixel across and down, so that edges are smooth at every size


def pixel(col, row, size):
    """The colour of one icon pixel: the average of its samples, weighted by their alpha."""
    samples = [camera_pixel((col + (i + 0.5) / SUBPIXELS) / size,
                            (row + (j + 0.5) / SUBPIXELS) / size)
               for i in range(SUBPIXELS) for j in range(SUBPIXELS)]
    alpha = sum(sample[3] for sample in samples)
    if alpha == 0:
        return CLEAR
    r, g, b = (round(sum(sample[k] * sample[3] for sample in samples) / alpha) for k in range(3))
    return (r, g, b, round(alpha / len(samples)))


def bitmap_image(size):
    """The BITMAPINFOHEADER, 32-bit pixels and AND mask of one icon image."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    mask = bytearray()
    mask_row_bytes = ((size + 31) // 32) * 4
    for row in range(size - 1, -1, -1):  # bottom-up
        row_mask = bytearray(mask_row_bytes)
        for col in range(size):
            r, g, b, a = pixel(col, row, size)
            pixels += bytes((b, g, r, a))
            if a == 0:
                row_mask[col // 8] |= 0x80 >> (col % 8)
        mask += row_mask
    return header + bytes(pixels) + bytes(mask)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_image(size):
    """One icon image as a PNG file, the form icons of 256 x 256 pixels take."""
    rows = bytearray()
    for row in range(size):
        rows.append(0)  # no filter
        for col in range(size):
            rows += bytes(pixel(col, row, size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + png_chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sizes = (16, 32, 48, 256)
    images = [png_image(size) if size == 256 else bitmap_image(size) for size in sizes]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data in zip(sizes, images):
        # A width and height of 256 are written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data),
                                 offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as out:
        out.write(directory + b"".join(images))


if __name__ == "__main__":
    main()
