#!/usr/bin/env python3
"""Writes resources/diplexer.doc: a short note in Greek on 2 m / 70 cm
diplexers, which the diplexer page (7.7) opens beside the program with the
word processor of the system. The file is Rich Text, which every word
processor reads under a .doc name. Rebuild after editing the text:

    python3 tools/make_diplexer_doc.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', 'resources', 'diplexer.doc'))

# (style, text): 't' title, 'h' heading, 'p' paragraph, 'b' bullet.
DOC = [
    ('t', 'Μίκτες (Diplexer) για τις μπάντες 2 m και 70 cm'),
    ('p', 'Σύντομες οδηγίες κατασκευής, ρύθμισης και χρήσης'),

    ('h', '1. Τι κάνει ένας μίκτης'),
    ('p', 'Ο μίκτης (diplexer) είναι ένα παθητικό δίκτυο με τρεις θύρες: μία κοινή θύρα για τις δύο μπάντες '
          'και μία θύρα για κάθε μπάντα. Αποτελείται από ένα βαθυπερατό φίλτρο, που αφήνει να περάσουν τα '
          '144-146 MHz και κόβει τα 430-440 MHz, και από ένα υψιπερατό φίλτρο, που κάνει το αντίθετο. Τα δύο '
          'φίλτρα ενώνονται στην κοινή θύρα, έτσι ώστε κάθε σήμα να βρίσκει ανοικτό μόνο τον δικό του δρόμο.'),
    ('p', 'Η συχνότητα διέλευσης (crossover) των δύο φίλτρων ρυθμίζεται στο μέσο της απόστασης των δύο μπαντών: '
          '(146 + 430) / 2 = 288 MHz. Σε αυτή τη συχνότητα και τα δύο φίλτρα εξασθενούν περίπου 3 db, ενώ μέσα '
          'στις μπάντες η απώλεια ενός καλού μίκτη είναι 0,1 έως 0,3 db και η απομόνωση μεταξύ των θυρών των '
          'μπαντών πάνω από 40 db.'),

    ('h', '2. Χρήσεις'),
    ('b', 'Ένας πομποδέκτης 144/432 MHz με μία έξοδο κεραίας τροφοδοτεί δύο χωριστές κεραίες, μία για κάθε μπάντα.'),
    ('b', 'Μία κεραία δύο μπαντών (π.χ. collinear 144/432 MHz) τροφοδοτεί δύο χωριστούς πομποδέκτες.'),
    ('b', 'Δύο μίκτες, ένας στην κορυφή του ιστού και ένας στο σταθμό, επιτρέπουν να χρησιμοποιηθεί ένα μόνο '
          'ομοαξονικό καλώδιο για δύο κεραίες και δύο πομποδέκτες.'),

    ('h', '3. Κατασκευή'),
    ('b', 'Χρησιμοποιήστε μεταλλικό κουτί (π.χ. 8 x 4 x 2 cm) με τρία connectors σασιού (BNC ή N). Οι γειώσεις '
          'όλων των εξαρτημάτων γίνονται σε ένα σημείο κοντά στα connectors.'),
    ('b', 'Τα πηνία είναι αέρος, από σύρμα εμαγιέ 1 mm, τυλιγμένα σε τρυπάνι 6 mm. Κρατήστε τα άκρα των '
          'εξαρτημάτων όσο γίνεται πιο κοντά: στα 432 MHz λίγα χιλιοστά σύρματος είναι ήδη αυτεπαγωγή.'),
    ('b', 'Τοποθετήστε τα πηνία του βαθυπερατού κάθετα μεταξύ τους (ή με μεταλλικό διάφραγμα), ώστε να μη '
          'συζεύγνυνται.'),
    ('b', 'Οι πυκνωτές πρέπει να είναι για υψηλές συχνότητες (κεραμικοί NP0 ή τρίμερ αέρος) και να αντέχουν '
          'την τάση της ισχύος εκπομπής.'),

    ('h', '4. Ρύθμιση'),
    ('b', 'Τερματίστε τη θύρα των 2 m με ωμικό φορτίο 50 Ω και συνδέστε πομπό 435 MHz με γέφυρα SWR στην κοινή '
          'θύρα, με τη θύρα των 70 cm επίσης τερματισμένη. Ρυθμίστε τα τρίμερ C1, C2, C3 για το ελάχιστο SWR.'),
    ('b', 'Επαναλάβετε στα 145 MHz με τα τρίμερ C4, C5, τερματίζοντας τη θύρα των 70 cm.'),
    ('b', 'Ελέγξτε με έναν απλό μετρητή πεδίου ή με αναλυτή ότι στα 145 MHz δεν φτάνει σήμα στη θύρα των '
          '70 cm και στα 435 MHz στη θύρα των 2 m. Επαναλάβετε μία ή δύο φορές, γιατί οι ρυθμίσεις '
          'αλληλοεπηρεάζονται.'),
    ('b', 'Ρυθμίζετε πάντα με μικρή ισχύ (λίγα W) και κλείστε το κουτί πριν από την τελική ρύθμιση.'),

    ('h', '5. Ισχύς και προστασία'),
    ('p', 'Η ισχύς που αντέχει ο μίκτης καθορίζεται από τους πυκνωτές: με μικρά τρίμερ ή πυκνωτές SMD μείνετε '
          'στα 5 έως 10 W. Για μεγαλύτερες ισχείς προτιμήστε μίκτη από γραμμές λ/4 (π.χ. από καλώδιο RG316 ή '
          'RG213). Ένας μίκτης στην κορυφή του ιστού πρέπει να είναι σε στεγανό κουτί με τα connectors προς τα '
          'κάτω και σφραγισμένα με ταινία αυτοβουλκανιζόμενη.'),
]

FONT_SIZES = {'t': 36, 'h': 26, 'p': 22, 'b': 22}   # half-points


def rtf_text(text):
    """Greek and any other non-ASCII character as a Unicode escape, with the
    Windows-1253 byte as the fallback for older readers."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch in '\\{}':
            out.append('\\' + ch)
        elif code < 128:
            out.append(ch)
        else:
            try:
                fallback = ch.encode('cp1253')
                fb = ''.join(f"\\'{b:02x}" for b in fallback)
            except UnicodeEncodeError:
                fb = '?'
            signed = code if code < 32768 else code - 65536
            out.append(f'\\u{signed}{fb}')
    return ''.join(out)


def main():
    parts = [r'{\rtf1\ansi\ansicpg1253\deff0\uc1',
             r'{\fonttbl{\f0\fswiss\fcharset161 Arial;}}',
             r'{\colortbl;\red0\green0\blue0;\red31\green63\blue191;}',
             r'\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134']
    for style, text in DOC:
        size = FONT_SIZES[style]
        if style == 't':
            parts.append(rf'\pard\qc\sb0\sa120\b\cf2\fs{size} {rtf_text(text)}\b0\cf1\par')
        elif style == 'h':
            parts.append(rf'\pard\sb240\sa80\b\cf2\fs{size} {rtf_text(text)}\b0\cf1\par')
        elif style == 'p':
            parts.append(rf'\pard\qj\sb0\sa100\fs{size} {rtf_text(text)}\par')
        else:
            parts.append(rf'\pard\qj\fi-284\li568\sb0\sa60\fs{size} \u8226\'95\tab {rtf_text(text)}\par')
    parts.append('}')
    with open(OUT, 'w', encoding='ascii', newline='\r\n') as f:
        f.write('\n'.join(parts) + '\n')


if __name__ == '__main__':
    main()
