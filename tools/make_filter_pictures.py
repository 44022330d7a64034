#!/usr/bin/env python3
"""Writes the line drawings of the filter and diplexer pages of chapter 7
(Form7000 ... Form7009a) into resources/pictures as SVG files.

The drawings are ours: schematic sections with their element marks, the
cavities with their dimension marks, and the diplexer circuits, layouts and
installations. Each picture is drawn at the pixel size of the control that
shows it (twips / 15), so nothing is stretched. Rebuild after editing:

    python3 tools/make_filter_pictures.py

The backgrounds are left transparent on purpose: the pages draw dividing
lines and response sketches beneath the pictures as line controls.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', 'resources', 'pictures'))
FONT = "DejaVu Sans, Liberation Sans, Arial, sans-serif"

BLUE = '#1f3fbf'
RED = '#c00000'
GREEN = '#1a7a1a'
GREY = '#777777'
COPPER = '#c87533'


def esc(t):
    return t.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


class Svg:
    def __init__(self, w, h, note):
        self.w, self.h, self.note, self.items = w, h, note, []

    def line(self, x1, y1, x2, y2, stroke='#000', w=1.3, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ''
        self.items.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" '
                          f'stroke="{stroke}" stroke-width="{w}"{d}/>')

    def poly(self, pts, stroke='#000', w=1.3, fill='none', close=False, dash=None):
        tag = 'polygon' if close else 'polyline'
        p = ' '.join(f'{x:.1f},{y:.1f}' for x, y in pts)
        d = f' stroke-dasharray="{dash}"' if dash else ''
        self.items.append(f'<{tag} points="{p}" fill="{fill}" stroke="{stroke}" stroke-width="{w}"{d}/>')

    def path(self, d, stroke='#000', w=1.3, fill='none'):
        self.items.append(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{w}"/>')

    def rect(self, x, y, w, h, stroke='#000', sw=1.3, fill='none', rx=0, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ''
        self.items.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" '
                          f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"{d}/>')

    def circle(self, cx, cy, r, stroke='#000', sw=1.3, fill='none'):
        self.items.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r}" fill="{fill}" '
                          f'stroke="{stroke}" stroke-width="{sw}"/>')

    def text(self, x, y, t, size=11, anchor='start', bold=False, fill='#000', italic=False):
        wt = ' font-weight="bold"' if bold else ''
        st = ' font-style="italic"' if italic else ''
        self.items.append(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" '
                          f'text-anchor="{anchor}" fill="{fill}"{wt}{st}>{esc(t)}</text>')

    def group(self, transform):
        self.items.append(f'<g transform="{transform}">')

    def end_group(self):
        self.items.append('</g>')

    def save(self, name):
        body = '\n  '.join(self.items)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}">\n  <!-- {esc(self.note)} -->\n  {body}\n</svg>\n')
        with open(os.path.join(OUT, name), 'w', encoding='utf-8') as f:
            f.write(svg)


# ---- schematic symbols ----------------------------------------------------------
LS = 11     # element label size
LB = 28     # inductor body length (four turns)
CG = 6      # capacitor plate gap
CP = 18     # capacitor plate length
RB = 26     # resistor body length


def ind_h(s, x1, x2, y, label=None, below=False, color='#000'):
    cx = (x1 + x2) / 2
    a, b = cx - LB / 2, cx + LB / 2
    s.line(x1, y, a, y, color)
    r = LB / 8
    d = f'M{a:.1f},{y:.1f} ' + ' '.join(f'a{r},{r} 0 0 1 {2 * r},0' for _ in range(4))
    s.path(d, color)
    s.line(b, y, x2, y, color)
    if label:
        s.text(cx, y + 17 if below else y - 8, label, LS, 'middle', fill=color)


def cap_h(s, x1, x2, y, label=None, below=False, color='#000'):
    cx = (x1 + x2) / 2
    s.line(x1, y, cx - CG / 2, y, color)
    s.line(cx + CG / 2, y, x2, y, color)
    s.line(cx - CG / 2, y - CP / 2, cx - CG / 2, y + CP / 2, color, 2)
    s.line(cx + CG / 2, y - CP / 2, cx + CG / 2, y + CP / 2, color, 2)
    if label:
        s.text(cx, y + CP / 2 + 12 if below else y - CP / 2 - 3, label, LS, 'middle', fill=color)


def res_h(s, x1, x2, y, label=None, below=False, color='#000'):
    cx = (x1 + x2) / 2
    s.line(x1, y, cx - RB / 2, y, color)
    s.rect(cx - RB / 2, y - 5, RB, 10, color)
    s.line(cx + RB / 2, y, x2, y, color)
    if label:
        s.text(cx, y + 18 if below else y - 8, label, LS, 'middle', fill=color)


def ind_v(s, x, y1, y2, label=None, left=False, color='#000'):
    cy = (y1 + y2) / 2
    a, b = cy - LB / 2, cy + LB / 2
    s.line(x, y1, x, a, color)
    r = LB / 8
    d = f'M{x:.1f},{a:.1f} ' + ' '.join(f'a{r},{r} 0 0 1 0,{2 * r}' for _ in range(4))
    s.path(d, color)
    s.line(x, b, x, y2, color)
    if label:
        s.text(x - 9 if left else x + 9, cy + 4, label, LS, 'end' if left else 'start', fill=color)


def cap_v(s, x, y1, y2, label=None, left=False, color='#000'):
    cy = (y1 + y2) / 2
    s.line(x, y1, x, cy - CG / 2, color)
    s.line(x, cy + CG / 2, x, y2, color)
    s.line(x - CP / 2, cy - CG / 2, x + CP / 2, cy - CG / 2, color, 2)
    s.line(x - CP / 2, cy + CG / 2, x + CP / 2, cy + CG / 2, color, 2)
    if label:
        s.text(x - CP / 2 - 3 if left else x + CP / 2 + 3, cy + 4, label, LS, 'end' if left else 'start', fill=color)


def res_v(s, x, y1, y2, label=None, left=False, color='#000'):
    cy = (y1 + y2) / 2
    s.line(x, y1, x, cy - RB / 2, color)
    s.rect(x - 5, cy - RB / 2, 10, RB, color)
    s.line(x, cy + RB / 2, x, y2, color)
    if label:
        s.text(x - 9 if left else x + 9, cy + 4, label, LS, 'end' if left else 'start', fill=color)


def trimmer_arrow(s, cx, cy, size=12, color='#000'):
    """The diagonal arrow that marks a variable capacitor."""
    s.line(cx - size, cy + size * 0.8, cx + size, cy - size * 0.8, color, 1)
    s.poly([(cx + size, cy - size * 0.8), (cx + size - 6, cy - size * 0.8 + 1), (cx + size - 2, cy - size * 0.8 + 5)],
           color, 1, fill=color, close=True)


SINGLE_H = {'L': ind_h, 'C': cap_h, 'R': res_h}
SINGLE_V = {'L': ind_v, 'C': cap_v, 'R': res_v}


def dot(s, x, y, color='#000'):
    s.circle(x, y, 2.2, color, 1, fill=color)


def terminal(s, x, y, color='#000'):
    s.circle(x, y, 3, color, 1.2, fill='#fff')


def ground(s, x, y, color='#000'):
    s.line(x, y, x, y + 6, color)
    s.line(x - 8, y + 6, x + 8, y + 6, color)
    s.line(x - 5, y + 9, x + 5, y + 9, color)
    s.line(x - 2, y + 12, x + 2, y + 12, color)


def series_arm(s, kind, x1, x2, y, labels, color='#000'):
    """A series arm on the top rail from x1 to x2: 'L', 'C', 'R', 'L+C'
    (in series) or 'L|C' (in parallel, L above C)."""
    if kind in SINGLE_H:
        SINGLE_H[kind](s, x1, x2, y, labels[0], color=color)
    elif kind == 'L+C':
        mid = (x1 + x2) / 2
        ind_h(s, x1, mid, y, labels[0], color=color)
        cap_h(s, mid, x2, y, labels[1], color=color)
    elif kind == 'L|C':
        a, b = x1 + 8, x2 - 8
        s.line(x1, y, a, y, color)
        s.line(b, y, x2, y, color)
        s.line(a, y - 12, a, y + 12, color)
        s.line(b, y - 12, b, y + 12, color)
        dot(s, a, y, color)
        dot(s, b, y, color)
        ind_h(s, a, b, y - 12, labels[0], color=color)
        cap_h(s, a, b, y + 12, labels[1], below=True, color=color)
    else:
        raise ValueError(kind)


def shunt_arm(s, kind, x, y1, y2, labels, color='#000'):
    """A shunt arm from the top rail (y1) to the ground rail (y2)."""
    if kind in SINGLE_V:
        SINGLE_V[kind](s, x, y1, y2, labels[0], color=color)
    elif kind == 'L+C':
        mid = (y1 + y2) / 2 + 2
        ind_v(s, x, y1, mid, labels[0], color=color)
        cap_v(s, x, mid, y2, labels[1], color=color)
    elif kind == 'L|C':
        a, b = y1 + 10, y2 - 10
        s.line(x, y1, x, a, color)
        s.line(x, b, x, y2, color)
        s.line(x - 11, a, x + 11, a, color)
        s.line(x - 11, b, x + 11, b, color)
        ind_v(s, x - 11, a, b, labels[0], left=True, color=color)
        cap_v(s, x + 11, a, b, labels[1], color=color)
    else:
        raise ValueError(kind)


def ladder(s, x0, ytop, ybot, items, ends=True, gnd=True, color='#000'):
    """Draws a ladder network. items: ('s', kind, labels, width) for a series
    arm, ('p', kind, labels, width, offset) for a shunt arm placed `offset`
    into its slot. Returns the x where the ladder ends."""
    x = x0
    nodes = []
    if ends:
        terminal(s, x0, ytop, color)
        terminal(s, x0, ybot, color)
    for it in items:
        if it[0] == 's':
            series_arm(s, it[1], x, x + it[3], ytop, it[2], color)
            x += it[3]
        else:
            w = it[3]
            off = it[4] if len(it) > 4 else 10
            xn = x + off
            nodes.append(xn)
            s.line(x, ytop, x + w, ytop, color)
            shunt_arm(s, it[1], xn, ytop, ybot, it[2], color)
            dot(s, xn, ytop, color)
            dot(s, xn, ybot, color)
            x += w
    s.line(x0, ybot, x, ybot, color)
    if ends:
        terminal(s, x, ytop, color)
        terminal(s, x, ybot, color)
    if gnd:
        xg = (x0 + x) / 2
        if any(abs(xg - n) < 20 for n in nodes):
            xg += 34
        ground(s, xg, ybot, color)
    return x


def circled(s, x, y, t, color=RED):
    s.circle(x, y, 9, color, 1.4, fill='#fff')
    s.text(x, y + 4, t, 11, 'middle', bold=True, fill=color)


def arrow(s, x1, y1, x2, y2, color='#000', w=1.2, head=7):
    s.line(x1, y1, x2, y2, color, w)
    ang = math.atan2(y2 - y1, x2 - x1)
    for da in (0.45, -0.45):
        s.line(x2, y2, x2 - head * math.cos(ang - da), y2 - head * math.sin(ang - da), color, w)


def dim_h(s, x1, x2, y, label, color=BLUE, above=True):
    """A horizontal dimension line with arrows at both ends and its label."""
    arrow(s, (x1 + x2) / 2, y, x1, y, color, 1, 5)
    arrow(s, (x1 + x2) / 2, y, x2, y, color, 1, 5)
    s.text((x1 + x2) / 2, y - 4 if above else y + 12, label, LS, 'middle', fill=color)


def dim_v(s, x, y1, y2, label, color=BLUE, left=False):
    arrow(s, x, (y1 + y2) / 2, x, y1, color, 1, 5)
    arrow(s, x, (y1 + y2) / 2, x, y2, color, 1, 5)
    s.text(x - 4 if left else x + 4, (y1 + y2) / 2 + 4, label, LS, 'end' if left else 'start', fill=color)


# ---- chapter 7: filter sections ------------------------------------------------------
def sec(y):
    """Top and ground rails of a section whose band starts at y."""
    return y + 22, y + 78


def fig_7004():
    """Low-pass and high-pass image-parameter sections: constant-k, m-derived
    and m-derived end (half) sections; two rows of three cells."""
    s = Svg(890, 536, 'Constant-k and m-derived low-pass and high-pass sections')
    cw = 890 / 3
    rows = [
        ('Βαθυπερατα Φιλτρα', 0, {
            'kpi': [('p', 'R', ['R'], 40, 8), ('p', 'C', ['Ck/2'], 56, 12), ('s', 'L', ['Lk'], 64),
                    ('p', 'C', ['Ck/2'], 56, 0), ('p', 'R', ['R'], 36, 12)],
            'kT': [('p', 'R', ['R'], 40, 8), ('s', 'L', ['Lk/2'], 60), ('p', 'C', ['Ck'], 48, 0),
                   ('s', 'L', ['Lk/2'], 60), ('p', 'R', ['R'], 36, 12)],
            'mpi': [('p', 'C', ['C2/2'], 50, 10), ('s', 'L|C', ['L1', 'C1'], 72), ('p', 'C', ['C2/2'], 52, 0)],
            'mT': [('s', 'L', ['L1/2'], 58), ('p', 'L+C', ['L2', 'C2'], 50, 0), ('s', 'L', ['L1/2'], 58)],
            'epi': [('s', 'L|C', ['L1/2', '2C1'], 72), ('p', 'C', ['C2/2'], 52, 0)],
            'eT': [('s', 'L', ['L1/2'], 58), ('p', 'L+C', ['2L2', 'C2/2'], 56, 0)],
            'num': ('1', '3')}),
        ('Υψηπερατα Φιλτρα', 270, {
            'kpi': [('p', 'R', ['R'], 40, 8), ('p', 'L', ['2Lk'], 56, 12), ('s', 'C', ['Ck'], 64),
                    ('p', 'L', ['2Lk'], 56, 0), ('p', 'R', ['R'], 36, 12)],
            'kT': [('p', 'R', ['R'], 40, 8), ('s', 'C', ['2Ck'], 60), ('p', 'L', ['Lk'], 48, 0),
                   ('s', 'C', ['2Ck'], 60), ('p', 'R', ['R'], 36, 12)],
            'mpi': [('p', 'L', ['2L2'], 50, 10), ('s', 'L|C', ['L1', 'C1'], 72), ('p', 'L', ['2L2'], 52, 0)],
            'mT': [('s', 'C', ['2C1'], 58), ('p', 'L+C', ['L2', 'C2'], 50, 0), ('s', 'C', ['2C1'], 58)],
            'epi': [('s', 'L|C', ['L1/2', '2C1'], 72), ('p', 'L', ['2L2'], 52, 0)],
            'eT': [('s', 'C', ['2C1'], 58), ('p', 'L+C', ['2L2', 'C2/2'], 56, 0)],
            'num': ('2', '4')}),
    ]
    heads = ['Σταθερου Κ', 'm - παραγωγα', 'Ημιτμηματα ακρων (m - παραγωγα)']
    for title, y0, d in rows:
        s.text(445, y0 + 14, title, 13, 'middle', bold=True, fill=BLUE)
        for c in range(3):
            s.text(c * cw + (34 if c < 2 else 10), y0 + 31, heads[c], 11, 'start', italic=True, fill=GREY)
        circled(s, 18, y0 + 27, d['num'][0])
        circled(s, cw + 18, y0 + 27, d['num'][1])
        for c, (a, b) in enumerate([('kpi', 'kT'), ('mpi', 'mT'), ('epi', 'eT')]):
            x0 = c * cw + (12 if c == 0 else 40 if c == 1 else 60)
            for k, key in enumerate((a, b)):
                t, g = sec(y0 + 42 + k * 88)
                end = ladder(s, x0, t, g, d[key], ends=(c < 2))
                if c == 2:
                    terminal(s, x0, t)
                    terminal(s, x0, g)
                    s.line(end, t, end + 14, t, dash='3,3')
                    s.line(end, g, end + 14, g, dash='3,3')
                    s.text(end + 20, t + 26, 'προς ενδιαμεσα', 10, 'start', italic=True, fill=GREY)
                    s.text(end + 20, t + 39, 'τμηματα ' + ('π' if k == 0 else 'Τ'), 10, 'start', italic=True,
                           fill=GREY)
    s.save('Form7004_Image1.svg')


def fig_7003():
    """Constant-k band-pass sections and three-element sections tuned to f1
    and to f2."""
    s = Svg(890, 440, 'Constant-k and three-element band-pass sections')
    s.text(445, 14, 'Ζωνοπερατα Φιλτρα', 13, 'middle', bold=True, fill=BLUE)
    cells = [
        (0, 20, 'Σταθερου Κ', [
            [('p', 'R', ['R'], 36, 8), ('p', 'L|C', ['2L2k', 'C2k/2'], 100, 44), ('s', 'L+C', ['L1k', 'C1k'], 86),
             ('p', 'L|C', ['2L2k', 'C2k/2'], 100, 44), ('p', 'R', ['R'], 30, 8)],
            [('p', 'R', ['R'], 36, 8), ('s', 'L+C', ['L1k/2', '2C1k'], 96), ('p', 'L|C', ['L2k', 'C2k'], 92, 40),
             ('s', 'L+C', ['L1k/2', '2C1k'], 96), ('p', 'R', ['R'], 30, 8)]]),
        (445, 20, 'Τριων στοιχειων, συντονισμενα στην f1', [
            [('p', 'L|C', ['2L2', 'C2/2'], 100, 44), ('s', 'L', ["L'1"], 70), ('p', 'L|C', ['2L2', 'C2/2'], 70, 44)],
            [('s', 'L+C', ['L1/2', '2C1'], 96), ('p', 'C', ["C'2"], 56, 0), ('s', 'L+C', ['L1/2', '2C1'], 96)]]),
        (0, 270, 'Π τριων στοιχειων, συντονισμενο στην f2', [
            [('p', 'L|C', ['2L2', 'C2/2'], 100, 44), ('s', 'C', ["C'1"], 70), ('p', 'L|C', ['2L2', 'C2/2'], 70, 44)]]),
        (445, 270, 'Τ τριων στοιχειων, συντονισμενο στην f2', [
            [('s', 'L+C', ['L1/2', '2C1'], 96), ('p', 'L', ["L'2"], 56, 0), ('s', 'L+C', ['L1/2', '2C1'], 96)]]),
    ]
    for x, y, head, secs in cells:
        s.text(x + 36, y + 16, head, 11, 'start', italic=True, fill=GREY)
        for k, items in enumerate(secs):
            t, g = sec(y + 20 + k * 92)
            left = x + (24 if items[0][1] == 'R' else 60)
            ladder(s, left, t, g, items)
    s.save('Form7003_Image1.svg')


def fig_7005():
    """Two-section constant-k band-stop ladder between 50 Ω terminals."""
    s = Svg(560, 150, 'Two-section constant-k band-stop filter')
    t, g = 44, 118
    items = [('p', 'L+C', ['L1k', 'C1k'], 70, 12), ('s', 'L|C', ['2L2k', 'C2k/2'], 100),
             ('p', 'L+C', ['L1k/2', '2C1k'], 70, 0), ('s', 'L|C', ['2L2k', 'C2k/2'], 100),
             ('p', 'L+C', ['L1k', 'C1k'], 58, 0)]
    x0 = 70
    end = ladder(s, x0, t, g, items)
    for x, a in ((x0 - 8, 'end'), (end + 8, 'start')):
        s.text(x, (t + g) / 2 + 4, '50 Ω', 12, a, bold=True)
    s.save('Form7005_Image1.svg')


def fig_7001():
    """Five-element Π low-pass between Rin and Rout, QL at the common ground."""
    s = Svg(520, 150, 'Five-element pi low-pass filter')
    t, g = 40, 120
    items = [('p', 'R', ['Rin'], 62, 12), ('p', 'C', ['C1'], 56, 0), ('s', 'L', ['L1'], 70),
             ('p', 'C', ['C2'], 56, 0), ('s', 'L', ['L2'], 70), ('p', 'C', ['C3'], 56, 0),
             ('p', 'R', ['Rout'], 60, 30)]
    end = ladder(s, 40, t, g, items, gnd=False)
    ground(s, (40 + end) / 2, g)
    s.text((40 + end) / 2 + 14, g + 14, 'QL', 13, 'start', bold=True, fill=RED)
    s.save('Form7001_Image1.svg')


def parallel_trap_h(s, x1, x2, y, lab=('L1', 'C1')):
    series_arm(s, 'L|C', x1, x2, y, list(lab))


def fig_7000():
    """Parallel L1C1 traps in a coaxial line and in a balanced line, and a
    series L2C2 trap from a line to ground."""
    s = Svg(600, 420, 'LC traps: parallel in coaxial and balanced lines, series to ground')
    # (1) coaxial line: the braid drawn as a tube, the trap in the inner conductor.
    y = 70
    s.text(20, 24, 'Παγιδα L1C1 στον εσωτερικο αγωγο ομοαξονικης γραμμης', 11, 'start', italic=True, fill=GREY)
    for x1, x2 in ((30, 230), (370, 570)):
        s.rect(x1, y - 16, x2 - x1, 32, GREY, 1.2, fill='#eeeeee')
    s.line(30, y, 250, y, '#000', 1.6)
    parallel_trap_h(s, 250, 350, y)
    s.line(350, y, 570, y, '#000', 1.6)
    s.line(230, y + 16, 370, y + 16, GREY, 1.2, '4,3')
    # (2) balanced line: one trap in each wire.
    s.text(20, 148, 'Παγιδες L1C1 στους δυο αγωγους συμμετρικης γραμμης', 11, 'start', italic=True, fill=GREY)
    for yy in (176, 250):
        s.line(30, yy, 250, yy, '#000', 1.6)
        parallel_trap_h(s, 250, 350, yy)
        s.line(350, yy, 570, yy, '#000', 1.6)
    for xx in range(50, 240, 40):
        s.line(xx, 176, xx, 250, GREY, 1)
    for xx in range(390, 570, 40):
        s.line(xx, 176, xx, 250, GREY, 1)
    # (3) series trap from a line to ground.
    s.text(20, 300, 'Παγιδα L2C2 εν σειρα προς τη γη', 11, 'start', italic=True, fill=GREY)
    s.line(30, 324, 570, 324, '#000', 1.6)
    dot(s, 300, 324)
    shunt_arm(s, 'L+C', 300, 324, 398, ['L2', 'C2'])
    ground(s, 300, 398)
    s.save('Form7000_Image1.svg')


# ---- chapter 7: high-Q box cavities -------------------------------------------------------
def connector(s, x, y, up=True):
    """A coaxial socket on a box wall, seen from the side."""
    s.rect(x - 7, y - 12 if up else y, 14, 12, '#000', 1.2, fill='#dddddd')
    s.line(x - 10, y, x + 10, y, '#000', 2)


def cross_section(s, x, y):
    """Box cross-section A × B with the flat inner conductor a × b between
    the two coupling conductors."""
    W, H = 150, 96
    s.rect(x, y, W, H, '#000', 2.2, fill='#f2f2f2')
    cx, cy = x + W / 2, y + H / 2
    s.rect(cx - 30, cy - 9, 60, 18, '#000', 1.4, fill=COPPER)
    s.circle(cx - 56, cy, 4, '#000', 1.2, fill='#999999')
    s.circle(cx + 56, cy, 4, '#000', 1.2, fill='#999999')
    s.text(cx - 56, cy - 8, 'M1', 10, 'middle')
    s.text(cx + 56, cy - 8, 'M2', 10, 'middle')
    dim_h(s, x, x + W, y + H + 14, 'A', above=False)
    dim_v(s, x - 12, y, y + H, 'B', left=True)
    dim_h(s, cx - 30, cx + 30, cy - 14, 'a')
    dim_v(s, cx + 35, cy - 9, cy + 9, 'b')
    s.text(cx, y + H + 44, 'Τομη', 11, 'middle', italic=True, fill=GREY)


def fig_7002(half):
    """The box cavity: cross-section and side view, λ/4 (inner conductor
    grounded at one end, C at its open end) or λ/2 (inner conductor between
    both end walls, C from its middle)."""
    name = 'λ/2' if half else 'λ/4'
    s = Svg(490, 300, f'High-Q box cavity band-pass filter, {name}')
    s.text(245, 18, f'Φιλτρο υψηλου Q {name}', 13, 'middle', bold=True, fill=BLUE)
    cross_section(s, 34, 64)
    # Side view.
    x0, y0, L, H = 222, 64, 250, 120
    s.rect(x0, y0, L, H, '#000', 2.2, fill='#f2f2f2')
    yc = y0 + H / 2
    if not half:
        x_end = x0 + 0.72 * L
        s.rect(x0, yc - 5, x_end - x0, 10, '#000', 1.2, fill=COPPER)
        cap_v(s, x_end - 6, yc + 5, y0 + H, 'C')
        dim_h(s, x0, x_end, yc - 12, 'M3')
        m1 = 0.25 * (x_end - x0)
        # Coupling conductors from the grounded wall, out through the top and bottom.
        s.line(x0, yc - 26, x0 + m1, yc - 26, '#000', 2)
        s.line(x0 + m1, yc - 26, x0 + m1, y0, '#000', 2)
        connector(s, x0 + m1, y0, up=True)
        s.line(x0, yc + 26, x0 + m1, yc + 26, '#000', 2)
        s.line(x0 + m1, yc + 26, x0 + m1, y0 + H, '#000', 2)
        connector(s, x0 + m1, y0 + H, up=False)
        s.text(x0 + m1 + 4, yc - 30, 'M1', 10, 'start')
        s.text(x0 + m1 + 4, yc + 40, 'M2', 10, 'start')
        s.text(x0 + m1, y0 - 18, 'Εισοδος', 10, 'middle', fill=RED)
        s.text(x0 + m1, y0 + H + 34, 'Εξοδος', 10, 'middle', fill=RED)
    else:
        s.rect(x0, yc - 5, L, 10, '#000', 1.2, fill=COPPER)
        cap_v(s, x0 + L / 2, yc + 5, y0 + H, 'C')
        dim_h(s, x0, x0 + L, yc - 12, 'M3')
        m1 = 0.15 * L
        s.line(x0, yc - 26, x0 + m1, yc - 26, '#000', 2)
        s.line(x0 + m1, yc - 26, x0 + m1, y0, '#000', 2)
        connector(s, x0 + m1, y0, up=True)
        s.line(x0 + L, yc - 26, x0 + L - m1, yc - 26, '#000', 2)
        s.line(x0 + L - m1, yc - 26, x0 + L - m1, y0, '#000', 2)
        connector(s, x0 + L - m1, y0, up=True)
        s.text(x0 + m1 + 4, yc - 30, 'M1', 10, 'start')
        s.text(x0 + L - m1 - 4, yc - 30, 'M2', 10, 'end')
        s.text(x0 + m1, y0 - 18, 'Εισοδος', 10, 'middle', fill=RED)
        s.text(x0 + L - m1, y0 - 18, 'Εξοδος', 10, 'middle', fill=RED)
    dim_h(s, x0, x0 + L, y0 + H + 50, 'Y', above=False)
    s.line(x0, y0 + H + 4, x0, y0 + H + 56, BLUE, 0.8)
    s.line(x0 + L, y0 + H + 4, x0 + L, y0 + H + 56, BLUE, 0.8)
    s.text(x0 + L / 2, y0 + H + 84, 'Πλαγια οψη', 11, 'middle', italic=True, fill=GREY)
    s.save('Form7002_Image2.svg' if half else 'Form7002_Image1.svg')


# ---- chapter 7: diplexers ---------------------------------------------------------------
def trim_h(s, x1, x2, y, label=None, below=False, color='#000'):
    cap_h(s, x1, x2, y, label, below, color)
    trimmer_arrow(s, (x1 + x2) / 2, y, 11, color)


def trim_v(s, x, y1, y2, label=None, left=False, color='#000'):
    cap_v(s, x, y1, y2, label, left, color)
    trimmer_arrow(s, x, (y1 + y2) / 2, 11, color)


SINGLE_H['Ct'] = trim_h
SINGLE_V['Ct'] = trim_v


def wire_h(s, x1, x2, y, label=None, below=False, color='#000'):
    s.line(x1, y, x2, y, color)


SINGLE_H['W'] = wire_h


def branch(s, x0, y, items, drop=52, color='#000'):
    """A filter branch along y: ('s', kind, label, width) series elements and
    ('p', kind, label) shunt elements to their own ground. Returns the end x."""
    x = x0
    for it in items:
        if it[0] == 's':
            SINGLE_H[it[1]](s, x, x + it[3], y, it[2], color=color)
            x += it[3]
        else:
            dot(s, x, y, color)
            labels = it[2] if isinstance(it[2], list) else [it[2]]
            shunt_arm(s, it[1], x, y, y + drop, labels, color)
            ground(s, x, y + drop, color)
    return x


def port(s, x, y, text, anchor='start', color='#000'):
    terminal(s, x, y, color)
    s.text(x + (8 if anchor == 'start' else -8), y + 4, text, 12, anchor, bold=True, fill=color)


def diplexer(s, x0, yc, hp, lp, common, hp_port, lp_port, hp_y=None, lp_y=None, split=40, drop=52):
    """A diplexer drawn from its common port at the left: the high-pass
    (70 cm) branch above, the low-pass (2 m) branch below."""
    hp_y = yc - 70 if hp_y is None else hp_y
    lp_y = yc + 50 if lp_y is None else lp_y
    port(s, x0, yc, common, 'end')
    xs = x0 + split
    s.line(x0, yc, xs, yc)
    dot(s, xs, yc)
    s.line(xs, hp_y, xs, lp_y)
    e1 = branch(s, xs, hp_y, hp, drop)
    e2 = branch(s, xs, lp_y, lp, drop)
    end = max(e1, e2) + 30
    s.line(e1, hp_y, end, hp_y)
    s.line(e2, lp_y, end, lp_y)
    port(s, end, hp_y, hp_port)
    port(s, end, lp_y, lp_port)
    return end


def fig_7007_circuit():
    s = Svg(620, 270, 'V+U diplexer: circuit diagram')
    hp = [('s', 'Ct', 'C1', 96), ('p', 'L', 'L1'), ('s', 'Ct', 'C2', 110), ('p', 'L', 'L2'), ('s', 'Ct', 'C3', 96)]
    lp = [('s', 'L', 'L3', 96), ('p', 'Ct', 'C4'), ('s', 'L', 'L4', 110), ('p', 'Ct', 'C5'), ('s', 'L', 'L5', 96)]
    diplexer(s, 110, 140, hp, lp, '2m + 70cm', '70cm', '2m', hp_y=46, lp_y=176)
    s.text(310, 262, 'C1...C3 : 3-15 pF     C4, C5 : 4-40 pF', 11, 'middle', italic=True, fill=GREY)
    s.save('Form7007_Image1.svg')


def box_top_view(s, x, y, w, h, label=None):
    s.rect(x, y, w, h, '#000', 3, fill='#e6e6e6', rx=3)
    s.rect(x + 8, y + 8, w - 16, h - 16, '#555', 1, fill='#f7f7f7')
    if label:
        s.text(x + w / 2, y + h + 18, label, LS, 'middle', italic=True, fill=GREY)


def socket_side(s, x, y, text, side):
    """A coaxial socket on a wall of a box seen from above; side: 'l', 'r', 't', 'b'."""
    if side in ('l', 'r'):
        d = -1 if side == 'l' else 1
        s.rect(x if d > 0 else x - 22, y - 11, 22, 22, '#000', 1.4, fill='#cfcfcf')
        s.circle(x + d * 11, y, 5, '#000', 1.2, fill='#ffffff')
        if d > 0:
            s.text(x + 30, y + 4, text, 12, 'start', bold=True)
        else:
            s.text(x - 11, y - 18, text, 12, 'middle', bold=True)
    else:
        d = -1 if side == 't' else 1
        s.rect(x - 11, y if d > 0 else y - 22, 22, 22, '#000', 1.4, fill='#cfcfcf')
        s.circle(x, y + d * 11, 5, '#000', 1.2, fill='#ffffff')
        s.text(x, y + d * 36 + (4 if d > 0 else 0), text, 12, 'middle', bold=True)


def coil_top(s, x1, x2, y, turns, label, color='#8a4b0f'):
    """A small air-wound coil seen from above: loops along its axis."""
    n = max(1, int(turns))
    step = (x2 - x1) / (n + 1)
    s.line(x1, y, x1 + step / 2, y, color, 1.6)
    for i in range(n):
        cx = x1 + step * (i + 1)
        s.path(f'M{cx - step / 2:.1f},{y:.1f} C{cx - step / 2:.1f},{y - 14:.1f} {cx + step / 2:.1f},{y - 14:.1f} '
               f'{cx + step / 2:.1f},{y:.1f}', color, 1.6)
        s.path(f'M{cx - step / 2:.1f},{y:.1f} C{cx - step / 2:.1f},{y + 10:.1f} {cx + step / 2:.1f},{y + 10:.1f} '
               f'{cx + step / 2:.1f},{y:.1f}', color, 1, )
    s.line(x2 - step / 2, y, x2, y, color, 1.6)
    s.text((x1 + x2) / 2, y - 18, label, LS, 'middle', bold=True, fill=BLUE)


def trimmer_top(s, x, y, label):
    s.rect(x - 9, y - 9, 18, 18, '#000', 1.2, fill='#f2d37a', rx=2)
    s.circle(x, y, 5, '#000', 1, fill='#ffffff')
    s.line(x - 4, y, x + 4, y, '#000', 1.4)
    s.text(x, y + 24, label, LS, 'middle', bold=True, fill=BLUE)


def fig_7007_built():
    s = Svg(620, 360, 'V+U diplexer built in a metal box')
    x, y, w, h = 90, 50, 440, 260
    box_top_view(s, x, y, w, h, 'Μεταλλικο κουτι 8 x 4 x 2 cm, ανοικτο')
    socket_side(s, x, y + h / 2, '2m + 70cm', 'l')
    socket_side(s, x + w, y + 70, '70cm', 'r')
    socket_side(s, x + w, y + h - 70, '2m', 'r')
    xs = x + 60
    # Wiring: common socket to both branches, 70 cm branch above, 2 m below.
    s.line(x, y + h / 2, xs, y + h / 2, '#8a4b0f', 1.6)
    s.line(xs, y + 70, xs, y + h - 70, '#8a4b0f', 1.6)
    for k, xx in enumerate((xs + 40, xs + 170, xs + 300)):
        trimmer_top(s, xx, y + 70, f'C{k + 1}')
    s.line(xs, y + 70, xs + 31, y + 70, '#8a4b0f', 1.6)
    s.line(xs + 49, y + 70, xs + 161, y + 70, '#8a4b0f', 1.6)
    s.line(xs + 179, y + 70, xs + 291, y + 70, '#8a4b0f', 1.6)
    s.line(xs + 309, y + 70, x + w, y + 70, '#8a4b0f', 1.6)
    for k, xx in enumerate((xs + 105, xs + 235)):
        s.path(f'M{xx},{y + 70} c-10,8 10,14 0,22 c-10,8 10,14 0,22', '#8a4b0f', 1.6)
        s.line(xx, y + 114, xx, y + 124, '#8a4b0f', 1.6)
        ground(s, xx, y + 124, '#8a4b0f')
        s.text(xx + 10, y + 104, f'L{k + 1}', 11, 'start', bold=True, fill=BLUE)
    yb = y + h - 70
    coil_top(s, xs, xs + 90, yb, 3, 'L3')
    coil_top(s, xs + 130, xs + 230, yb, 4, 'L4')
    coil_top(s, xs + 270, xs + 360, yb, 3, 'L5')
    s.line(xs + 90, yb, xs + 130, yb, '#8a4b0f', 1.6)
    s.line(xs + 230, yb, xs + 270, yb, '#8a4b0f', 1.6)
    s.line(xs + 360, yb, x + w, yb, '#8a4b0f', 1.6)
    for k, xx in enumerate((xs + 110, xs + 250)):
        s.line(xx, yb, xx, yb + 22, '#8a4b0f', 1.6)
        trimmer_top(s, xx, yb + 32, f'C{k + 4}')
        ground(s, xx + 9, yb + 32, '#8a4b0f')
    s.text(310, 20, 'Η κατασκευη: τα υλικα στις θεσεις τους', 12, 'middle', italic=True, fill=GREY)
    s.save('Form7007_Image2.svg')


def antenna(s, x, y, text, h=60):
    """A vertical antenna on its feed point at (x, y)."""
    s.line(x, y, x, y - h, '#000', 1.6)
    s.poly([(x - 12, y - h), (x, y - h + 16), (x + 12, y - h)], '#000', 1.4)
    s.text(x, y - h - 8, text, 11, 'middle', bold=True)


def block(s, x, y, w, h, text, fill='#eef3ff', size=11):
    s.rect(x, y, w, h, '#000', 1.4, fill=fill, rx=4)
    lines = text.split('\n')
    for i, t in enumerate(lines):
        s.text(x + w / 2, y + h / 2 + 4 + (i - (len(lines) - 1) / 2) * 14, t, size, 'middle')


def cable(s, pts, color='#333333'):
    s.poly(pts, color, 3)
    s.poly(pts, '#ffffff', 1)


def fig_7007_uses():
    s = Svg(900, 440, 'Three ways of using diplexers')
    # a) one dual-band transceiver, two antennas
    s.text(150, 20, '1. Πομποδεκτης 144/432 σε δυο κεραιες', 12, 'middle', bold=True, fill=BLUE)
    antenna(s, 90, 150, '144 MHz')
    antenna(s, 210, 150, '432 MHz')
    block(s, 100, 190, 100, 40, 'Diplexer', '#fff4d6')
    cable(s, [(90, 150), (90, 200), (100, 200)])
    cable(s, [(210, 150), (210, 200), (200, 200)])
    cable(s, [(150, 230), (150, 330)])
    block(s, 80, 330, 140, 50, 'Πομποδεκτης\n144/432 MHz')
    # b) one dual-band antenna, two transceivers
    s.text(450, 20, '2. Κεραια 144/432 σε δυο πομποδεκτες', 12, 'middle', bold=True, fill=BLUE)
    antenna(s, 450, 110, 'Κεραια 144/432')
    cable(s, [(450, 110), (450, 190)])
    block(s, 400, 190, 100, 40, 'Diplexer', '#fff4d6')
    cable(s, [(420, 230), (390, 330)])
    cable(s, [(480, 230), (510, 330)])
    block(s, 330, 330, 110, 50, 'Πομποδεκτης\n144 MHz')
    block(s, 460, 330, 110, 50, 'Πομποδεκτης\n432 MHz')
    # c) two diplexers on one cable
    s.text(760, 20, '3. Δυο diplexer με ενα καλωδιο', 12, 'middle', bold=True, fill=BLUE)
    antenna(s, 700, 110, '144 MHz')
    antenna(s, 820, 110, '432 MHz')
    block(s, 710, 130, 100, 36, 'Diplexer', '#fff4d6')
    cable(s, [(700, 110), (700, 148), (710, 148)])
    cable(s, [(820, 110), (820, 148), (810, 148)])
    cable(s, [(760, 166), (760, 250)])
    s.text(768, 214, 'ενα καλωδιο', 10, 'start', italic=True, fill=GREY)
    block(s, 710, 250, 100, 36, 'Diplexer', '#fff4d6')
    cable(s, [(730, 286), (700, 330)])
    cable(s, [(790, 286), (820, 330)])
    block(s, 640, 330, 110, 50, 'Πομποδεκτης\n144 MHz')
    block(s, 770, 330, 110, 50, 'Πομποδεκτης\n432 MHz')
    s.line(300, 40, 300, 420, GREY, 1, '4,4')
    s.line(610, 40, 610, 420, GREY, 1, '4,4')
    s.save('Form7007_Image3.svg')


def yagi(s, x, y, length, elements, elem_h, text, color='#000'):
    """A Yagi seen from the side: boom from x to x+length at height y."""
    s.line(x, y, x + length, y, color, 2)
    for i in range(elements):
        xx = x + 8 + i * (length - 16) / max(1, elements - 1)
        hh = elem_h * (1.1 if i == 0 else (1.0 if i == 1 else 0.9))
        s.line(xx, y - hh / 2, xx, y + hh / 2, color, 1.6)
    s.text(x, y - elem_h / 2 - 8, text, 11, 'start', bold=True, fill=color)


def fig_7007_install():
    s = Svg(700, 440, 'Typical installation of a V+U diplexer')
    # House and ground.
    s.line(20, 420, 680, 420, '#000', 1.5)
    s.poly([(420, 420), (420, 300), (520, 240), (620, 300), (620, 420)], '#000', 1.6, fill='#f5efe2', close=True)
    block(s, 470, 360, 110, 44, 'Πομποδεκτης\n144/432 MHz')
    # Mast with the two Yagis and the diplexer at the top.
    s.line(250, 420, 250, 40, '#555', 4)
    yagi(s, 120, 70, 240, 10, 28, 'UHF  432 MHz', RED)
    yagi(s, 110, 150, 260, 6, 70, 'VHF  144 MHz', BLUE)
    block(s, 270, 186, 80, 30, 'Diplexer', '#fff4d6')
    cable(s, [(240, 70), (240, 86), (290, 86), (290, 186)])
    cable(s, [(240, 150), (240, 166), (320, 166), (320, 186)])
    cable(s, [(310, 216), (310, 260), (262, 260), (262, 400), (440, 400), (440, 382), (470, 382)])
    s.text(270, 330, 'ενα ομοαξονικο', 11, 'start', italic=True, fill=GREY)
    s.text(270, 344, 'καλωδιο', 11, 'start', italic=True, fill=GREY)
    s.save('Form7007_Image4.svg')


def fig_7006_circuit():
    s = Svg(700, 270, 'V+U diplexer with fixed parts: circuit diagram')
    hp = [('s', 'C', '8.2 pF', 96), ('p', 'L', 'L2'), ('s', 'C', '8.2 pF', 110), ('p', 'L', 'L2'),
          ('s', 'C', '8.2 pF', 96)]
    lp = [('s', 'L', 'L1', 96), ('p', 'C', '15 pF'), ('s', 'L', 'L1', 110), ('p', 'C', '15 pF'), ('s', 'L', 'L1', 96)]
    diplexer(s, 170, 140, hp, lp, 'Πομποδεκτης V + U', 'UHF 432 MHz', 'VHF 144 MHz', hp_y=46, lp_y=176)
    s.save('Form7006_Image1.svg')


def coil_side(s, x, y, turns, d_px, pitch_px, wire_px):
    """An air-wound coil seen from the side: the back of each turn thin and
    light, the front heavy, the leads out at the top."""
    for i in range(turns):
        xi = x + i * pitch_px
        s.line(xi + pitch_px / 2, y + d_px, xi + pitch_px, y, '#c49a6c', wire_px * 0.6)
    for i in range(turns):
        xi = x + i * pitch_px
        s.line(xi, y, xi + pitch_px / 2, y + d_px, '#8a4b0f', wire_px)
    end = x + turns * pitch_px
    s.line(x - 30, y, x, y, '#8a4b0f', wire_px)
    s.line(end, y, end + 30, y, '#8a4b0f', wire_px)
    return end


def fig_7006_coils():
    s = Svg(640, 260, 'Coils of the fixed V+U diplexer')
    # L1: 4 turns, 6 mm, 1 mm wire; L2: 3 turns, 3 mm, 0.6 mm wire (12 px per mm).
    mm = 12
    for x, turns, d, wire, name in ((90, 4, 6, 1.0, 'L1'), (410, 3, 3, 0.6, 'L2')):
        y = 80
        coil_side(s, x, y, turns, d * mm, 2.2 * wire * mm, wire * 5)
        dim_v(s, x - 40, y, y + d * mm, f'{d} mm', left=True)
        s.text(x, 40, f'{name} : {turns} σπειρες', 13, 'start', bold=True, fill=BLUE)
        s.text(x - 70, y + d * mm + 40, f'εσωτερικη διαμετρος {d} mm', 11, 'start')
        s.text(x - 70, y + d * mm + 56, f'συρμα εμαγιε {wire:g} mm', 11, 'start')
    s.text(320, 245, 'Πηνια αερος, τυλιγμενα σε τρυπανι της διαμετρου τους και μετα αφαιρειται',
           11, 'middle', italic=True, fill=GREY)
    s.save('Form7006_Image2.svg')


def fig_7006_box(view):
    s = Svg(470, 320, 'Protective box of the diplexer, ' + ('open, from above' if view == 0 else 'from the side'))
    if view == 0:
        box_top_view(s, 60, 40, 340, 220, 'Το κουτι ανοικτο, απο πανω')
        pcb(s, 80, 60, 1.0, parts=True)
        cable(s, [(80, 150), (20, 150)])
        cable(s, [(380, 112), (450, 112)])
        cable(s, [(380, 208), (450, 208)])
        s.text(20, 140, 'VHF+UHF', 11, 'start', bold=True)
        s.text(450, 102, 'UHF', 11, 'end', bold=True)
        s.text(450, 230, 'VHF', 11, 'end', bold=True)
    else:
        s.poly([(70, 230), (400, 230), (400, 150), (70, 150)], '#000', 2, fill='#e6e6e6', close=True)
        s.poly([(70, 150), (120, 60), (450, 60), (400, 150)], '#000', 1.4, fill='#f4f4f4', close=True)
        s.text(260, 110, 'καπακι', 11, 'middle', italic=True, fill=GREY)
        for x, t in ((140, 'VHF'), (235, 'VHF+UHF'), (330, 'UHF')):
            cable(s, [(x, 230), (x, 290)])
            s.text(x, 306, t, 11, 'middle', bold=True)
        s.text(235, 200, 'Diplexer', 12, 'middle', bold=True)
    s.save('Form7006_Image3.svg' if view == 0 else 'Form7006_Image7.svg')


# Copper of the 60 × 40 mm board at 5 px per mm: ground strips at the top
# and bottom, a spine from the common pad, the 8.2 pF row above (UHF) with
# L2 to the top strip, the L1 row below (VHF) with 15 pF to the bottom strip.
PCB_PADS = [(0, 0, 300, 22), (0, 178, 300, 22),                      # ground
            (10, 42, 20, 118), (10, 42, 62, 22), (10, 138, 46, 22),  # spine
            (96, 42, 52, 22), (172, 42, 52, 22), (248, 42, 52, 22),   # UHF row
            (90, 138, 50, 22), (170, 138, 50, 22), (250, 138, 50, 22)]  # VHF row


def pcb(s, x, y, k, parts):
    """The board, copper only or with the parts placed; k scales it."""
    s.rect(x, y, 300 * k, 200 * k, '#000', 1.2, fill='#eef5e6')
    fill = '#e7c3a3' if parts else COPPER
    for px, py, w, h in PCB_PADS:
        s.rect(x + px * k, y + py * k, w * k, h * k, fill, 0.8, fill=fill)
    if not parts:
        return
    P = lambda px, py: (x + px * k, y + py * k)
    for cx in (84, 160, 236):                       # 8.2 pF across the UHF gaps
        a, b = P(cx - 10, 47)
        s.rect(a, b, 20 * k, 12 * k, '#000', 1, fill='#f2d37a')
        s.text(a + 10 * k, b - 3, '8.2p', 9, 'middle')
    for cx in (122, 198):                           # L2 to the top ground
        a, b = P(cx, 42)
        s.path(f'M{a:.1f},{b:.1f} c-6,-3 6,-6 0,-9 c-6,-3 6,-6 0,-9', '#8a4b0f', 1.6)
        s.text(a + 6, b - 8, 'L2', 9, 'start', bold=True)
    for x1, x2 in ((56, 90), (140, 170), (220, 250)):  # L1 across the VHF gaps
        a, b = P(x1, 149)
        w = (x2 - x1) * k / 4
        s.path(f'M{a:.1f},{b:.1f} ' + ' '.join(f'c{w / 3:.1f},-9 {w * 2 / 3:.1f},-9 {w:.1f},0' for _ in range(4)),
               '#8a4b0f', 1.6)
        s.text(a + 2 * w, b + 17, 'L1', 9, 'middle', bold=True)
    for cx in (115, 195):                           # 15 pF to the bottom ground
        a, b = P(cx - 5, 156)
        s.rect(a, b, 10 * k, 26 * k, '#000', 1, fill='#f2d37a')
        s.text(a + 12 * k, b + 22 * k, '15p', 9, 'start')


def fig_7006_pcb():
    s = Svg(860, 340, 'Printed circuit board of the fixed V+U diplexer')
    for x0, title in ((30, 'Πλευρα χαλκου'), (420, 'Τοποθετηση εξαρτηματων')):
        s.text(x0 + 150, 34, title, 12, 'middle', bold=True, fill=BLUE)
    pcb(s, 30, 50, 1.0, parts=False)
    x0, y0 = 420, 50
    pcb(s, x0, y0, 1.0, parts=True)
    cable(s, [(x0 + 10, y0 + 100), (x0 - 40, y0 + 100), (x0 - 40, y0 + 250), (x0 - 10, y0 + 250)])
    s.text(x0, y0 + 254, 'κοινη θυρα 145/432 MHz', 11, 'start', bold=True)
    cable(s, [(x0 + 300, y0 + 53), (x0 + 340, y0 + 53)])
    s.text(x0 + 346, y0 + 48, 'κεραια', 11, 'start')
    s.text(x0 + 346, y0 + 62, '432 MHz', 11, 'start', bold=True)
    cable(s, [(x0 + 300, y0 + 149), (x0 + 340, y0 + 149)])
    s.text(x0 + 346, y0 + 144, 'κεραια', 11, 'start')
    s.text(x0 + 346, y0 + 158, '145 MHz', 11, 'start', bold=True)
    s.save('Form7006_Image5.svg')


def coax_line(s, x1, x2, y, label):
    """A transmission-line section: the braid as a tube around the centre."""
    s.rect(x1, y - 7, x2 - x1, 14, '#000', 1.2, fill='#e8e8e8')
    s.line(x1 - 12, y, x2 + 12, y, '#000', 1.3)
    s.text((x1 + x2) / 2, y - 12, label, LS, 'middle', fill=BLUE)


def fig_7008():
    s = Svg(900, 560, 'Diplexer for 145 and 434 MHz made of RG316 quarter-wave lines')
    s.text(450, 20, 'Κατασκευη (μπροστινη οψη)', 12, 'middle', bold=True, fill=BLUE)
    mm = 4
    x0, y0, W, H = 140, 50, 150 * mm, 50 * mm
    s.rect(x0, y0, W, H, '#000', 2.4, fill='#f0f0f0')
    ys = y0 + H - 30 * mm
    yl = ys + 44
    xs = {20: None, 75: None, 130: None}
    for xmm, kind, t in ((20, 'BNC', '145 MHz'), (75, 'N', '145/434'), (130, 'BNC', '434 MHz')):
        cx = x0 + xmm * mm
        xs[xmm] = cx
        s.line(cx, ys, cx, yl, '#555', 2)
        s.circle(cx, ys, 13 if kind == 'N' else 10, '#000', 1.6, fill='#cfcfcf')
        s.circle(cx, ys, 4, '#000', 1, fill='#ffffff')
        s.text(cx, y0 - 8, f'{kind} {t}', 11, 'middle', bold=True)
    # The two RG316 lines, wound: 2 turns towards the 145 MHz socket, 4 towards 434 MHz.
    s.line(xs[20], yl, xs[130], yl, '#555', 2)
    for k in range(2):
        cx = x0 + (38 + k * 19) * mm
        s.path(f'M{cx - 30},{yl} a30,22 0 1 1 60,0 a30,22 0 1 1 -60,0', '#555', 2)
    for k in range(4):
        cx = x0 + (91 + k * 9.5) * mm
        s.path(f'M{cx - 22},{yl} a22,22 0 1 1 44,0 a22,22 0 1 1 -44,0', '#555', 2)
    s.text(x0 + 42 * mm, y0 + H - 12, 'λ/4 στα 434 MHz: 120 mm RG316, 2 σπειρες', 10, 'middle', fill=GREY)
    s.text(x0 + 108 * mm, y0 + H - 12, 'λ/4 στα 145 MHz: 359 mm RG316, 4 σπειρες', 10, 'middle', fill=GREY)
    # Dimensions along the box and in height.
    yd = y0 + H + 22
    prev = 0
    for xmm in (20, 75, 130):
        dim_h(s, x0 + prev * mm, x0 + xmm * mm, yd, f'{xmm - prev} mm', above=False)
        prev = xmm
    for xmm in (0, 20, 75, 130):
        s.line(x0 + xmm * mm, y0 + H + 2, x0 + xmm * mm, yd + 4, BLUE, 0.8)
    s.line(xs[130] + 10, ys, x0 + W + 30, ys, BLUE, 0.8, '3,3')
    s.line(x0 + W, y0, x0 + W + 90, y0, BLUE, 0.8)
    s.line(x0 + W, y0 + H, x0 + W + 90, y0 + H, BLUE, 0.8)
    dim_v(s, x0 + W + 24, ys, y0 + H, '30 mm')
    dim_v(s, x0 + W + 84, y0, y0 + H, '50 mm')
    s.text(x0 + W / 2, yd + 34, 'Μηκος κουτιου 150 mm', 11, 'middle', italic=True, fill=GREY)
    # The circuit.
    s.text(450, 350, 'Ηλεκτρικο διαγραμμα', 12, 'middle', bold=True, fill=BLUE)
    yc = 420
    port(s, 450, yc - 40, 'N  145/434 MHz', 'start')
    s.line(450, yc - 37, 450, yc)
    dot(s, 450, yc)
    coax_line(s, 290, 420, yc, 'λ/4 στα 434 MHz')
    coax_line(s, 480, 610, yc, 'λ/4 στα 145 MHz')
    s.line(240, yc, 660, yc)
    # At each single-band socket a series circuit to ground tuned to the other band.
    for xn, lab_l, lab_c, tune, pt, left in ((240, '67 nH (4 σπ., 5 mm)', 'τριμερ', 'συντονισμος στα 434 MHz',
                                               'BNC 145 MHz', True),
                                              (660, '200 nH (7 σπ., 8 mm)', '12 pF', 'συντονισμος στα 145 MHz',
                                               'BNC 434 MHz', False)):
        dot(s, xn, yc)
        ind_v(s, xn, yc, yc + 46, lab_l, left=left)
        cap_v(s, xn, yc + 46, yc + 96, None)
        trimmer_arrow(s, xn, yc + 71, 11)
        s.text(xn + (-24 if left else 24), yc + 75, lab_c, LS, 'end' if left else 'start')
        ground(s, xn, yc + 96)
        s.text(xn + (-14 if left else 14), yc + 120, tune, 10, 'end' if left else 'start', italic=True, fill=GREY)
        xe = xn - 60 if left else xn + 60
        s.line(xn, yc, xe, yc)
        port(s, xe, yc, pt, 'end' if left else 'start')
    s.save('Form7008_Image1.svg')


# ---- sixteen published-style 2 m / 70 cm diplexers ------------------------------------
# Normalised low-pass prototypes (g values): Butterworth and 0.1 dB Chebyshev.
PROTOTYPES = {
    ('B', 2): [1.4142, 1.4142],
    ('B', 3): [1.0, 2.0, 1.0],
    ('B', 4): [0.7654, 1.8478, 1.8478, 0.7654],
    ('B', 5): [0.618, 1.618, 2.0, 1.618, 0.618],
    ('T', 3): [1.0316, 1.1474, 1.0316],
    ('T', 5): [1.1468, 1.3712, 1.975, 1.3712, 1.1468],
}


def nice(v, unit):
    return (f'{v:.1f}' if v < 10 else f'{v:.0f}') + unit


def diplexer_values(kind, n, fc, R=50.0):
    """T-type branches that start with a series element at the common port:
    low-pass L-C-L..., high-pass C-L-C... (values in nH and pF)."""
    w = 2 * math.pi * fc * 1e6
    lp, hp = [], []
    for i, g in enumerate(PROTOTYPES[(kind, n)]):
        if i % 2 == 0:
            lp.append(('s', 'L', nice(g * R / w * 1e9, 'n'), 50))
            hp.append(('s', 'C', nice(1 / (g * w * R) * 1e12, 'p'), 50))
        else:
            lp.append(('p', 'C', nice(g / (w * R) * 1e12, 'p')))
            hp.append(('p', 'L', nice(R / (g * w) * 1e9, 'n')))
    return hp, lp


def trap(f, C_pF):
    """A series-resonant trap to ground at f with the given capacitance."""
    w = 2 * math.pi * f * 1e6
    L = 1 / (w * w * C_pF * 1e-12) * 1e9
    return ('p', 'L+C', [nice(L, 'n'), nice(C_pF, 'p')])


def fig_7009():
    global LS
    s = Svg(1000, 600, 'Sixteen 2 m / 70 cm diplexer circuits with their values')
    designs = [('B', 3, 200), ('B', 3, 250), ('B', 3, 288), ('B', 5, 250),
               ('T', 3, 250), ('T', 5, 270), ('B', 2, 250), ('B', 4, 260),
               ('B', 3, 230), ('B', 5, 288), ('T', 3, 288), ('B', 4, 230),
               ('B', 3, 270), ('T', 5, 250), ('B', 2, 288), ('B', 5, 220)]
    LS = 13
    scale = 250 / 330
    for k, (kind, n, fc) in enumerate(designs):
        cx, cy = (k % 4) * 250, (k // 4) * 150
        s.rect(cx + 2, cy + 2, 246, 146, '#999999', 0.8, rx=4)
        s.group(f'translate({cx},{cy}) scale({scale:.4f})')
        hp, lp = diplexer_values(kind, n, fc)
        if k in (12, 13):
            # Two of the designs add a trap for the other band at each single-band port.
            hp += [('s', 'W', '', 30), trap(145, 22 if k == 12 else 15)]
            lp += [('s', 'W', '', 30), trap(435, 2.2 if k == 12 else 3.3)]
        s.text(10, 22, f'{k + 1}.', 14, 'start', bold=True, fill=BLUE)
        name = 'Butterworth' if kind == 'B' else 'Chebyshev 0.1 db'
        s.text(320, 22, f'{name}, n={n}, fc={fc} MHz', 12, 'end', italic=True, fill=GREY)
        diplexer(s, 52, 108, hp, lp, 'ANT', '70cm', '2m', hp_y=52, lp_y=130, split=14, drop=44)
        s.end_group()
    LS = 11
    s.save('Form7009_Image1.svg')



def fig_7009a_response():
    s = Svg(440, 300, 'Measured response of a 2 m / 70 cm diplexer')
    x0, y0, W, H = 50, 30, 360, 220
    fx = lambda f: x0 + (f - 100) / 400 * W
    fy = lambda db: y0 + (-db) / 80 * H
    s.rect(x0, y0, W, H, '#000', 1.2)
    for db in range(10, 80, 10):
        s.line(x0, fy(-db), x0 + W, fy(-db), '#cccccc', 0.8)
    for db in range(0, 90, 20):
        s.text(x0 - 6, fy(-db) + 4, f'{-db}' if db else '0', 10, 'end')
    for f in range(100, 501, 100):
        s.line(fx(f), y0 + H, fx(f), y0 + H + 5, '#000', 1)
        s.text(fx(f), y0 + H + 18, str(f), 10, 'middle')
    s.text(x0 + W, y0 + H + 34, 'MHz', 10, 'end')
    s.text(x0 - 6, y0 - 10, 'db', 10, 'end')

    def resp(f, low):
        r = (f / 288.0) if low else (288.0 / f)
        return max(-80.0, -10 * math.log10(1 + r ** 24) - 0.3)
    for low, col, text, ft in ((True, RED, 'VHF', 150), (False, BLUE, 'UHF', 430)):
        pts = [(fx(f), fy(resp(f, low))) for f in range(100, 501, 4)]
        s.poly(pts, col, 2)
        s.text(fx(ft), fy(0) + 16, text, 12, 'middle', bold=True, fill=col)
    s.line(fx(288), y0, fx(288), y0 + H, '#000', 1, '4,3')
    s.text(fx(288), y0 + H - 8, '288 MHz', 10, 'middle', bold=True)
    s.save('Form7009a_Image1.svg')


def fig_7009a_trimmers():
    s = Svg(520, 300, 'Diplexer with trimmers')
    hp = [('s', 'Ct', 'C1', 90), ('p', 'L', 'L4'), ('s', 'Ct', 'C2', 100), ('p', 'L', 'L5'), ('s', 'Ct', 'C3', 90)]
    lp = [('s', 'L', 'L1', 90), ('p', 'Ct', 'C4'), ('s', 'L', 'L2', 100), ('p', 'Ct', 'C5'), ('s', 'L', 'L3', 90)]
    diplexer(s, 50, 130, hp, lp, 'ANT', '70cm', '2m', hp_y=40, lp_y=170)
    s.text(20, 270, 'L1...L3 : 4.5 σπειρες σε 6.5 mm', 11, 'start', fill=BLUE)
    s.text(20, 288, 'L4, L5 : 1.5 σπειρες σε 4 mm', 11, 'start', fill=BLUE)
    s.save('Form7009a_Image2.svg')


def fig_7009a_fixed():
    s = Svg(520, 260, 'Diplexer for 144-146 / 430-440 MHz')
    hp = [('s', 'C', '22 pF', 90), ('p', 'L', '13.8 nH'), ('s', 'C', '22 pF', 100)]
    lp = [('s', 'L', '13.8 nH', 90), ('p', 'C', '22 pF'), ('s', 'L', '13.8 nH', 100)]
    diplexer(s, 50, 120, hp, lp, 'ANT', '430-440 MHz', '144-146 MHz', hp_y=40, lp_y=160)
    s.save('Form7009a_Image3.svg')


def main():
    os.makedirs(OUT, exist_ok=True)
    fig_7000()
    fig_7001()
    fig_7002(False)
    fig_7002(True)
    fig_7003()
    fig_7004()
    fig_7005()
    fig_7006_circuit()
    fig_7006_coils()
    fig_7006_box(0)
    fig_7006_box(1)
    fig_7006_pcb()
    fig_7007_circuit()
    fig_7007_built()
    fig_7007_uses()
    fig_7007_install()
    fig_7008()
    fig_7009()
    fig_7009a_response()
    fig_7009a_trimmers()
    fig_7009a_fixed()


if __name__ == '__main__':
    main()
