#!/usr/bin/env python3
"""Writes the standard-element files of bolts and anchor rods (Steel/*.json) and steel.qrc.

Run from src/resources: python3 tools/element_files.py
The format is described in platform/simhost/ElementFile.h. A name reads family + " M" + diameter
+ "-" + washers + "RD-" + nuts + "E": "BL M16-2RD-1E" is a bolt with two washers and one nut.
Dimensions: hexagon heads ISO 4014, nuts ISO 4032, washers ISO 7089, in millimetres.
"""
import json
import os

DIAMETERS = [8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30]
# d: (width across flats, head height, nut height, washer outer diameter, washer thickness)
ISO = {8: (13, 5.3, 6.8, 16, 1.6), 10: (16, 6.4, 8.4, 20, 2), 12: (18, 7.5, 10.8, 24, 2.5),
       14: (21, 8.8, 12.8, 28, 2.5), 16: (24, 10, 14.8, 30, 3), 18: (27, 11.5, 15.8, 34, 3),
       20: (30, 12.5, 18, 37, 3), 22: (34, 14, 19.4, 39, 3), 24: (36, 15, 21.5, 44, 4),
       27: (41, 17, 23.8, 50, 4), 30: (46, 18.7, 25.6, 56, 4)}
ANCHOR = {'fr': "Tige d'ancrage", 'en': 'Anchor rod', 'de': 'Ankerstange', 'it': 'Tirafondo'}
# family: (washers, nuts, names)
FAMILIES = {
    'AN': (1, 1, ANCHOR),
    'ANR': (2, 3, ANCHOR),
    'ANC': (2, 3, ANCHOR),
    'BL': (2, 1, {'fr': 'Boulon', 'en': 'Bolt', 'de': 'Schraube', 'it': 'Bullone'}),
}


def element(family, d):
    washers, nuts, names = FAMILIES[family]
    s, k, m, dw, hw = ISO[d]
    parts = [{'kind': 'shank', 'diameter': d}]
    if family == 'BL':
        parts.append({'kind': 'head', 'width': s, 'height': k})
    parts += [{'kind': 'washer', 'diameter': dw, 'thickness': hw}] * washers
    parts += [{'kind': 'nut', 'width': s, 'height': m}] * nuts
    name = f'{family} M{d}-{washers}RD-{nuts}E'
    return name, {
        'format': 'vantrel-standard-element', 'version': 1, 'name': name,
        'names': {lang: f'{text} {family} M{d}' for lang, text in names.items()},
        'family': family, 'diameter': d, 'washers': washers, 'nuts': nuts, 'parts': parts}


def main():
    os.makedirs('Steel', exist_ok=True)
    lines = ['<!DOCTYPE RCC>', '<!-- Written by tools/element_files.py. -->', '<RCC version="1.0">',
             '    <qresource prefix="/Steel">']
    for family in FAMILIES:
        for d in DIAMETERS:
            name, content = element(family, d)
            with open(f'Steel/{name}.json', 'w', encoding='utf-8', newline='\n') as f:
                json.dump(content, f, ensure_ascii=False, indent=1)
                f.write('\n')
            lines.append(f'        <file alias="{name}" compression-algorithm="zlib" compress="9" threshold="0">'
                         f'Steel/{name}.json</file>')
    lines += ['    </qresource>', '</RCC>', '']
    with open('steel.qrc', 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines))
    print(len(FAMILIES) * len(DIAMETERS), 'element files')


if __name__ == '__main__':
    main()
