#!/usr/bin/env python3
"""Writes the binary files of the bad-input corpus (corpus/*.brc, corpus/*.png, the odd encodings).

They are checked in; this script only records how each was made, and makes them again when one
has to change. The text files of the corpus are written by hand. Run from this folder.
"""
import struct
import zlib

SMALL = (b'<?xml version="1.0"?>\n<BROCHURE>\n'
         b'    <PAPER NAME="A4" WIDTH="2480" HEIGHT="3508"/>\n'
         b'    <INSIDE ORIENTATION="2" COLOR="#ffffff">\n'
         b'        <TEXT VALUE="Hello" X_POS="10" Y_POS="20" OPACITY="1" VISIBLE="1"/>\n'
         b'    </INSIDE>\n'
         b'    <OUTSIDE ORIENTATION="1" COLOR="#ffffff"/>\n'
         b'</BROCHURE>\n')


def project(text, length=None):
    """What qCompress(text, 9) makes: a big-endian length, then a zlib stream."""
    return struct.pack('>I', len(text) if length is None else length) + zlib.compress(text, 9)


def png(width, height, rows=None, colour_type=6):
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    header = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    out = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
    if rows is not None:
        out += chunk(b'IDAT', zlib.compress(rows))
    return out + chunk(b'IEND', b'')


def write(name, data):
    with open('corpus/' + name, 'wb') as f:
        f.write(data)


valid = project(SMALL)
write('empty.brc', b'')
write('three-bytes.brc', valid[:3])
write('cut-in-half.brc', valid[:len(valid) // 2])
write('claims-gigabytes.brc', project(SMALL, 0xfff00000))
write('claims-too-little.brc', project(SMALL, 10))
broken = bytearray(valid)
for i in range(12, 24):
    broken[i] ^= 0x5a
write('broken-zlib.brc', bytes(broken))
write('bad-checksum.brc', valid[:-1] + bytes([valid[-1] ^ 1]))
write('nothing-compressed.brc', b'\0\0\0\0')
write('plain-xml.brc', SMALL)
write('trailing-bytes.brc', valid + b'left over from an older save')
write('zero-byte-inside.brc', project(SMALL + b'\0<TEXT VALUE="after the zero"/>'))

# A 3 x 2 picture, one byte of filter type before each row of RGBA pixels.
pixels = b''.join(b'\0' + b'\xff\x00\x00\xff' * 3 for _ in range(2))
whole = png(3, 2, pixels)
write('picture.brc', whole)
write('small.png', whole)
write('huge-dimensions.png', png(100000, 100000, b'\0' * 64))
write('just-over-the-bound.png', png(16385, 8192, b'\0' * 64))
# Exactly at the bound of one picture, its data cut short: the decoder allocates it, then fails.
write('at-the-bound-cut-short.png', png(16384, 8192, b'\0' * 64))
write('zero-width.png', png(0, 2, pixels))
write('cut-short.png', whole[:len(whole) - 20])
bad_crc = bytearray(whole)
bad_crc[29] ^= 0xff  # the last byte of the IHDR checksum
write('bad-checksum.png', bytes(bad_crc))
write('bitmap.bmp', b'BM' + struct.pack('<IHHI', 70, 0, 0, 54)
      + struct.pack('<IiiHHIIiiII', 40, 2, 2, 1, 24, 0, 16, 2835, 2835, 0, 0)
      + b'\x00\x00\xff\x00\xff\x00\x00\x00' * 2)

write('latin1-text.xml', SMALL.replace(b'Hello', 'Grüße'.encode('latin-1')))
write('utf16-text.xml', SMALL.decode('ascii').encode('utf-16'))
write('catalogue-latin1.xml', '<SETTINGS>\n    <PAPER NAME="Übergröße" WIDTH="100" HEIGHT="200"/>\n'
      '</SETTINGS>\n'.encode('latin-1'))
write('catalogue-utf16.xml', '<SETTINGS>\n    <PAPER NAME="A4" WIDTH="2480" HEIGHT="3508"/>\n'
      '</SETTINGS>\n'.encode('utf-16'))
write('deep-nesting.xml', b'<BROCHURE>' + b'<a>' * 300 + b'</a>' * 300 + b'</BROCHURE>\n')
