#!/usr/bin/env python3
"""Draws the plug-in's images as SVG files and writes images.qrc.

Run from src/resources: python3 tools/draw_images.py
Every picture is drawn here from simple shapes in the plug-in's palette: text and frames
rgb(60,60,60), background rgb(212,208,200), accent rgb(0,106,149). An image name ending in
"_N", "_H" or "_D" is the normal, hovered or disabled state of one picture and differs only in
colour; "150" and "200" before the state mark the variants for 150 % and 200 % display scaling,
drawn at that multiple of the base size. Qt's SVG image plugin reads them under their resource
names (which carry no file suffix).
"""
import os

GREY = 'rgb(60,60,60)'
ACCENT = 'rgb(0,106,149)'
LIGHT = 'rgb(170,170,170)'
PAPER = 'rgb(212,208,200)'
WHITE = 'rgb(255,255,255)'
RED = 'rgb(200,40,30)'
ORANGE = 'rgb(255,128,0)'
GREEN = 'rgb(40,150,70)'
WOOD = 'rgb(196,150,96)'
STEEL = 'rgb(120,135,150)'
# The report's top bar, rgb(54,54,58): its pictures are light, brighter blue under the mouse,
# and dimmed while their buttons are disabled.
BAR_LIGHT = 'rgb(230,230,230)'
BAR_HOVER = 'rgb(120,200,235)'
BAR_DIMMED = 'rgb(112,112,116)'
BAR_PICTURES = ('Back', 'Reload', 'Pdf', 'PrintHTML', 'User')

STATE_COLOURS = {'N': GREY, 'H': ACCENT, 'D': LIGHT, 'O': RED, 'U': GREEN}


def svg(width, height, body, view=(32, 32)):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{width}" height="{height}" '
            f'viewBox="0 0 {view[0]} {view[1]}">\n{body}\n</svg>\n')


def stroke(c, w=2.5):
    return f'fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"'


def outline(c, w=2.5):
    """The stroke attributes without the empty fill."""
    return stroke(c, w)[len('fill="none" '):]


def text(x, y, s, c, size, weight='bold', anchor='middle'):
    return (f'<text x="{x}" y="{y}" font-family="Lato, sans-serif" font-size="{size}" font-weight="{weight}" '
            f'fill="{c}" text-anchor="{anchor}">{s}</text>')


# --- glyphs of the 32 x 32 icons: each returns SVG elements in colour c -----------------------
def g_about(c):
    return (f'<circle cx="16" cy="16" r="12" {stroke(c)}/><line x1="16" y1="14" x2="16" y2="23" {stroke(c, 3)}/>'
            f'<circle cx="16" cy="9.5" r="1.8" fill="{c}"/>')


def g_frame(c):
    return f'<rect x="3" y="3" width="26" height="26" rx="3" {stroke(c, 2)}/>'


def g_delete(c):
    return (f'<path d="M7 9h18M13 9V6h6v3M9 9l1.5 18h11L23 9" {stroke(c)}/>'
            f'<path d="M14 13v10M18 13v10" {stroke(c, 2)}/>')


def g_logo(c):
    return (f'<rect x="2" y="2" width="28" height="28" rx="5" fill="{c}"/>'
            f'<path d="M8 8l8 17 8-17" {stroke(WHITE, 3.5)}/>')


def g_logo_notif(c):
    return g_logo(c) + f'<circle cx="26" cy="6" r="5" fill="{ORANGE}" stroke="{WHITE}" stroke-width="1.5"/>'


def g_globe(c):
    return (f'<circle cx="16" cy="16" r="12" {stroke(c, 2)}/><ellipse cx="16" cy="16" rx="5" ry="12" {stroke(c, 2)}/>'
            f'<path d="M4 16h24M6 10h20M6 22h20" {stroke(c, 1.5)}/>')


def g_minus(c):
    return f'<circle cx="16" cy="16" r="12" {stroke(c, 2)}/><path d="M10 16h12" {stroke(c, 3)}/>'


def g_plus(c):
    return f'<circle cx="16" cy="16" r="12" {stroke(c, 2)}/><path d="M10 16h12M16 10v12" {stroke(c, 3)}/>'


def g_gear(c):
    teeth = ''.join(f'<rect x="14" y="2.5" width="4" height="6" rx="1" fill="{c}" transform="rotate({a} 16 16)"/>'
                    for a in range(0, 360, 45))
    return teeth + f'<circle cx="16" cy="16" r="8.5" {stroke(c, 3)}/><circle cx="16" cy="16" r="3" fill="{c}"/>'


def g_gears(c):
    small = ''.join(f'<rect x="23" y="2" width="2.5" height="4" fill="{c}" transform="rotate({a} 24.25 9)"/>'
                    for a in range(0, 360, 60))
    return (f'<g transform="translate(-3 4) scale(0.85)">{g_gear(c)}</g>{small}'
            f'<circle cx="24.25" cy="9" r="4" {stroke(c, 2)}/>')


def g_folder(c):
    return f'<path d="M3 8h9l3 3h14v15H3z" {stroke(c)}/>'


def g_folder_open(c):
    return f'<path d="M3 26V8h9l3 3h11v4M3 26l5-11h21l-5 11z" {stroke(c)}/>'


def g_quit(c):
    return (f'<path d="M19 6H7v20h12" {stroke(c)}/><path d="M14 16h14M23 11l5 5-5 5" {stroke(c)}/>')


def g_update(c):
    return (f'<path d="M25 12a10 10 0 0 0-18-2M7 20a10 10 0 0 0 18 2" {stroke(c)}/>'
            f'<path d="M7 4v6h6M25 28v-6h-6" {stroke(c)}/>')


def g_copy(c):
    return (f'<rect x="4" y="4" width="16" height="18" rx="2" {stroke(c, 2)}/>'
            f'<rect x="12" y="10" width="16" height="18" rx="2" fill="{WHITE}" {outline(c, 2)}/>')


def g_notes(c):
    return (f'<path d="M7 3h13l6 6v20H7z" {stroke(c, 2)}/><path d="M20 3v6h6" {stroke(c, 2)}/>'
            f'<path d="M11 15h11M11 19h11M11 23h7" {stroke(c, 2)}/>')


def g_pdf(c):
    return (f'<path d="M7 3h13l6 6v20H7z" {stroke(c, 2)}/><path d="M20 3v6h6" {stroke(c, 2)}/>'
            + text(16, 24, 'PDF', c, 8))


def g_search(c):
    return f'<circle cx="13" cy="13" r="8" {stroke(c, 3)}/><path d="M19 19l8 8" {stroke(c, 4)}/>'


def g_chevron_right(c):
    return f'<path d="M12 8l8 8-8 8" {stroke(c, 3)}/>'


def g_chevron_down(c):
    return f'<path d="M8 12l8 8 8-8" {stroke(c, 3)}/>'


def g_video(c):
    return f'<rect x="3" y="6" width="26" height="20" rx="4" {stroke(c, 2)}/><path d="M13 11v10l8-5z" fill="{c}"/>'


def g_back(c):
    return f'<path d="M26 16H7M14 8l-8 8 8 8" {stroke(c, 3)}/>'


def g_connect(c):
    return (f'<rect x="4" y="4" width="6" height="24" fill="{STEEL}"/><rect x="10" y="12" width="18" height="8" '
            f'fill="{c}"/><circle cx="14" cy="9" r="1.8" fill="{GREY}"/><circle cx="14" cy="23" r="1.8" fill="{GREY}"/>')


def g_express(c):
    return f'<path d="M18 3L7 18h8l-2 11 12-16h-8z" fill="{c}" stroke="{c}" stroke-linejoin="round"/>'


def g_tecto(c):
    return (f'<path d="M5 27V12l11-7 11 7v15" {stroke(c)}/><path d="M5 12h22M10 27V12M22 27V12" {stroke(c, 1.5)}/>'
            f'<path d="M2 27h28" {stroke(c, 2)}/>')


def g_eurocode(c):
    stars = ''.join(f'<circle cx="16" cy="5" r="1.6" fill="{ORANGE}" transform="rotate({a} 16 16)"/>'
                    for a in range(0, 360, 30))
    return f'<circle cx="16" cy="16" r="15" fill="{c}"/>{stars}' + text(16, 20, 'EC', WHITE, 10)


def g_filter(c):
    return f'<path d="M4 6h24l-9 11v9l-6 3V17z" {stroke(c, 2)}/>'


def g_general(c):
    return f'<path d="M4 16L16 5l12 11M8 13v14h16V13" {stroke(c)}/><rect x="13" y="19" width="6" height="8" fill="{c}"/>'


def g_help(c):
    return (f'<circle cx="16" cy="16" r="12" {stroke(c)}/><path d="M12 12a4 4 0 1 1 5 4c-1 .5-1 1.5-1 3" '
            f'{stroke(c, 2.5)}/><circle cx="16" cy="23" r="1.6" fill="{c}"/>')


def g_link(c):
    return (f'<rect x="3" y="11" width="15" height="10" rx="5" {stroke(c, 3)}/>'
            f'<rect x="14" y="11" width="15" height="10" rx="5" {stroke(c, 3)}/>')


def g_link_s(c):
    return g_link(c) + text(16, 8, 'S', c, 8)


def g_material(c):
    return (f'<rect x="4" y="6" width="24" height="20" rx="2" fill="{WOOD}" stroke="{c}" stroke-width="2"/>'
            f'<path d="M6 12c6-3 14 3 20 0M6 18c6-3 14 3 20 0" {stroke(GREY, 1.2)}/>')


def g_print(c):
    return (f'<path d="M9 12V4h14v8" {stroke(c, 2)}/><rect x="4" y="12" width="24" height="10" rx="2" {stroke(c, 2)}/>'
            f'<path d="M9 18h14v10H9z" fill="{WHITE}" {outline(c, 2)}/>')


def g_print_html(c):
    return g_print(c) + text(16, 27, '&lt;/&gt;', c, 7)


def g_reload(c):
    return f'<path d="M26 16a10 10 0 1 1-4-8" {stroke(c)}/><path d="M23 3v6h-6" {stroke(c)}/>'


def g_save(c):
    return (f'<path d="M5 5h18l4 4v18H5z" {stroke(c, 2)}/><rect x="10" y="5" width="11" height="7" {stroke(c, 2)}/>'
            f'<rect x="9" y="17" width="14" height="10" fill="{c}"/>')


def g_select(c):
    return f'<path d="M8 4v21l6-6 4 9 4-2-4-9h8z" fill="{WHITE}" {outline(c, 2)}/>'


def g_url(c):
    return (f'<path d="M14 18a5 5 0 0 0 7 0l4-4a5 5 0 0 0-7-7l-1.5 1.5" {stroke(c)}/>'
            f'<path d="M18 14a5 5 0 0 0-7 0l-4 4a5 5 0 0 0 7 7l1.5-1.5" {stroke(c)}/>')


def g_user(c):
    return f'<circle cx="16" cy="11" r="6" {stroke(c)}/><path d="M5 28a11 9 0 0 1 22 0" {stroke(c)}/>'


def g_writing(c):
    return (f'<path d="M6 26l2-7L21 6l5 5-13 13z" {stroke(c, 2)}/><path d="M18 9l5 5" {stroke(c, 2)}/>'
            f'<path d="M4 29h24" {stroke(c, 1.5)}/>')


def g_close(c):
    return f'<path d="M8 8l16 16M24 8L8 24" {stroke(c, 3)}/>'


def g_cancel(c):
    return f'<circle cx="16" cy="16" r="12" {stroke(c, 2)}/><path d="M11 11l10 10M21 11L11 21" {stroke(c, 3)}/>'


def g_down(c):
    return f'<path d="M16 4v17M9 14l7 7 7-7" {stroke(c, 3)}/><path d="M5 27h22" {stroke(c, 3)}/>'


MAIN_GLYPHS = {
    'About': g_about, 'Cadre': g_frame, 'Delete': g_delete, 'IconVantrel': g_logo, 'IconVantrelNotif': g_logo_notif,
    'LANG': g_globe, 'Moins': g_minus, 'Param': g_gear, 'Parametre': g_gears, 'Plus': g_plus,
    'Project_Dir': g_folder, 'Project_Open': g_folder_open, 'Quit': g_quit, 'Update': g_update, 'copy': g_copy,
    'notes': g_notes, 'pdf': g_pdf, 'search': g_search, 'tree_close': g_chevron_right,
    'tree_open': g_chevron_down, 'video': g_video, 'bigIcone': g_logo,
}
PARAM_GLYPHS = {
    'Back': g_back, 'Connect': g_connect, 'EskolExpress': g_express, 'EskolTecto': g_tecto,
    'EskolTectoG': g_tecto, 'Eurocode': g_eurocode, 'Filter': g_filter, 'General': g_general, 'Help': g_help,
    'LinkS': g_link_s, 'Link': g_link, 'Mat': g_material, 'Pdf': g_pdf, 'Print': g_print,
    'PrintHTML': g_print_html, 'Reload': g_reload, 'Save': g_save, 'Select': g_select, 'URL': g_url,
    'User': g_user, 'Writing': g_writing, 'close': g_close, 'icone': g_logo,
}
UPDATE_GLYPHS = {'cancel': g_cancel, 'down': g_down}

# Pixel sizes the forms lay the pictures out with; every other icon is 32 x 32.
SIZES = {
    'Main/IconVantrel': (23, 20), 'Main/About': (50, 50), 'Main/Update': (50, 50), 'Main/LANG': (50, 50),
    'Main/Parametre': (64, 64), 'Main/Project_Open': (64, 64), 'Main/Quit': (32, 35), 'Main/pdf': (213, 214),
    'Main/notes': (200, 200), 'Main/video': (96, 96), 'Main/search': (96, 96), 'Main/Delete': (36, 36),
    'Main/Plus': (36, 36), 'Main/Moins': (36, 36), 'Main/copy': (300, 280), 'Main/tree_close': (10, 20),
    'Main/tree_open': (10, 20), 'Main/Project_Dir_N': (15, 15), 'Main/Project_Dir_H': (15, 14),
    'Main/bigIcone': (128, 128), 'Param/EskolTecto': (33, 31), 'Param/EskolTectoG': (33, 31),
    'Param/Link': (33, 31), 'Param/icone': (16, 16), 'Update/down': (31, 31), 'Update/cancel': (31, 31),
}

# Pictures without a state letter that are drawn in a fixed colour.
FIXED_COLOURS = {'EskolTectoG': LIGHT, 'Cadre': GREY}


def split_name(name):
    """'Print150_H' -> ('Print', 150, 'H'); 'Connect' -> ('Connect', 100, None)."""
    base, state = name, None
    if len(name) > 2 and name[-2] == '_' and name[-1] in STATE_COLOURS:
        base, state = name[:-2], name[-1]
    scale = 100
    for mark in (150, 200):
        if base.endswith(str(mark)):
            base, scale = base[:-3], mark
    return base, scale, state


# Pictures whose states differ from the usual colours: the chain link is blue when it links by
# name, red when the link is automatic; the report's bar buttons are drawn for its dark bar.
STATE_OVERRIDES = {('Link', 'N'): ACCENT, ('Link', 'H'): 'rgb(0,70,100)'}
STATE_OVERRIDES.update({(name, state): colour for name in BAR_PICTURES
                        for state, colour in (('N', BAR_LIGHT), ('H', BAR_HOVER), ('D', BAR_DIMMED))})


def icon(prefix, name, glyphs):
    base, scale, state = split_name(name)
    colour = STATE_COLOURS[state] if state else FIXED_COLOURS.get(base, ACCENT)
    colour = STATE_OVERRIDES.get((base, state), colour)
    size = SIZES.get(f'{prefix}/{name}') or SIZES.get(f'{prefix}/{base}') or (32, 32)
    width, height = (int(size[0] * scale / 100 + 0.5), int(size[1] * scale / 100 + 0.5))
    return svg(width, height, glyphs[base](colour))


# --- the pictures that are not plain icons ------------------------------------------------------
def vertical_logo(width, height, title, colour):
    """A vertical band with the product name written upwards (21 x 175 and the like)."""
    return svg(width, height,
               f'<rect x="0" y="0" width="{width}" height="{height}" rx="3" fill="{colour}"/>'
               f'<g transform="translate({width * 0.68:.1f} {height / 2:.1f}) rotate(-90)">'
               + text(0, 0, title, WHITE, round(width * 0.55, 1)) + '</g>', view=(width, height))


def tab(letter, width, colour):
    body = (f'<path d="M2 41V8a6 6 0 0 1 6-6h{width - 16}a6 6 0 0 1 6 6v33z" fill="{colour}"/>')
    if letter:
        body += text(width / 2, 29, letter, WHITE, 20)
    return svg(width, 41, body, view=(width, 41))


def letter_image(letter):
    return svg(65, 41, f'<path d="M2 41V8a6 6 0 0 1 6-6h49a6 6 0 0 1 6 6v33z" fill="{ACCENT}"/>'
               + text(32.5, 29, letter, WHITE, 20), view=(65, 41))


def nivalo_banner():
    return vertical_logo(32, 354, 'VANTREL · NIVALO', ACCENT)


def flag(kind):
    if kind == 'fr':
        body = (f'<rect width="10" height="20" fill="rgb(0,85,164)"/><rect x="10" width="10" height="20" fill="{WHITE}"/>'
                f'<rect x="20" width="10" height="20" fill="rgb(239,65,53)"/>')
    elif kind == 'sw':
        body = (f'<rect width="30" height="20" fill="rgb(218,41,28)"/>'
                f'<path d="M13 4h4v4h4v4h-4v4h-4v-4H9V8h4z" fill="{WHITE}"/>')
    else:
        stars = ''.join(f'<circle cx="15" cy="4" r="1" fill="rgb(255,204,0)" transform="rotate({a} 15 10)"/>'
                        for a in range(0, 360, 30))
        body = f'<rect width="30" height="20" fill="rgb(0,51,153)"/>{stars}'
    return svg(30, 20, body, view=(30, 20))


def style_image(name):
    if name.startswith('arrow_'):
        d = {'down': 'M4 6l4 4 4-4', 'up': 'M4 10l4-4 4 4', 'left': 'M10 4L6 8l4 4', 'right': 'M6 4l4 4-4 4'}
        return svg(16, 16, f'<path d="{d[name[6:]]}" {stroke(GREY, 2)}/>', view=(16, 16))
    if name.startswith('spin_'):
        d = 'M4 7l3.5-4 3.5 4' if name.endswith('up') else 'M4 2l3.5 4 3.5-4'
        return svg(15, 9, f'<path d="{d}" {stroke(GREY, 1.6)}/>', view=(15, 9))
    if name.startswith('cb'):
        body = f'<rect x="0.5" y="0.5" width="12" height="12" rx="2" fill="{WHITE}" stroke="{GREY}"/>'
        if name == 'cbChecked':
            body += f'<path d="M3 6.5l2.5 2.5 4.5-5" {stroke(ACCENT, 2)}/>'
        return svg(13, 13, body, view=(13, 13))
    if name.startswith('rb'):
        body = f'<circle cx="6.5" cy="6.5" r="6" fill="{WHITE}" stroke="{GREY}"/>'
        if name == 'rbChecked':
            body += f'<circle cx="6.5" cy="6.5" r="3.2" fill="{ACCENT}"/>'
        return svg(13, 13, body, view=(13, 13))
    # menuChecked, menuUncheckedHover
    colour = ACCENT if name == 'menuChecked' else LIGHT
    return svg(16, 16, f'<path d="M3 8.5l3.5 3.5L13 5" {stroke(colour, 2)}/>', view=(16, 16))


# Study and section illustrations shown in tooltips: a caption band and a line drawing.
def frame_2d(kind):
    if kind == 'Horiz':
        return 'M20 110h200M20 110v-8M220 110v-8M120 110v-8', 'M20 60h200M70 60v50M170 60v50'
    if kind == 'Vert':
        return 'M30 120h180', 'M60 120V40M180 120V40M60 40l60-25 60 25M60 80h120'
    return 'M30 120h180', 'M40 120l70-90 90 90M75 75l60 45'


def drawing(name):
    steel = f'fill="{STEEL}" stroke="{GREY}" stroke-width="1.5"'
    wood = f'fill="{WOOD}" stroke="{GREY}" stroke-width="1.5"'
    if name.startswith('2D_'):
        ground, lines = frame_2d(name[3:])
        return f'<path d="{ground}" {stroke(GREY, 2)}/><path d="{lines}" {stroke(ACCENT, 4)}/>'
    if name == '3D_Coques':
        return (f'<path d="M40 110l60-30 100 20-60 30z" fill="{ACCENT}" fill-opacity="0.3" {outline(ACCENT, 2)}/>'
                f'<path d="M40 110V50l60-30v60M200 100V40l-100-20M140 130V70l60-30M40 50l100 20" {stroke(ACCENT, 2)}/>')
    if name == '3D_Poutres':
        return (f'<path d="M40 120V50M120 130V60M200 120V50M40 50l80 10 80-10M40 50l80-20 80 20M120 60v-30" '
                f'{stroke(ACCENT, 4)}/>')
    if name.startswith('EX_Ferme'):
        web = {'A': 'M120 40v80M75 80l45 40 45-40', 'B': 'M80 92l40-52 40 52', 'C': 'M120 40v80',
               'DF': 'M60 95l60-55 60 55M90 120l30-80 30 80', 'L': 'M40 120l80-80 80 80M120 40v80',
               'P': 'M60 120v-20M180 120v-20M60 100l60-60 60 60'}[name[8:]]
        return f'<path d="M20 120h200L120 40z" {stroke(ACCENT, 4)}/><path d="{web}" {stroke(ACCENT, 2.5)}/>'
    if name.startswith('EX_'):
        member = {'Arba': 'M30 120L210 40', 'Chevron': 'M30 120L200 40', 'Gen': 'M30 90h180',
                  'Ossature': 'M40 120V40h160v80M80 40v80M120 40v80M160 40v80', 'Panne': 'M20 80h200',
                  'Paroi': 'M40 120V40h160v80zM40 40l160 80M200 40L40 120', 'Poteau': 'M120 125V30',
                  'Solive': 'M20 80h200M20 90h200'}[name[3:]]
        return (f'<path d="{member}" {stroke(WOOD, 8)}/><path d="M30 125l-8 8h16zM210 125l-8 8h16z" '
                f'fill="{GREY}"/>')
    if name.startswith('Steel_'):
        column = f'<rect x="40" y="20" width="22" height="115" {steel}/>'
        beam = f'<rect x="62" y="50" width="150" height="24" {steel}/>'
        part = {'Base_Art': f'<rect x="28" y="128" width="46" height="7" fill="{GREY}"/>',
                'Base_Enc': f'<rect x="22" y="126" width="58" height="9" fill="{GREY}"/>'
                            f'<path d="M40 126l-12-16M62 126l12-16" {stroke(GREY, 3)}/>',
                'Beam': f'<rect x="62" y="44" width="6" height="36" fill="{GREY}"/>',
                'Beam_Cleat': f'<path d="M62 48h14v28H62" {stroke(GREY, 3)}/>',
                'Beam_Splice': f'<rect x="124" y="46" width="24" height="32" fill="none" stroke="{GREY}" stroke-width="3"/>',
                'Column': f'<rect x="62" y="44" width="6" height="36" fill="{GREY}"/>',
                'Column_Cleat': f'<path d="M62 48h14v28H62" {stroke(GREY, 3)}/>'}[name[6:]]
        if name.startswith('Steel_Base'):
            return f'<rect x="40" y="20" width="22" height="108" {steel}/>{part}' \
                   f'<rect x="10" y="135" width="82" height="12" fill="{PAPER}" stroke="{GREY}"/>'
        if name.startswith('Steel_Beam'):
            return (f'<rect x="20" y="50" width="100" height="24" {steel}/>'
                    f'<rect x="122" y="50" width="100" height="24" {steel}/>{part}')
        return column + beam + part
    if name.startswith('Wood_'):
        n = name.rstrip('0123456789')
        count = int(name[len(n):] or 0)
        pieces = f'<rect x="20" y="55" width="100" height="36" {wood}/><rect x="120" y="55" width="100" height="36" {wood}/>'
        if n == 'Wood_Gash':
            extra = f'<rect x="90" y="68" width="60" height="10" fill="{STEEL}"/>'
        elif n == 'Wood_Organs':
            extra = ''.join(f'<circle cx="{100 + 14 * i}" cy="73" r="4" fill="{GREY}"/>' for i in range(3))
        else:
            extra = f'<rect x="90" y="50" width="60" height="46" fill="{STEEL}" fill-opacity="0.6" stroke="{GREY}"/>'
        marks = ''.join(f'<circle cx="{200 - 12 * i}" cy="30" r="4" fill="{ACCENT}"/>' for i in range(count))
        return pieces + extra + marks
    if name == 'Localisation':
        return (f'<path d="M120 130c-30-40-45-60-45-80a45 45 0 0 1 90 0c0 20-15 40-45 80z" fill="{ACCENT}"/>'
                f'<circle cx="120" cy="50" r="16" fill="{WHITE}"/>')
    # Report
    return (f'<path d="M80 20h60l20 20v100H80z" fill="{WHITE}" {outline(GREY, 2)}/>'
            f'<path d="M92 60h56M92 75h56M92 90h56M92 105h36" {stroke(ACCENT, 3)}/>')


CAPTIONS = {'2D_Horiz': '2D horizontal', '2D_Obl': '2D', '2D_Vert': '2D vertical', '3D_Coques': '3D plates',
            '3D_Poutres': '3D members', 'Localisation': 'Site', 'Report': 'Report'}


def illustration(name):
    caption = CAPTIONS.get(name, name.replace('EX_', '').replace('_', ' '))
    body = (f'<rect width="240" height="160" fill="{WHITE}"/><rect y="148" width="240" height="12" fill="{PAPER}"/>'
            + drawing(name) + text(236, 157, caption, GREY, 9, 'normal', 'end'))
    return svg(240, 160, body, view=(240, 160))


ZONE_COLOURS = ['rgb(214,234,242)', 'rgb(150,200,222)', 'rgb(80,160,196)', 'rgb(0,106,149)', 'rgb(0,60,90)']
COUNTRIES = {'F': 'France', 'S': 'Switzerland', 'B': 'Belgium', 'UK': 'United Kingdom'}
MAP_KINDS = {'Zone_': (5, 'Zoning'), 'ZoneSnow_': (4, 'Snow'), 'ZoneWind_': (4, 'Wind'),
             'ZoneSeism_': (5, 'Seismic')}


LAND = [(60, 30), (150, 20), (210, 60), (220, 140), (200, 230), (110, 250), (40, 210), (20, 120)]


def clip_band(polygon, top, bottom):
    """The part of a polygon between two horizontal lines (Sutherland-Hodgman on each line)."""
    def clip(points, inside, cross):
        result = []
        for i, current in enumerate(points):
            previous = points[i - 1]
            if inside(current):
                if not inside(previous):
                    result.append(cross(previous, current))
                result.append(current)
            elif inside(previous):
                result.append(cross(previous, current))
        return result

    def at(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    points = clip(polygon, lambda p: p[1] >= top, at(top))
    return clip(points, lambda p: p[1] <= bottom, at(bottom)) if points else []


def path_of(points):
    return 'M' + 'L'.join(f'{x:.1f} {y:.1f}' for x, y in points) + 'z'


def zone_map(kind, country):
    zones, title = MAP_KINDS[kind]
    top, bottom = 20, 250
    step = (bottom - top) / zones
    bands = ''.join(f'<path d="{path_of(clip_band(LAND, top + i * step, top + (i + 1) * step))}" '
                    f'fill="{ZONE_COLOURS[i]}"/>' for i in range(zones))
    legend = ''.join(f'<rect x="236" y="{40 + i * 20}" width="12" height="12" fill="{ZONE_COLOURS[i]}"/>'
                     + text(254, 50 + i * 20, str(i + 1), GREY, 10, 'normal', 'start') for i in range(zones))
    body = (f'<rect width="280" height="280" fill="{WHITE}"/>{bands}<path d="{path_of(LAND)}" {stroke(GREY, 1.5)}/>'
            + legend + text(140, 272, f'{title} · {COUNTRIES[country]}', GREY, 12))
    return svg(280, 280, body, view=(280, 280))


# --- the names, by prefix ----------------------------------------------------------------------
MAIN = ['About_H', 'About_N', 'Cadre', 'Delete_H', 'Delete_N', 'IconVantrel', 'IconVantrelNotif', 'LANG_D',
        'LANG_H', 'LANG_N', 'Moins_H', 'Moins_N', 'Param_H', 'Param_N', 'Parametre_H', 'Parametre_N', 'Plus_D',
        'Plus_H', 'Plus_N', 'Project_Dir_H', 'Project_Dir_N', 'Project_Open_H', 'Project_Open_N', 'Quit150_H',
        'Quit150_N', 'Quit200_H', 'Quit200_N', 'Quit_H', 'Quit_N', 'Update_H', 'Update_N', 'VANTREL_NIVALO',
        'bigIcone', 'copy_H', 'copy_N', 'logo', 'notes_H', 'notes_N', 'pdf_H', 'pdf_N', 'search_H', 'search_N',
        'tree_close_D', 'tree_close_H', 'tree_close_N', 'tree_open_H', 'tree_open_N', 'video_H', 'video_N']
PARAM = ['Back_D', 'Back_H', 'Back_N', 'Connect', 'EskolExpress', 'EskolTecto', 'EskolTectoG', 'Eurocode', 'Filter',
         'General', 'General_H', 'Help_H', 'Help_N', 'LinkS_H', 'LinkS_N', 'Link_H', 'Link_N', 'Link_O', 'Mat',
         'Pdf_H', 'Pdf_N', 'Print150_H', 'Print150_N', 'Print200_H', 'Print200_N', 'PrintHTML_D', 'PrintHTML_H',
         'PrintHTML_N', 'Print_H', 'Print_N', 'Reload_D', 'Reload_H', 'Reload_N', 'Save150_H', 'Save150_N', 'Save200_H',
         'Save200_N', 'Save_H', 'Save_N', 'Select', 'URL', 'User_H', 'User_N', 'Writing', 'close', 'coche_N',
         'icone']
LOGO = (['2D_Horiz', '2D_Obl', '2D_Vert', '3D_Coques', '3D_Poutres', 'EX_Arba', 'EX_Chevron', 'EX_FermeA',
         'EX_FermeB', 'EX_FermeC', 'EX_FermeDF', 'EX_FermeL', 'EX_FermeP', 'EX_Gen', 'EX_Ossature', 'EX_Panne',
         'EX_Paroi', 'EX_Poteau', 'EX_Solive', 'Localisation', 'Nivalo', 'Report', 'Steel_Base_Art',
         'Steel_Base_Enc', 'Steel_Beam', 'Steel_Beam_Cleat', 'Steel_Beam_Splice', 'Steel_Column',
         'Steel_Column_Cleat', 'Wood_Gash', 'Wood_Gash1', 'Wood_Gash2', 'Wood_Gash3', 'Wood_Gash4', 'Wood_Organs',
         'Wood_Organs1', 'Wood_Organs2', 'Wood_Organs3', 'Wood_Organs4', 'Wood_Plate']
        + [f'Wood_Plate{i}' for i in range(1, 8)])
MAP = [f'{kind}{country}' for kind in MAP_KINDS for country in COUNTRIES]
FLAG = ['Flag_fr', 'Flag_sw', 'Flag_eu']
STYLESHEET = ['arrow_down', 'arrow_left', 'arrow_right', 'arrow_up', 'cbChecked', 'cbUnChecked', 'menuChecked',
              'menuUncheckedHover', 'rbChecked', 'rbUnChecked', 'spin_down', 'spin_up']
UPDATE = ['cancel_H', 'cancel_N', 'down_H', 'down_N', 'down_U']
VANTREL = ['A', 'C', 'E', 'F', 'R_C', 'S', 'T']


def pictures():
    for name in MAIN:
        if name == 'VANTREL_NIVALO':
            yield 'Main', name, nivalo_banner()
        elif name == 'logo':
            yield 'Main', name, vertical_logo(21, 175, 'VANTREL', ACCENT)
        else:
            yield 'Main', name, icon('Main', name, MAIN_GLYPHS)
    for name in PARAM:
        if name == 'coche_N':
            # The check mark of a checkable group box's title.
            yield 'Param', name, style_image('cbChecked')
        else:
            yield 'Param', name, icon('Param', name, PARAM_GLYPHS)
    for name in LOGO:
        yield 'Logo', name, vertical_logo(21, 157, 'NIVALO', ACCENT) if name == 'Nivalo' else illustration(name)
    for name in MAP:
        kind = name.rstrip('FSBUK')
        yield 'Map', name, zone_map(kind, name[len(kind):])
    for name in FLAG:
        yield 'Flag', name, flag(name[5:])
    for name in STYLESHEET:
        yield 'StyleSheet', name, style_image(name)
    for name in UPDATE:
        yield 'Update', name, icon('Update', name, UPDATE_GLYPHS)
    for name in VANTREL:
        if name == 'R_C':
            yield 'Vantrel', name, tab('R', 64, ACCENT)
        elif name == 'C':
            yield 'Vantrel', name, tab('', 65, LIGHT)
        else:
            yield 'Vantrel', name, letter_image(name)


def main():
    expected = {'Main': 49, 'Param': 47, 'Logo': 47, 'Map': 16, 'Flag': 3, 'StyleSheet': 12, 'Update': 5,
                'Vantrel': 7}
    by_prefix = {}
    for prefix, name, content in pictures():
        os.makedirs(f'images/{prefix}', exist_ok=True)
        with open(f'images/{prefix}/{name}.svg', 'w', encoding='utf-8', newline='\n') as f:
            f.write(content)
        by_prefix.setdefault(prefix, []).append(name)
    counts = {p: len(n) for p, n in by_prefix.items()}
    assert counts == expected, counts
    lines = ['<!DOCTYPE RCC>', '<!-- Written by tools/draw_images.py. -->', '<RCC version="1.0">']
    for prefix, names in by_prefix.items():
        lines.append(f'    <qresource prefix="/{prefix}">')
        lines += [f'        <file alias="{n}" compression-algorithm="none">images/{prefix}/{n}.svg</file>' for n in names]
        lines.append('    </qresource>')
    lines += ['</RCC>', '']
    with open('images.qrc', 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines))
    print(sum(counts.values()), 'images')


if __name__ == '__main__':
    main()
