"""Writers for the two formats PIL would not write exactly as wanted, and the
window-region figures of the mask."""

import struct


def bmp24(img):
    """24-bit BI_RGB bitmap with a BITMAPINFOHEADER, rows bottom-up."""
    w, h = img.size
    stride = (w * 3 + 3) & ~3
    pad = b"\0" * (stride - w * 3)
    raw = img.convert("RGB").tobytes()
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray(raw[y * w * 3:(y + 1) * w * 3])
        row[0::3], row[2::3] = row[2::3], row[0::3]   # RGB -> BGR
        rows.append(bytes(row) + pad)
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + pixels


def _ico_dib(img):
    """One icon image: BGRA rows bottom-up, then the 1-bit AND mask (1 where
    fully transparent), each mask row padded to 32 bits."""
    w, h = img.size
    px = img.convert("RGBA").load()
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = px[x, y]
            xor += bytes((b, g, r, a))
    mstride = ((w + 31) // 32) * 4
    andm = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mstride)
        for x in range(w):
            if px[x, y][3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        andm += row
    info = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(andm), 0, 0, 0, 0)
    return info + bytes(xor) + bytes(andm)


def ico(images):
    dibs = [_ico_dib(im) for im in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for im, dib in zip(images, dibs):
        w, h = im.size
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(dib), offset)
        offset += len(dib)
    return out + b"".join(dibs)


def region_figures(rows):
    """rows: per row, a bytes of 0/1 (1 = window pixel)."""
    rects = 0
    used_rows = []
    multi = []
    left = right = None
    left_rows, right_rows = [], []
    area = 0
    for y, row in enumerate(rows):
        runs = []
        x, w = 0, len(row)
        while x < w:
            while x < w and not row[x]:
                x += 1
            if x == w:
                break
            start = x
            while x < w and row[x]:
                x += 1
            runs.append((start, x))
        if not runs:
            continue
        rects += len(runs)
        area += sum(b - a for a, b in runs)
        used_rows.append(y)
        if len(runs) > 1:
            multi.append(y)
        lo, hi = runs[0][0], runs[-1][1] - 1
        if left is None or lo < left:
            left, left_rows = lo, [y]
        elif lo == left:
            left_rows.append(y)
        if right is None or hi > right:
            right, right_rows = hi, [y]
        elif hi == right:
            right_rows.append(y)
    return {
        "rectangles": rects,
        "first_row": used_rows[0] if used_rows else None,
        "last_row": used_rows[-1] if used_rows else None,
        "rows": len(used_rows),
        "multi_run_rows": multi,
        "leftmost": left,
        "leftmost_rows": (left_rows[0], left_rows[-1]) if left_rows else None,
        "leftmost_row_count": len(left_rows),
        "rightmost": right,
        "rightmost_rows": (right_rows[0], right_rows[-1]) if right_rows else None,
        "rightmost_row_count": len(right_rows),
        "area": area,
    }
