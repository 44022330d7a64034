#!/usr/bin/env node
// Draws the azimuthal equidistant map centred on Athens (Form35_Image1.svg):
// the whole world out to the antipode at the rim, north up, with distance
// rings and bearing lines, so that the beam heading and the great-circle
// distance from Athens to any place can be read off the map.
//
// Coastlines: the land polygons of Natural Earth (public domain), in the
// TopoJSON form of the npm package world-atlas. Run by hand, not in the
// build; the SVG it writes is committed:
//
//     cd /tmp && npm pack world-atlas && tar xzf world-atlas-*.tgz
//     node tools/make_azimuthal_map.js /tmp/package/land-50m.json
//
// The script checks its own projection before it writes anything: the
// great-circle distance and initial bearing of a few cities from Athens,
// computed by the map's formulas, against independent ones (haversine
// distance, bearing by vectors), against the figures of distance tables,
// and read back from the picture's coordinates.
'use strict';

const fs = require('fs');
const path = require('path');
const assert = require('assert');

// ---- the map's geometry -------------------------------------------------
const SIZE = 680;                 // the square picture, pixels
const CX = SIZE / 2, CY = SIZE / 2;
const RIM = 300;                  // radius of the antipode circle, pixels
const EARTH_KM = 6371.0;          // mean radius (IUGG)
const HALF_ROUND_KM = Math.PI * EARTH_KM;   // Athens to its antipode, 20015 km
const ATHENS = { lat: 37.98, lon: 23.73 };
const RING_KM = 2500;
const FONT = 'DejaVu Sans, Liberation Sans, Arial, sans-serif';

const rad = (d) => (d * Math.PI) / 180;
const deg = (r) => (r * 180) / Math.PI;

// Angular distance c (radians) and initial great-circle bearing (degrees
// from true north, clockwise) from the centre to a point: the two polar
// coordinates of the azimuthal equidistant projection.
function polar(lat, lon, from = ATHENS) {
    const p0 = rad(from.lat), p = rad(lat), dl = rad(lon - from.lon);
    const cosc = Math.sin(p0) * Math.sin(p) + Math.cos(p0) * Math.cos(p) * Math.cos(dl);
    const c = Math.acos(Math.max(-1, Math.min(1, cosc)));
    const y = Math.sin(dl) * Math.cos(p);
    const x = Math.cos(p0) * Math.sin(p) - Math.sin(p0) * Math.cos(p) * Math.cos(dl);
    let b = deg(Math.atan2(y, x));
    if (b < 0) b += 360;
    return { c, bearing: b };
}

// Picture coordinates of a bearing (degrees) and angular distance (radians).
function toXY(bearing, c) {
    const r = (RIM * c) / Math.PI;
    return [CX + r * Math.sin(rad(bearing)), CY - r * Math.cos(rad(bearing))];
}

function project(lat, lon) {
    const { c, bearing } = polar(lat, lon);
    return toXY(bearing, c);
}

const kmToPx = (km) => (RIM * km) / HALF_ROUND_KM;

// ---- the self-check -----------------------------------------------------
// Haversine distance: a different formula from the spherical law of cosines
// the projection uses.
function haversineKm(a, b) {
    const dp = rad(b.lat - a.lat), dl = rad(b.lon - a.lon);
    const h = Math.sin(dp / 2) ** 2 + Math.cos(rad(a.lat)) * Math.cos(rad(b.lat)) * Math.sin(dl / 2) ** 2;
    return 2 * EARTH_KM * Math.asin(Math.sqrt(h));
}

// The initial bearing by vectors: the direction of the great circle at `a`
// is the part of the unit vector of `b` square to that of `a`, resolved on
// the local north and east unit vectors.
function vectorBearing(a, b) {
    const unit = (q) => [Math.cos(rad(q.lat)) * Math.cos(rad(q.lon)), Math.cos(rad(q.lat)) * Math.sin(rad(q.lon)), Math.sin(rad(q.lat))];
    const dot = (u, v) => u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    const ua = unit(a), ub = unit(b), k = dot(ua, ub);
    const t = ub.map((v, i) => v - k * ua[i]);
    const east = [-Math.sin(rad(a.lon)), Math.cos(rad(a.lon)), 0];
    const north = [-Math.sin(rad(a.lat)) * Math.cos(rad(a.lon)), -Math.sin(rad(a.lat)) * Math.sin(rad(a.lon)), Math.cos(rad(a.lat))];
    const b0 = deg(Math.atan2(dot(t, east), dot(t, north)));
    return b0 < 0 ? b0 + 360 : b0;
}

// Reads a picture position back to bearing and distance.
function unproject(x, y) {
    const dx = x - CX, dy = CY - y;
    let b = deg(Math.atan2(dx, dy));
    if (b < 0) b += 360;
    return { bearing: b, km: (Math.hypot(dx, dy) / RIM) * HALF_ROUND_KM };
}

// Cities marked on the map, with their Greek names. `km` and `bearing`,
// where given, are the rounded great-circle figures from Athens found in
// distance tables (New York about 7,930 km, Tokyo about 9,500 km).
const CITIES = [
    { name: 'Νέα Υόρκη', lat: 40.71, lon: -74.01, km: 7930, bearing: 307.5, anchor: 'start', dx: 5, dy: 4 },
    { name: 'Τόκιο', lat: 35.68, lon: 139.69, km: 9500, bearing: 47, anchor: 'start', dx: 5, dy: 4 },
    { name: 'Σίδνεϊ', lat: -33.87, lon: 151.21, anchor: 'end', dx: -5, dy: 4 },
    { name: 'Ρίο', lat: -22.91, lon: -43.17, anchor: 'end', dx: -5, dy: 4 },
    { name: 'Κέιπ Τάουν', lat: -33.92, lon: 18.42, anchor: 'start', dx: 5, dy: 4 },
];

function selfCheck() {
    for (const city of CITIES) {
        const { c, bearing } = polar(city.lat, city.lon);
        const km = c * EARTH_KM;
        const msg = `${city.name}: ${km.toFixed(0)} km at ${bearing.toFixed(1)} deg`;
        // Two formulas for the distance, two for the bearing, agree.
        assert.ok(Math.abs(km - haversineKm(ATHENS, city)) < 0.5, msg);
        assert.ok(Math.abs(bearing - vectorBearing(ATHENS, city)) < 1e-6, msg);
        if (city.km) {
            assert.ok(Math.abs(km - city.km) < 60, msg);
            assert.ok(Math.abs(bearing - city.bearing) < 1, msg);
        }
        // Read back from the picture.
        const [x, y] = project(city.lat, city.lon);
        const back = unproject(x, y);
        assert.ok(Math.abs(back.km - km) < 1e-6 && Math.abs(back.bearing - bearing) < 1e-9, msg);
        console.log('  ok ' + msg);
    }
    // Due north is straight up, due east to the right; the antipode lies on
    // the rim.
    const [nx, ny] = project(60, ATHENS.lon);
    assert.ok(Math.abs(nx - CX) < 1e-9 && ny < CY);
    assert.ok(Math.abs(polar(ATHENS.lat, ATHENS.lon + 1).bearing - 90) < 1);
    assert.ok(Math.abs(polar(-ATHENS.lat, ATHENS.lon - 180).c - Math.PI) < 1e-6);
}

// ---- TopoJSON ------------------------------------------------------------
// Arcs are quantized and delta-encoded; a negative index ~i is arc i
// reversed; consecutive arcs of a ring share their joining point.
function decodeRings(topo) {
    const [sx, sy] = topo.transform.scale, [tx, ty] = topo.transform.translate;
    const arcs = topo.arcs.map((arc) => {
        let x = 0, y = 0;
        return arc.map(([dx, dy]) => {
            x += dx;
            y += dy;
            return [x * sx + tx, y * sy + ty];
        });
    });
    const ring = (indices) => {
        const pts = [];
        for (const i of indices) {
            const a = i >= 0 ? arcs[i] : arcs[~i].slice().reverse();
            pts.push(...(pts.length ? a.slice(1) : a));
        }
        return pts;
    };
    const polygons = [];
    const walk = (g) => {
        if (g.type === 'GeometryCollection') g.geometries.forEach(walk);
        else if (g.type === 'Polygon') polygons.push(g.arcs.map(ring));
        else if (g.type === 'MultiPolygon') g.arcs.forEach((p) => polygons.push(p.map(ring)));
    };
    walk(topo.objects.land);
    return polygons;
}

// ---- drawing -------------------------------------------------------------
// Edges are short steps in longitude and latitude; cut the longer ones
// before projecting, since far from Athens a degree spans many pixels. A
// step always goes the short way round: polygons cut at the 180th meridian
// join there by a step from +180 to -180, which is no step at all.
function projectRing(pts) {
    const out = [];
    for (let i = 0; i < pts.length; ++i) {
        const [lon, lat] = pts[i];
        if (i > 0) {
            const [plon, plat] = pts[i - 1];
            const dlon = ((lon - plon + 540) % 360) - 180;
            const steps = Math.ceil(Math.max(Math.abs(dlon), Math.abs(lat - plat)) / 0.25);
            for (let k = 1; k < steps; ++k)
                out.push(project(plat + ((lat - plat) * k) / steps, plon + (dlon * k) / steps));
        }
        out.push(project(lat, lon));
    }
    return out;
}

// Douglas-Peucker in picture pixels.
function simplify(pts, tol) {
    if (pts.length < 4) return pts;
    const keep = new Uint8Array(pts.length);
    keep[0] = keep[pts.length - 1] = 1;
    const stack = [[0, pts.length - 1]];
    while (stack.length) {
        const [a, b] = stack.pop();
        const [ax, ay] = pts[a], [bx, by] = pts[b];
        const len = Math.hypot(bx - ax, by - ay);
        let worst = -1, at = -1;
        for (let i = a + 1; i < b; ++i) {
            const [px, py] = pts[i];
            const d = len > 0 ? Math.abs((bx - ax) * (ay - py) - (ax - px) * (by - ay)) / len : Math.hypot(px - ax, py - ay);
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        if (worst > tol) {
            keep[at] = 1;
            stack.push([a, at], [at, b]);
        }
    }
    return pts.filter((_, i) => keep[i]);
}

function area(pts) {
    let s = 0;
    for (let i = 0, j = pts.length - 1; i < pts.length; j = i++) s += (pts[j][0] + pts[i][0]) * (pts[j][1] - pts[i][1]);
    return Math.abs(s / 2);
}

const n1 = (v) => (Math.round(v * 10) / 10).toString();

function pathData(rings) {
    let d = '';
    for (const r of rings) {
        let prev = null;
        r.forEach(([x, y], i) => {
            const p = [Math.round(x * 10), Math.round(y * 10)];
            if (i === 0) d += `M${p[0] / 10} ${p[1] / 10}`;
            else if (p[0] !== prev[0] || p[1] !== prev[1]) d += `l${(p[0] - prev[0]) / 10} ${(p[1] - prev[1]) / 10}`;
            prev = p;
        });
        d += 'z';
    }
    return d.replace(/ -/g, '-');
}

function esc(t) {
    return t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function text(x, y, s, attrs = '') {
    return `<text x="${n1(x)}" y="${n1(y)}"${attrs ? ' ' + attrs : ''}>${esc(s)}</text>`;
}

function build(topo) {
    const out = [];
    out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}" font-family="${FONT}">`);
    out.push(`<rect width="${SIZE}" height="${SIZE}" fill="#ffffff"/>`);
    // The sea: the disc out to the antipode.
    out.push(`<circle cx="${CX}" cy="${CY}" r="${RIM}" fill="#e4f0fa"/>`);

    // Land.
    const rings = [];
    for (const polygon of decodeRings(topo)) {
        for (const r of polygon) {
            const p = simplify(projectRing(r), 0.3);
            if (p.length >= 4 && area(p) >= 0.6) rings.push(p);
        }
    }
    out.push(`<path fill="#f4ecc8" fill-rule="evenodd" stroke="#7a6a3a" stroke-width="0.5" stroke-linejoin="round" d="${pathData(rings)}"/>`);

    // Distance rings every 2500 km, the rim being the antipode.
    out.push('<g fill="none" stroke="#c03030" stroke-width="0.7" stroke-dasharray="4 3">');
    for (let km = RING_KM; km < 20000; km += RING_KM) out.push(`<circle cx="${CX}" cy="${CY}" r="${n1(kmToPx(km))}"/>`);
    out.push('</g>');

    // Bearing lines every 30 degrees from Athens to the rim.
    out.push('<g stroke="#1f3f9f" stroke-width="0.6">');
    for (let b = 0; b < 360; b += 30) {
        const [x, y] = toXY(b, Math.PI);
        out.push(`<line x1="${CX}" y1="${CY}" x2="${n1(x)}" y2="${n1(y)}"/>`);
    }
    out.push('</g>');
    out.push(`<circle cx="${CX}" cy="${CY}" r="${RIM}" fill="none" stroke="#000000" stroke-width="1.4"/>`);

    // The compass ring outside the rim: ticks every 2 and 10 degrees, the
    // headings every 10 degrees, the 30-degree ones bold.
    out.push('<g stroke="#000000">');
    for (let b = 0; b < 360; b += 2) {
        const len = b % 30 === 0 ? 11 : b % 10 === 0 ? 8 : 4;
        const [x1, y1] = toXY(b, Math.PI);
        const [x2, y2] = toXY(b, (Math.PI * (RIM + len)) / RIM);
        out.push(`<line x1="${n1(x1)}" y1="${n1(y1)}" x2="${n1(x2)}" y2="${n1(y2)}" stroke-width="${b % 10 === 0 ? 1 : 0.6}"/>`);
    }
    out.push('</g>');
    out.push('<g text-anchor="middle" fill="#000000">');
    for (let b = 0; b < 360; b += 10) {
        const major = b % 30 === 0;
        const [x, y] = toXY(b, (Math.PI * (RIM + 22)) / RIM);
        out.push(text(x, y + 4, `${b}°`, major ? 'font-size="12" font-weight="bold"' : 'font-size="9.5"'));
    }
    out.push('</g>');

    // Ring labels in km along the 15-degree heading, between two bearing
    // lines, on a pale ground so that they stay legible over land.
    out.push('<g font-size="9" text-anchor="middle" fill="#a01818">');
    for (let km = RING_KM; km < 20000; km += RING_KM) {
        const [x, y] = toXY(15, (Math.PI * kmToPx(km)) / RIM);
        const s = km === RING_KM ? `${km} km` : `${km}`;
        const w = s.length * 5.6 + 4;
        out.push(`<rect x="${n1(x - w / 2)}" y="${n1(y - 6)}" width="${n1(w)}" height="11" fill="#ffffff" fill-opacity="0.8"/>`);
        out.push(text(x, y + 3.2, s));
    }
    out.push('</g>');

    // Continents.
    const continents = [
        ['ΕΥΡΩΠΗ', 49, 4], ['ΑΣΙΑ', 52, 95], ['ΑΦΡΙΚΗ', 5, 22], ['Β. ΑΜΕΡΙΚΗ', 48, -100],
        ['Ν. ΑΜΕΡΙΚΗ', -10, -58], ['ΑΥΣΤΡΑΛΙΑ', -25, 134], ['ΑΝΤΑΡΚΤΙΚΗ', -80, 60],
    ];
    out.push('<g font-size="10.5" font-weight="bold" text-anchor="middle" fill="#5a4a1a">');
    for (const [name, lat, lon] of continents) {
        const [x, y] = project(lat, lon);
        out.push(text(x, y + 4, name));
    }
    out.push('</g>');

    // Cities and Athens.
    out.push('<g font-size="9" fill="#000000">');
    for (const c of CITIES) {
        const [x, y] = project(c.lat, c.lon);
        out.push(`<circle cx="${n1(x)}" cy="${n1(y)}" r="2" fill="#000000"/>`);
        out.push(text(x + c.dx, y + c.dy, c.name, `text-anchor="${c.anchor}"`));
    }
    out.push('</g>');
    out.push(`<circle cx="${CX}" cy="${CY}" r="3.2" fill="#d01010" stroke="#ffffff" stroke-width="0.8"/>`);
    out.push(text(CX + 5, CY + 12, 'ΑΘΗΝΑ', 'font-size="10" font-weight="bold" fill="#d01010"'));

    // Corner notes.
    out.push('<g font-size="10" fill="#000000">');
    out.push(text(6, 14, 'Αζιμουθιακή ισαπέχουσα προβολή', 'font-weight="bold"'));
    out.push(text(6, 27, 'Κέντρο: Αθήνα 37.98° Β, 23.73° Α'));
    out.push(text(SIZE - 6, 14, 'Βορράς επάνω', 'text-anchor="end"'));
    out.push(text(6, SIZE - 30, 'Κύκλοι απόστασης ανά 2500 km'));
    out.push(text(6, SIZE - 17, 'Γωνίες: κατεύθυνση κεραίας από'));
    out.push(text(6, SIZE - 5, 'τον Βορρά, δεξιόστροφα (μεγ. κύκλος)'));
    out.push(text(SIZE - 6, SIZE - 17, 'Περιφέρεια: αντίποδες της Αθήνας', 'text-anchor="end"'));
    out.push(text(SIZE - 6, SIZE - 5, '(20015 km)', 'text-anchor="end"'));
    out.push('</g>');
    out.push('</svg>');
    return out.join('\n') + '\n';
}

function main() {
    const src = process.argv[2];
    if (!src) {
        console.error('usage: node tools/make_azimuthal_map.js path/to/world-atlas/land-50m.json');
        process.exit(2);
    }
    console.log('projection check:');
    selfCheck();
    const svg = build(JSON.parse(fs.readFileSync(src, 'utf8')));
    const dest = path.join(__dirname, '..', 'resources', 'pictures', 'Form35_Image1.svg');
    fs.writeFileSync(dest, svg);
    console.log(`${dest}: ${svg.length} bytes`);
}

main();
