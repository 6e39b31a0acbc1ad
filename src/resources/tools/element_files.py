#!/usr/bin/env python3
"""Writes the standard-element files of bolts and anchor rods from their description.

    element_files.py DESCRIPTION --list          prints "name<TAB>file name" of every element
    element_files.py DESCRIPTION --output DIR    writes every element file into DIR

DESCRIPTION is Steel/elements.json. Each element file is an SQLite 3 database in the host's
standard-element format (read by platform/simhost/ElementFile.cpp):
    Version(Format TEXT, Number INTEGER)             one row: "vantrel-standard-element", 1
    ElementNames(Language TEXT, Name TEXT)           the display name in each language
    ElementStructure(Position INTEGER, Kind TEXT,    the parts along the shank from its first end:
        Diameter, Width, Height, Thickness REAL)     "shank", "head", "washer", "nut"
    ElementData(Key TEXT, Value)                     "Name", "Family", "Diameter", "Washers", "Nuts"
The same description gives the same bytes on every run: the files are written from scratch in
one transaction, in a fixed order, with a fixed page size and nothing that depends on the time.
"""
import argparse
import json
import os
import sqlite3
import sys

FORMAT = 'vantrel-standard-element'
VERSION = 1
SCHEMA = [
    'CREATE TABLE Version (Format TEXT NOT NULL, Number INTEGER NOT NULL)',
    'CREATE TABLE ElementNames (Language TEXT PRIMARY KEY, Name TEXT NOT NULL)',
    'CREATE TABLE ElementStructure (Position INTEGER PRIMARY KEY, Kind TEXT NOT NULL, '
    'Diameter REAL, Width REAL, Height REAL, Thickness REAL)',
    'CREATE TABLE ElementData (Key TEXT PRIMARY KEY, Value NOT NULL)',
]


def elements(description):
    """(name, display names, data rows, structure rows) of every element, in a fixed order."""
    sizes = {row[0]: row for row in description['dimensions']['rows']}
    for family in description['families']:
        code, washers, nuts = family['family'], family['washers'], family['nuts']
        for d in description['diameters']:
            _, width, head, nut, washer, washer_thickness = sizes[d]
            name = f'{code} M{d}-{washers}RD-{nuts}E'
            parts = [('shank', d, None, None, None)]
            if family['head']:
                parts.append(('head', None, width, head, None))
            parts += [('washer', washer, None, None, washer_thickness)] * washers
            parts += [('nut', None, width, nut, None)] * nuts
            names = sorted((language, f'{text} {code} M{d}') for language, text in family['names'].items())
            data = [('Name', name), ('Family', code), ('Diameter', d), ('Washers', washers), ('Nuts', nuts)]
            yield name, names, data, parts


def file_name(name):
    return name.replace(' ', '_') + '.stdvbm'


def write(path, names, data, parts):
    temporary = path + '.part'
    for stale in (temporary, temporary + '-journal'):
        if os.path.exists(stale):
            os.remove(stale)
    connection = sqlite3.connect(temporary, isolation_level=None)
    try:
        connection.execute('PRAGMA page_size = 1024')
        connection.execute('PRAGMA journal_mode = DELETE')
        connection.execute('BEGIN')
        for statement in SCHEMA:
            connection.execute(statement)
        connection.execute('INSERT INTO Version VALUES (?, ?)', (FORMAT, VERSION))
        connection.executemany('INSERT INTO ElementNames VALUES (?, ?)', names)
        connection.executemany('INSERT INTO ElementData VALUES (?, ?)', data)
        connection.executemany('INSERT INTO ElementStructure VALUES (?, ?, ?, ?, ?, ?)',
                               [(i + 1,) + part for i, part in enumerate(parts)])
        connection.execute('COMMIT')
    finally:
        connection.close()
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description='Writes the standard-element files of bolts and anchor rods.')
    parser.add_argument('description', help='the description (Steel/elements.json)')
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument('--list', action='store_true', help='print "name<TAB>file name" of every element')
    action.add_argument('--output', metavar='DIR', help='write every element file into DIR')
    arguments = parser.parse_args()
    with open(arguments.description, encoding='utf-8') as f:
        description = json.load(f)
    if arguments.list:
        for name, *_ in elements(description):
            print(f'{name}\t{file_name(name)}')
        return 0
    os.makedirs(arguments.output, exist_ok=True)
    for name, names, data, parts in elements(description):
        write(os.path.join(arguments.output, file_name(name)), names, data, parts)
    return 0


if __name__ == '__main__':
    sys.exit(main())
