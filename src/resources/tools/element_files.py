#!/usr/bin/env python3
"""Writes element files from their description: the standard elements of bolts and anchor rods,
or the support elements of the plug-in folder.

    element_files.py DESCRIPTION --list          prints "name<TAB>file name" of every element
    element_files.py DESCRIPTION --output DIR    writes every element file into DIR

DESCRIPTION is Steel/elements.json (bolts and anchor rods) or plugin-folder/supports.json (the
supports). Each element file is an SQLite 3 database in the host's standard-element format (read
by platform/simhost/ElementFile.cpp):
    Version(Format TEXT, Number INTEGER)             one row: "vantrel-standard-element", 1
    ElementNames(Language TEXT, Name TEXT)           the display name in each language
    ElementStructure(Position INTEGER, Kind TEXT,    the parts along the shank from its first end:
        Diameter, Width, Height, Thickness REAL)     "shank", "head", "washer", "nut"; a support
                                                     has one "block"
    ElementData(Key TEXT, Value)                     "Name", "Family", "Diameter", "Washers", "Nuts";
                                                     a support: "Name" and "Kind" = "support"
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
    if 'supports' in description:
        yield from supports(description)
        return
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


def supports(description):
    """The support elements: one block each, under the point the support is placed at."""
    for support in description['supports']:
        width, height, depth = support['block']
        names = sorted(support['names'].items())
        data = [('Name', support['name']), ('Kind', 'support')]
        yield support['name'], names, data, [('block', None, width, height, depth)]


def file_names(description):
    """The file name of every element, by element name."""
    if 'supports' in description:
        return {support['name']: support['file'] for support in description['supports']}
    return {name: name.replace(' ', '_') + '.stdvbm' for name, *_ in elements(description)}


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
    parser = argparse.ArgumentParser(description='Writes element files from their description.')
    parser.add_argument('description', help='the description (Steel/elements.json or plugin-folder/supports.json)')
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument('--list', action='store_true', help='print "name<TAB>file name" of every element')
    action.add_argument('--output', metavar='DIR', help='write every element file into DIR')
    arguments = parser.parse_args()
    with open(arguments.description, encoding='utf-8') as f:
        description = json.load(f)
    files = file_names(description)
    if arguments.list:
        for name, *_ in elements(description):
            print(f'{name}\t{files[name]}')
        return 0
    os.makedirs(arguments.output, exist_ok=True)
    for name, names, data, parts in elements(description):
        write(os.path.join(arguments.output, files[name]), names, data, parts)
    return 0


if __name__ == '__main__':
    sys.exit(main())
