<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>Über Plexafold</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © Quorvane&lt;br/&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © Quorvane&lt;br/&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Copyright © 2026 Quorvane. Plexafold is passed on under the terms Quorvane gives with it.</source>
        <translation>Copyright © 2026 Quorvane. Plexafold wird zu den Bedingungen weitergegeben, die Quorvane ihm beigibt.</translation>
    </message>
    <message>
        <source>Most of the command icons are taken from KDE&apos;s Oxygen icon theme (copyright 2007 the Oxygen team: David Miller, David Vignoni, Johann Ollivier Lapeyre, Kenneth Wimer, Nuno Pinheiro, Riccardo Iaconelli) and are licensed under the GNU Lesser General Public License, version 3 or (at your option) any later version (LGPL-3+).</source>
        <translation>Die meisten Befehlssymbole stammen aus dem Oxygen-Symbolthema von KDE (Copyright 2007 das Oxygen-Team: David Miller, David Vignoni, Johann Ollivier Lapeyre, Kenneth Wimer, Nuno Pinheiro, Riccardo Iaconelli) und stehen unter der GNU Lesser General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (LGPL-3+).</translation>
    </message>
    <message>
        <source>The full texts of the GNU LGPL version 3 and of the GNU GPL version 3 it builds on follow.</source>
        <translation>Es folgen die vollständigen Texte der GNU LGPL Version 3 und der GNU GPL Version 3, auf der sie aufbaut.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>the window, pictures, PDF and SVG</source>
        <translation>das Fenster, Bilder, PDF und SVG</translation>
    </message>
    <message>
        <source>GNU LGPL version 3</source>
        <translation>GNU LGPL Version 3</translation>
    </message>
    <message>
        <source>spell checking</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>GNU LGPL version 2.1 or later</source>
        <translation>GNU LGPL Version 2.1 oder später</translation>
    </message>
    <message>
        <source>the dictionaries, through Sonnet</source>
        <translation>die Wörterbücher, über Sonnet</translation>
    </message>
    <message>
        <source>GNU LGPL version 2.1 or later, GNU GPL version 2 or later, or MPL 1.1</source>
        <translation>GNU LGPL Version 2.1 oder später, GNU GPL Version 2 oder später oder MPL 1.1</translation>
    </message>
    <message>
        <source>finishing PDF files</source>
        <translation>Fertigstellen von PDF-Dateien</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Apache-Lizenz 2.0</translation>
    </message>
    <message>
        <source>compressing projects and pictures</source>
        <translation>Komprimieren von Projekten und Bildern</translation>
    </message>
    <message>
        <source>zlib licence</source>
        <translation>zlib-Lizenz</translation>
    </message>
    <message>
        <source>reading projects</source>
        <translation>Lesen von Projekten</translation>
    </message>
    <message>
        <source>BSD 3-Clause licence</source>
        <translation>BSD-Lizenz mit 3 Klauseln</translation>
    </message>
    <message>
        <source>the desktop&apos;s recent documents</source>
        <translation>die zuletzt verwendeten Dokumente der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Plexafold is built with:</source>
        <translation>Plexafold ist erstellt mit:</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
</context>
<context>
    <name>Autosaver</name>
    <message>
        <source>the copy could not be written</source>
        <translation>die Kopie konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the recovery folder &quot;%1&quot; cannot be used</source>
        <translation>der Wiederherstellungsordner „%1“ lässt sich nicht verwenden</translation>
    </message>
</context>
<context>
    <name>BrochurePrinter</name>
    <message>
        <source>the sheet has no size: no paper is selected</source>
        <translation>das Blatt hat keine Größe: kein Papier ist ausgewählt</translation>
    </message>
    <message>
        <source>the printer could not start</source>
        <translation>der Drucker konnte nicht beginnen</translation>
    </message>
</context>
<context>
    <name>BrochureScene</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align horizontal centers</source>
        <translation>Horizontale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align vertical centers</source>
        <translation>Vertikale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Change fill</source>
        <translation>Füllung ändern</translation>
    </message>
    <message>
        <source>Change stroke</source>
        <translation>Kontur ändern</translation>
    </message>
    <message>
        <source>Change corners</source>
        <translation>Ecken ändern</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Change fold</source>
        <translation>Falz ändern</translation>
    </message>
</context>
<context>
    <name>BrochureTextItem</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>%1 on the %2 crosses a fold</source>
        <translation>%1 auf der %2 liegt über einem Falz</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of a fold</source>
        <translation>%1 auf der %2 liegt weniger als %3 mm von einem Falz entfernt</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of the trim</source>
        <translation>%1 auf der %2 liegt weniger als %3 mm von der Schnittkante entfernt</translation>
    </message>
    <message>
        <source>%1 on the %2 reaches beyond the sheet, but the bleed is 0 mm</source>
        <translation>%1 auf der %2 reicht über das Blatt hinaus, aber der Anschnitt beträgt 0 mm</translation>
    </message>
    <message>
        <source>%1 on the %2 is partly outside the sheet but does not fill the bleed: it will be cut</source>
        <translation>%1 auf der %2 liegt teilweise außerhalb des Blatts, füllt den Anschnitt aber nicht aus und wird abgeschnitten</translation>
    </message>
    <message>
        <source>%1 on the %2 is hidden and will not be printed</source>
        <translation>%1 auf der %2 ist ausgeblendet und wird nicht gedruckt</translation>
    </message>
    <message>
        <source>The %1 has nothing on it that will be printed</source>
        <translation>Auf der %1 ist nichts, was gedruckt wird</translation>
    </message>
</context>
<context>
    <name>ColorChooserButton</name>
    <message>
        <source>More...</source>
        <translation>Weitere...</translation>
    </message>
</context>
<context>
    <name>CustomSizeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Width (px):</source>
        <translation>Breite (px):</translation>
    </message>
    <message>
        <source>Height (px):</source>
        <translation>Höhe (px):</translation>
    </message>
    <message>
        <source>Attenetion</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Some of parameters are incorrect!</source>
        <translation>Einige Angaben sind ungültig!</translation>
    </message>
    <message>
        <source>The name the paper box shows for the new size</source>
        <translation>Der Name, unter dem das Papierformat in der Auswahl erscheint</translation>
    </message>
    <message>
        <source>Add the new paper size and make it the brochure&apos;s paper</source>
        <translation>Das neue Papierformat hinzufügen und für die Broschüre verwenden</translation>
    </message>
    <message>
        <source>Close this window without adding a paper size</source>
        <translation>Dieses Fenster schließen, ohne ein Papierformat hinzuzufügen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width of the new paper, upright, in the unit shown (or typed after the number: mm, in, pt, px)</source>
        <translation>Breite des neuen Papiers im Hochformat in der angezeigten Einheit (oder hinter der Zahl eingegeben: mm, in, pt, px)</translation>
    </message>
    <message>
        <source>Height of the new paper, upright, in the unit shown (or typed after the number: mm, in, pt, px)</source>
        <translation>Höhe des neuen Papiers im Hochformat in der angezeigten Einheit (oder hinter der Zahl eingegeben: mm, in, pt, px)</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Breite (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Höhe (%1):</translation>
    </message>
</context>
<context>
    <name>DesktopRecentFiles</name>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>the sheet has no size: no paper is selected</source>
        <translation>das Blatt hat keine Größe: kein Papier ist ausgewählt</translation>
    </message>
    <message>
        <source>the paper&apos;s size cannot be exported</source>
        <translation>das Papierformat lässt sich nicht exportieren</translation>
    </message>
    <message>
        <source>the file name has no suffix to choose an image format by</source>
        <translation>der Dateiname hat keine Endung, nach der sich ein Bildformat wählen ließe</translation>
    </message>
    <message>
        <source>no image format that can be written is called &quot;%1&quot;</source>
        <translation>es gibt kein schreibbares Bildformat namens „%1“</translation>
    </message>
    <message>
        <source>an image of %1 x %2 pixels is too large to make</source>
        <translation>ein Bild mit %1 x %2 Pixeln ist zu groß, um es zu erstellen</translation>
    </message>
    <message>
        <source>there is not enough memory to write the image</source>
        <translation>der Speicher reicht nicht aus, um das Bild zu schreiben</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>die PDF-Ausgabe konnte nicht beginnen</translation>
    </message>
    <message>
        <source>the SVG writer could not start</source>
        <translation>die SVG-Ausgabe konnte nicht beginnen</translation>
    </message>
    <message>
        <source>there is not enough memory to export at this size (%1 x %2 pixels)</source>
        <translation>der Speicher reicht nicht aus, um in dieser Größe zu exportieren (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>there is not enough memory to write the PDF file</source>
        <translation>der Speicher reicht nicht aus, um die PDF-Datei zu schreiben</translation>
    </message>
</context>
<context>
    <name>FoldGeometry</name>
    <message>
        <source>Cover</source>
        <translation>Titelseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Flap</source>
        <translation>Klappe</translation>
    </message>
    <message>
        <source>Inside of the cover</source>
        <translation>Innenseite des Titels</translation>
    </message>
    <message>
        <source>Inside middle</source>
        <translation>Innen, Mitte</translation>
    </message>
    <message>
        <source>Inside of the flap</source>
        <translation>Innenseite der Klappe</translation>
    </message>
    <message>
        <source>Reverse, first panel</source>
        <translation>Rückseite, erste Spalte</translation>
    </message>
    <message>
        <source>Reverse, second panel</source>
        <translation>Rückseite, zweite Spalte</translation>
    </message>
    <message>
        <source>Cover, left half</source>
        <translation>Titelseite, linke Hälfte</translation>
    </message>
    <message>
        <source>Cover, right half</source>
        <translation>Titelseite, rechte Hälfte</translation>
    </message>
    <message>
        <source>Inside of the left gate</source>
        <translation>Innenseite des linken Flügels</translation>
    </message>
    <message>
        <source>Centre spread</source>
        <translation>Mittelteil</translation>
    </message>
    <message>
        <source>Inside of the right gate</source>
        <translation>Innenseite des rechten Flügels</translation>
    </message>
</context>
<context>
    <name>FoldedPreview</name>
    <message>
        <source>Folded preview</source>
        <translation>Gefaltete Vorschau</translation>
    </message>
    <message>
        <source>The brochure as it will be held: closed, with the cover opened, and opened out</source>
        <translation>Die Broschüre, wie man sie in der Hand halten wird: geschlossen, mit aufgeschlagener Titelseite und ganz aufgefaltet</translation>
    </message>
    <message>
        <source>Closed, front</source>
        <translation>Geschlossen, vorne</translation>
    </message>
    <message>
        <source>Closed, back</source>
        <translation>Geschlossen, hinten</translation>
    </message>
    <message>
        <source>Cover opened</source>
        <translation>Titelseite aufgeschlagen</translation>
    </message>
    <message>
        <source>Opened out</source>
        <translation>Ganz aufgefaltet</translation>
    </message>
    <message>
        <source>The cover, as the folded brochure is first seen</source>
        <translation>Die Titelseite, wie man die gefaltete Broschüre zuerst sieht</translation>
    </message>
    <message>
        <source>The back of the folded brochure</source>
        <translation>Die Rückseite der gefalteten Broschüre</translation>
    </message>
    <message>
        <source>The cover opened: the inside of the cover beside the flap that folds in</source>
        <translation>Die Titelseite aufgeschlagen: die Rückseite des Titels neben der nach innen gefalteten Spalte</translation>
    </message>
    <message>
        <source>The whole inside face, opened out</source>
        <translation>Die ganze Innenseite, aufgefaltet</translation>
    </message>
    <message>
        <source>Gates opening</source>
        <translation>Flügel halb geöffnet</translation>
    </message>
    <message>
        <source>The two gates half open over the centre spread</source>
        <translation>Die beiden Flügel halb geöffnet über dem Mittelteil</translation>
    </message>
    <message>
        <source>The cover opened: the inside of the cover beside the middle panel</source>
        <translation>Die Titelseite aufgeschlagen: die Rückseite des Titels neben der mittleren Spalte</translation>
    </message>
</context>
<context>
    <name>ItemClipboard</name>
    <message>
        <source>the copied items are too large</source>
        <translation>die kopierten Objekte sind zu groß</translation>
    </message>
    <message>
        <source>the copied data holds no item</source>
        <translation>die kopierten Daten enthalten kein Objekt</translation>
    </message>
    <message>
        <source>the files named hold no picture that can be read</source>
        <translation>die genannten Dateien enthalten kein lesbares Bild</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>the text is too long for a text block</source>
        <translation>der Text ist zu lang für einen Textblock</translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation>das Bild lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the clipboard holds nothing the editor can paste</source>
        <translation>die Zwischenablage enthält nichts, was sich einfügen lässt</translation>
    </message>
    <message>
        <source>the brochure&apos;s pictures together would be more than the %1 megapixels a brochure holds</source>
        <translation>die Bilder der Broschüre hätten zusammen mehr als die %1 Megapixel, die eine Broschüre fasst</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; a brochure holds pictures of up to %3 megapixels</source>
        <translation>das Bild hat %1 x %2 Pixel; eine Broschüre fasst Bilder bis %3 Megapixel</translation>
    </message>
</context>
<context>
    <name>LengthUnit</name>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Pixels (300 dpi)</source>
        <translation>Pixel (300 dpi)</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimeter</translation>
    </message>
</context>
<context>
    <name>ListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Show or hide this object on the sheet</source>
        <translation>Dieses Objekt auf dem Blatt zeigen oder verbergen</translation>
    </message>
    <message>
        <source>On the outside face</source>
        <translation>Auf der Außenseite</translation>
    </message>
    <message>
        <source>Move this object to the other face: pressed, it lies on the outside face</source>
        <translation>Dieses Objekt auf die andere Seite verschieben: gedrückt liegt es auf der Außenseite</translation>
    </message>
    <message>
        <source>Show on the inside</source>
        <translation>Auf der Innenseite zeigen</translation>
    </message>
    <message>
        <source>Show on the outside</source>
        <translation>Auf der Außenseite zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Plexafold</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>48</source>
        <translation>48</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>96</source>
        <translation>96</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>160</source>
        <translation>160</translation>
    </message>
    <message>
        <source>192</source>
        <translation>192</translation>
    </message>
    <message>
        <source>224</source>
        <translation>224</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>512</source>
        <translation>512</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A0 </source>
        <translation>A0 </translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innenseite</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außenseite</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Ojects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Plexafold...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Add image...</source>
        <translation>Bild hinzufügen...</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Save to Image...</source>
        <translation>Als Bild speichern...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Plexafold by Quorvane: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Plexafold von Quorvane: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Zoom 1.00</source>
        <translation>Zoom 1.00</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Object operations</source>
        <translation>Objekte bearbeiten</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Brochure</source>
        <translation>Broschüre</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add a text block to the face shown</source>
        <translation>Einen Textblock auf der angezeigten Seite hinzufügen</translation>
    </message>
    <message>
        <source>Font family of the selected text</source>
        <translation>Schriftart des ausgewählten Textes</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Make the selected text bold</source>
        <translation>Den ausgewählten Text fett setzen</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Make the selected text italic</source>
        <translation>Den ausgewählten Text kursiv setzen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Underline the selected text</source>
        <translation>Den ausgewählten Text unterstreichen</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Strike out the selected text</source>
        <translation>Den ausgewählten Text durchstreichen</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Color of the selected text</source>
        <translation>Farbe des ausgewählten Textes</translation>
    </message>
    <message>
        <source>X position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Keep width and height in proportion when either is changed</source>
        <translation>Breite und Höhe im selben Verhältnis halten, wenn eine davon geändert wird</translation>
    </message>
    <message>
        <source>Opacity of the selected text: turn left to make it more transparent</source>
        <translation>Deckkraft des ausgewählten Textes: nach links drehen macht ihn durchsichtiger</translation>
    </message>
    <message>
        <source>Opacity of the selected picture: turn left to make it more transparent</source>
        <translation>Deckkraft des ausgewählten Bildes: nach links drehen macht es durchsichtiger</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add a picture from a file to the face shown</source>
        <translation>Ein Bild aus einer Datei auf der angezeigten Seite hinzufügen</translation>
    </message>
    <message>
        <source>Scale the selected picture to the width of the sheet</source>
        <translation>Das ausgewählte Bild auf die Breite des Blatts skalieren</translation>
    </message>
    <message>
        <source>Scale the selected picture to the height of the sheet</source>
        <translation>Das ausgewählte Bild auf die Höhe des Blatts skalieren</translation>
    </message>
    <message>
        <source>Make the selected picture cover the whole sheet</source>
        <translation>Das ausgewählte Bild auf das ganze Blatt ausdehnen</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Fit to height</source>
        <translation>An Höhe anpassen</translation>
    </message>
    <message>
        <source>Fill the sheet</source>
        <translation>Blatt füllen</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Paper size of the brochure; &quot;Custom...&quot; adds a size of your own</source>
        <translation>Papierformat der Broschüre; „Benutzerdefiniert...“ fügt ein eigenes Format hinzu</translation>
    </message>
    <message>
        <source>Lay the face shown on its long side</source>
        <translation>Die angezeigte Seite quer legen</translation>
    </message>
    <message>
        <source>Stand the face shown upright</source>
        <translation>Die angezeigte Seite hochkant stellen</translation>
    </message>
    <message>
        <source>Show and edit the inside face of the sheet</source>
        <translation>Die Innenseite des Blatts zeigen und bearbeiten</translation>
    </message>
    <message>
        <source>Show and edit the outside face of the sheet</source>
        <translation>Die Außenseite des Blatts zeigen und bearbeiten</translation>
    </message>
    <message>
        <source>Sheet color</source>
        <translation>Blattfarbe</translation>
    </message>
    <message>
        <source>Color of the sheet on the face shown</source>
        <translation>Farbe des Blatts auf der angezeigten Seite</translation>
    </message>
    <message>
        <source>About Plexafold</source>
        <translation>Über Plexafold</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and who makes it</source>
        <translation>Version und Hersteller des Programms anzeigen</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>The texts and pictures of the brochure: select one to edit it</source>
        <translation>Die Texte und Bilder der Broschüre: eines auswählen, um es zu bearbeiten</translation>
    </message>
    <message>
        <source>Brochure sheet</source>
        <translation>Broschürenblatt</translation>
    </message>
    <message>
        <source>Add and style text blocks</source>
        <translation>Textblöcke hinzufügen und gestalten</translation>
    </message>
    <message>
        <source>Add and place pictures</source>
        <translation>Bilder hinzufügen und platzieren</translation>
    </message>
    <message>
        <source>Projects (*.brc);;All files (*.*)</source>
        <translation>Projekte (*.brc);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Empty Brochure</source>
        <translation>Leere Broschüre</translation>
    </message>
    <message>
        <source>Brochure does not contains any elements!<byte value="xd"/>
Do you want to save empty brochure?</source>
        <translation>Die Broschüre enthält keine Elemente!<byte value="xd"/>
Möchten Sie die leere Broschüre speichern?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved.<byte value="xd"/>
Reason: %2.<byte value="xd"/>
The brochure still holds its unsaved changes.</source>
        <translation>„%1“ konnte nicht gespeichert werden.<byte value="xd"/>
Grund: %2.<byte value="xd"/>
Die Broschüre behält ihre ungespeicherten Änderungen.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.<byte value="xd"/>
Reason: %2.<byte value="xd"/>
The brochure was not changed.</source>
        <translation>„%1“ konnte nicht geöffnet werden.<byte value="xd"/>
Grund: %2.<byte value="xd"/>
Die Broschüre wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Images (%1);;All files (*.*)</source>
        <translation>Bilder (%1);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.<byte value="xd"/>
Reason: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden.<byte value="xd"/>
Grund: %2.</translation>
    </message>
    <message>
        <source>Empty image</source>
        <translation>Leeres Bild</translation>
    </message>
    <message>
        <source>Brochure does not contains any visible elements!<byte value="xd"/>
Do you want to save empty image?</source>
        <translation>Die Broschüre enthält keine sichtbaren Elemente!<byte value="xd"/>
Möchten Sie ein leeres Bild speichern?</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leere Datei</translation>
    </message>
    <message>
        <source>Brochure does not contains any visible elements!<byte value="xd"/>
Do you want to save empty file?</source>
        <translation>Die Broschüre enthält keine sichtbaren Elemente!<byte value="xd"/>
Möchten Sie eine leere Datei speichern?</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All files (*.*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save to SVG</source>
        <translation>Als SVG speichern</translation>
    </message>
    <message>
        <source>SVG Files (*.svg);;All files (*.*)</source>
        <translation>SVG-Dateien (*.svg);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.mng);;All files (*.*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.mng);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.<byte value="xd"/>
Nothing was added.</source>
        <translation>„%1“ ist kein lesbares Bild.<byte value="xd"/>
Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Paper %1 %2 X %3</source>
        <translation>Papier %1 %2 X %3</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select all on this face</source>
        <translation>Alles auf dieser Seite auswählen</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Move to the other face</source>
        <translation>Auf die andere Seite verschieben</translation>
    </message>
    <message>
        <source>New brochure</source>
        <translation>Neue Broschüre</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop editing, then clear the selection</source>
        <translation>Bearbeitung beenden, dann die Auswahl aufheben</translation>
    </message>
    <message>
        <source>Move the selection</source>
        <translation>Auswahl verschieben</translation>
    </message>
    <message>
        <source>Move to the outside face</source>
        <translation>Auf die Außenseite verschieben</translation>
    </message>
    <message>
        <source>Move to the inside face</source>
        <translation>Auf die Innenseite verschieben</translation>
    </message>
    <message>
        <source>Copied 1 item.</source>
        <translation>1 Objekt kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 items.</source>
        <translation>%1 Objekte kopiert.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard is empty.</source>
        <translation>Es wurde nichts eingefügt: Die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>Es wurde nichts eingefügt: %1.</translation>
    </message>
    <message>
        <source>Nothing was duplicated: %1.</source>
        <translation>Es wurde nichts dupliziert: %1.</translation>
    </message>
    <message>
        <source>Free proportions</source>
        <translation>Seitenverhältnis freigeben</translation>
    </message>
    <message>
        <source>Moved to the outside face.</source>
        <translation>Auf die Außenseite verschoben.</translation>
    </message>
    <message>
        <source>Moved to the inside face.</source>
        <translation>Auf die Innenseite verschoben.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Paper sizes</source>
        <translation>Papierformate</translation>
    </message>
    <message>
        <source>The paper sizes added in this session could not be kept.<byte value="xd"/>
Reason: %1.</source>
        <translation>Die in dieser Sitzung hinzugefügten Papierformate konnten nicht behalten werden.<byte value="xd"/>
Grund: %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bleed: </source>
        <translation>Anschnitt: </translation>
    </message>
    <message>
        <source>How far the sheet colour and the items over the sheet&apos;s edge reach beyond it in &quot;Export for print&quot;</source>
        <translation>Wie weit die Blattfarbe und die Objekte am Blattrand bei „Für den Druck exportieren“ über den Rand hinausreichen</translation>
    </message>
    <message>
        <source>Check for print</source>
        <translation>Für den Druck prüfen</translation>
    </message>
    <message>
        <source>The check for print found a warning, listed in the panel beside the brochure.</source>
        <translation>Die Druckprüfung hat eine Warnung gefunden; sie steht in der Leiste neben der Broschüre.</translation>
    </message>
    <message>
        <source>The check for print found %1 warnings, listed in the panel beside the brochure.</source>
        <translation>Die Druckprüfung hat %1 Warnungen gefunden; sie stehen in der Leiste neben der Broschüre.</translation>
    </message>
    <message>
        <source>Do you want to go on anyway?</source>
        <translation>Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Export for print</source>
        <translation>Für den Druck exportieren</translation>
    </message>
    <message>
        <source>The brochure could not be printed.<byte value="xd"/>
Reason: %1.</source>
        <translation>Die Broschüre konnte nicht gedruckt werden.<byte value="xd"/>
Grund: %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit the sheet in the window</source>
        <translation>Blatt ins Fenster einpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Anschnitt</translation>
    </message>
    <message>
        <source>Check for print: look for what would spoil the print, such as blurred pictures or objects near a fold, and list it beside the brochure</source>
        <translation>Für den Druck prüfen: suchen, was den Druck verderben würde, etwa unscharfe Bilder oder Objekte nahe einem Falz, und es neben der Broschüre auflisten</translation>
    </message>
    <message>
        <source>Pictures outside the project&apos;s folder were not read: %1</source>
        <translation>Bilder außerhalb des Projektordners wurden nicht eingelesen: %1</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>The kept work could not be opened.<byte value="xd"/>
Reason: %1.<byte value="xd"/>
It stays in &quot;%2&quot;.</source>
        <translation>Die aufbewahrte Arbeit konnte nicht geöffnet werden.<byte value="xd"/>
Grund: %1.<byte value="xd"/>
Sie bleibt in „%2“.</translation>
    </message>
    <message>
        <source>Project changed on disk</source>
        <translation>Projekt auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since it was opened here, perhaps by another program.<byte value="xd"/>
Do you want to overwrite those changes?</source>
        <translation>„%1“ wurde seit dem Öffnen hier auf dem Datenträger geändert, vielleicht von einem anderen Programm.<byte value="xd"/>
Möchten Sie diese Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>Projekt in Verwendung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another editor (%2).<byte value="xd"/>
Do you want to overwrite it anyway?</source>
        <translation>„%1“ ist in einem anderen Editor geöffnet (%2).<byte value="xd"/>
Möchten Sie es trotzdem überschreiben?</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Crop the selected picture: drag its handles to move the edges, drag inside it to move the picture in its frame; Enter or Escape ends cropping (or double-click the picture)</source>
        <translation>Das ausgewählte Bild zuschneiden: an den Anfassern ziehen, um die Kanten zu verschieben, im Bild ziehen, um das Bild in seinem Rahmen zu verschieben; Enter oder Escape beendet das Zuschneiden (oder ein Doppelklick auf das Bild)</translation>
    </message>
    <message>
        <source>Remove crop</source>
        <translation>Zuschnitt entfernen</translation>
    </message>
    <message>
        <source>Show the whole selected picture again, at its scale and where it lies</source>
        <translation>Das ausgewählte Bild wieder ganz zeigen, in seinem Maßstab und an seiner Stelle</translation>
    </message>
    <message>
        <source>No spelling check</source>
        <translation>Keine Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>The language in which misspelt words are underlined while a text is typed in</source>
        <translation>Die Sprache, in der falsch geschriebene Wörter beim Eingeben eines Textes unterstrichen werden</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Sprache der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; by &quot;%2&quot;</source>
        <translation>„%1“ durch „%2“ ersetzen</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Never mark &quot;%1&quot; as misspelt again</source>
        <translation>„%1“ nie mehr als falsch geschrieben markieren</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Do not mark &quot;%1&quot; until the program ends</source>
        <translation>„%1“ bis zum Beenden des Programms nicht markieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is accepted until the program ends, but could not be kept in %2: %3.</source>
        <translation>„%1“ wird bis zum Beenden des Programms akzeptiert, konnte aber nicht in %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Distance of the selected object from the sheet&apos;s left edge, in the unit chosen</source>
        <translation>Abstand des ausgewählten Objekts vom linken Blattrand in der gewählten Einheit</translation>
    </message>
    <message>
        <source>Distance of the selected object from the sheet&apos;s top edge, in the unit chosen</source>
        <translation>Abstand des ausgewählten Objekts vom oberen Blattrand in der gewählten Einheit</translation>
    </message>
    <message>
        <source>Width of the selected object, in the unit chosen</source>
        <translation>Breite des ausgewählten Objekts in der gewählten Einheit</translation>
    </message>
    <message>
        <source>Height of the selected object, in the unit chosen</source>
        <translation>Höhe des ausgewählten Objekts in der gewählten Einheit</translation>
    </message>
    <message>
        <source>The face shown: click an object to select it, drag to move it, double-click a text to edit it, turn the mouse wheel to zoom; drag from a ruler to make a guide, and drag a guide back onto a ruler to delete it</source>
        <translation>Die angezeigte Seite: ein Objekt anklicken, um es auszuwählen, ziehen, um es zu verschieben, einen Text doppelklicken, um ihn zu bearbeiten, das Mausrad drehen, um zu zoomen; von einem Lineal ziehen, um eine Hilfslinie anzulegen, und eine Hilfslinie zurück auf ein Lineal ziehen, um sie zu löschen</translation>
    </message>
    <message>
        <source>Paper, orientation, face, sheet color, fold and layout</source>
        <translation>Papier, Ausrichtung, Seite, Blattfarbe, Falz und Layout</translation>
    </message>
    <message>
        <source>Snap to the sheet, guides and objects</source>
        <translation>Am Blatt, an Hilfslinien und Objekten einrasten</translation>
    </message>
    <message>
        <source>Snap dragged objects to the sheet&apos;s edges, folds, panel centers, margins, guides and other objects; hold Alt to drag freely</source>
        <translation>Gezogene Objekte an den Blatträndern, Falzen, Spaltenmitten, Rändern, Hilfslinien und anderen Objekten einrasten lassen; Alt gedrückt halten, um frei zu ziehen</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align horizontal centers</source>
        <translation>Horizontale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align vertical centers</source>
        <translation>Vertikale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>%1: of several objects, to their common bounds; of one, to its panel</source>
        <translation>%1: bei mehreren Objekten an ihrem gemeinsamen Umriss, bei einem an seiner Spalte</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Give three or more objects equal gaps from left to right; the outermost two stay</source>
        <translation>Drei oder mehr Objekte von links nach rechts mit gleichen Abständen verteilen; die beiden äußeren bleiben, wo sie sind</translation>
    </message>
    <message>
        <source>Give three or more objects equal gaps from top to bottom; the outermost two stay</source>
        <translation>Drei oder mehr Objekte von oben nach unten mit gleichen Abständen verteilen; die beiden äußeren bleiben, wo sie sind</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>there is not enough memory to open it</source>
        <translation>der Speicher reicht nicht aus, um es zu öffnen</translation>
    </message>
    <message>
        <source>Move the selection without snapping</source>
        <translation>Auswahl ohne Einrasten verschieben</translation>
    </message>
    <message>
        <source>Delete the guides of this face</source>
        <translation>Die Hilfslinien dieser Seite löschen</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>Der Export wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Equal thirds</source>
        <translation>Gleiche Drittel</translation>
    </message>
    <message>
        <source>Roll fold</source>
        <translation>Wickelfalz</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Falz</translation>
    </message>
    <message>
        <source>Fold inset</source>
        <translation>Falzeinzug</translation>
    </message>
    <message>
        <source>Safe margin</source>
        <translation>Sicherheitsabstand</translation>
    </message>
    <message>
        <source>Keep text and important pictures this far inside the trim and away from the folds; shown as a faint line that never prints</source>
        <translation>Text und wichtige Bilder so weit innerhalb der Schnittkante und von den Falzen entfernt halten; als blasse Linie angezeigt, die nie gedruckt wird</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>The unit of every size shown and typed: positions, sizes, rulers, paper</source>
        <translation>Die Einheit aller angezeigten und eingegebenen Maße: Positionen, Größen, Lineale, Papier</translation>
    </message>
    <message>
        <source>Fold:</source>
        <translation>Falz:</translation>
    </message>
    <message>
        <source>Inset:</source>
        <translation>Einzug:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Where the pointer is on the sheet, from its top left corner</source>
        <translation>Wo sich der Mauszeiger auf dem Blatt befindet, von der oberen linken Ecke aus</translation>
    </message>
    <message>
        <source>X: %1  Y: %2</source>
        <translation>X: %1  Y: %2</translation>
    </message>
    <message>
        <source>Drawing the page...</source>
        <translation>Seite wird gezeichnet...</translation>
    </message>
    <message>
        <source>Compressing the image...</source>
        <translation>Bild wird komprimiert...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Datei wird geschrieben...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Seite %1 von %2 wird gedruckt...</translation>
    </message>
    <message>
        <source>Finishing the print job...</source>
        <translation>Druckauftrag wird abgeschlossen...</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Stroke color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation>Strichpunkt</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Füllung:</translation>
    </message>
    <message>
        <source>Stroke:</source>
        <translation>Kontur:</translation>
    </message>
    <message>
        <source>Dash:</source>
        <translation>Strichart:</translation>
    </message>
    <message>
        <source>Corners:</source>
        <translation>Ecken:</translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation>Füllung und Kontur</translation>
    </message>
    <message>
        <source>Add shape</source>
        <translation>Form hinzufügen</translation>
    </message>
    <message>
        <source>Add rectangle</source>
        <translation>Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>Add a rectangle to the face shown: a colored band, a box or a frame</source>
        <translation>Ein Rechteck auf der angezeigten Seite hinzufügen: ein farbiges Band, einen Kasten oder einen Rahmen</translation>
    </message>
    <message>
        <source>Add ellipse</source>
        <translation>Ellipse hinzufügen</translation>
    </message>
    <message>
        <source>Add an ellipse or a circle to the face shown</source>
        <translation>Eine Ellipse oder einen Kreis auf der angezeigten Seite hinzufügen</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add a straight line to the face shown: a divider or a rule</source>
        <translation>Eine gerade Linie auf der angezeigten Seite hinzufügen: eine Trennlinie oder einen Strich</translation>
    </message>
    <message>
        <source>Color inside the selected shapes; &quot;transparent&quot; for no fill</source>
        <translation>Farbe im Inneren der ausgewählten Formen; „transparent“ für keine Füllung</translation>
    </message>
    <message>
        <source>Color of the outline or line of the selected shapes; &quot;transparent&quot; for none</source>
        <translation>Farbe der Kontur oder Linie der ausgewählten Formen; „transparent“ für keine</translation>
    </message>
    <message>
        <source>Choose any color, also by its hex code, with the colors the brochure uses at hand</source>
        <translation>Eine beliebige Farbe wählen, auch über ihren Hex-Code, mit den Farben der Broschüre zur Hand</translation>
    </message>
    <message>
        <source>More fill colors</source>
        <translation>Weitere Füllfarben</translation>
    </message>
    <message>
        <source>More stroke colors</source>
        <translation>Weitere Konturfarben</translation>
    </message>
    <message>
        <source>More text colors</source>
        <translation>Weitere Textfarben</translation>
    </message>
    <message>
        <source>More sheet colors</source>
        <translation>Weitere Blattfarben</translation>
    </message>
    <message>
        <source>Stroke width</source>
        <translation>Konturbreite</translation>
    </message>
    <message>
        <source>Width of the outline or line, in the unit chosen</source>
        <translation>Breite der Kontur oder Linie in der gewählten Einheit</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Strichart</translation>
    </message>
    <message>
        <source>Pattern of the outline or line</source>
        <translation>Muster der Kontur oder Linie</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Radius of a rectangle&apos;s rounded corners, in the unit chosen; 0 for sharp corners</source>
        <translation>Radius der abgerundeten Ecken eines Rechtecks in der gewählten Einheit; 0 für spitze Ecken</translation>
    </message>
    <message>
        <source>Width of the selected shape&apos;s box, in the unit chosen, without its stroke</source>
        <translation>Breite des Rahmens der ausgewählten Form in der gewählten Einheit, ohne ihre Kontur</translation>
    </message>
    <message>
        <source>Height of the selected shape&apos;s box, in the unit chosen, without its stroke</source>
        <translation>Höhe des Rahmens der ausgewählten Form in der gewählten Einheit, ohne ihre Kontur</translation>
    </message>
    <message>
        <source>Keep width and height in proportion when either is changed; Shift does the same while a handle is dragged</source>
        <translation>Breite und Höhe im selben Verhältnis halten, wenn eine davon geändert wird; Shift bewirkt dasselbe beim Ziehen eines Anfassers</translation>
    </message>
    <message>
        <source>Opacity of the selected shape: turn left to make it more transparent</source>
        <translation>Deckkraft der ausgewählten Form: nach links drehen macht sie durchsichtiger</translation>
    </message>
    <message>
        <source>Add and style rectangles, ellipses and lines</source>
        <translation>Rechtecke, Ellipsen und Linien hinzufügen und gestalten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Folded preview: see the brochure as it will be held, closed and opened, in a window beside this one</source>
        <translation>Gefaltete Vorschau: die Broschüre so sehen, wie man sie in der Hand halten wird, geschlossen und geöffnet, in einem Fenster neben diesem</translation>
    </message>
    <message>
        <source>Folded preview</source>
        <translation>Gefaltete Vorschau</translation>
    </message>
    <message>
        <source>New from template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be opened.<byte value="xd"/>
Reason: %2.<byte value="xd"/>
The brochure was not changed.</source>
        <translation>Die Vorlage „%1“ konnte nicht geöffnet werden.<byte value="xd"/>
Grund: %2.<byte value="xd"/>
Die Broschüre wurde nicht verändert.</translation>
    </message>
    <message>
        <source>My template</source>
        <translation>Meine Vorlage</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Name of the template, as &quot;From template...&quot; shows it:</source>
        <translation>Name der Vorlage, wie „Aus Vorlage...“ ihn anzeigt:</translation>
    </message>
    <message>
        <source>The folder for your templates, &quot;%1&quot;, could not be made.</source>
        <translation>Der Ordner für Ihre Vorlagen, „%1“, konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Eine Vorlage namens „%1“ gibt es bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be saved.<byte value="xd"/>
Reason: %2.</source>
        <translation>Die Vorlage „%1“ konnte nicht gespeichert werden.<byte value="xd"/>
Grund: %2.</translation>
    </message>
    <message>
        <source>Saved the template &quot;%1&quot;</source>
        <translation>Vorlage „%1“ gespeichert</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align the paragraphs at the left edge</source>
        <translation>Die Absätze am linken Rand ausrichten</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Centre the paragraphs</source>
        <translation>Die Absätze zentrieren</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align the paragraphs at the right edge</source>
        <translation>Die Absätze am rechten Rand ausrichten</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Justify the paragraphs: each full line reaches both edges of the frame</source>
        <translation>Die Absätze im Blocksatz setzen: jede volle Zeile reicht an beide Ränder des Rahmens</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Capital letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Roman numerals</source>
        <translation>Römische Zahlen</translation>
    </message>
    <message>
        <source>Capital Roman numerals</source>
        <translation>Große römische Zahlen</translation>
    </message>
    <message>
        <source>Make the paragraphs a bulleted or numbered list, or plain paragraphs</source>
        <translation>Die Absätze zu einer Aufzählung oder nummerierten Liste machen oder zu einfachen Absätzen</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The distance between the lines of a paragraph, in percent of the font&apos;s line height</source>
        <translation>Der Abstand zwischen den Zeilen eines Absatzes in Prozent der Zeilenhöhe der Schrift</translation>
    </message>
    <message>
        <source>Space after</source>
        <translation>Abstand danach</translation>
    </message>
    <message>
        <source>The space below each paragraph, in the text&apos;s own units</source>
        <translation>Der Abstand unter jedem Absatz in den eigenen Einheiten des Textes</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>The width the text wraps inside, in the text&apos;s own units; none lets each paragraph run on one line. The handles on the text&apos;s left and right edges set it too</source>
        <translation>Die Breite, innerhalb der der Text umbricht, in den eigenen Einheiten des Textes; „Keine“ lässt jeden Absatz in einer Zeile laufen. Auch die Anfasser am linken und rechten Rand des Textes legen sie fest</translation>
    </message>
    <message>
        <source>Panel width</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>Make the text&apos;s frame as wide as the panel it stands on, less the safe margins, and move it there</source>
        <translation>Den Rahmen des Textes so breit machen wie die Spalte, auf der er steht, abzüglich der Sicherheitsabstände, und ihn dorthin verschieben</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Align paragraphs</source>
        <translation>Absätze ausrichten</translation>
    </message>
    <message>
        <source>Change line spacing</source>
        <translation>Zeilenabstand ändern</translation>
    </message>
    <message>
        <source>Change space after paragraphs</source>
        <translation>Abstand nach Absätzen ändern</translation>
    </message>
    <message>
        <source>Change list</source>
        <translation>Liste ändern</translation>
    </message>
    <message>
        <source>Change frame width</source>
        <translation>Rahmenbreite ändern</translation>
    </message>
    <message>
        <source>Make the frame panel wide</source>
        <translation>Rahmen auf Spaltenbreite bringen</translation>
    </message>
    <message>
        <source>Size of the selected text, in points</source>
        <translation>Größe des ausgewählten Textes in Punkt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>„%1“ existiert bereits.<byte value="xd"/>
Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>One brochure is open at a time; %1 not opened, but listed first in the recent files.</source>
        <translation>Es kann nur eine Broschüre zugleich geöffnet sein; nicht geöffnet, aber zuoberst in den zuletzt verwendeten Dateien aufgeführt: %1.</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <translation>Nicht gefunden: %1.</translation>
    </message>
    <message>
        <source>Nothing was dropped: pictures go on the sheet, and only a brochure (.brc) opens from anywhere else.</source>
        <translation>Es wurde nichts abgelegt: Bilder gehören auf das Blatt, und an jeder anderen Stelle lässt sich nur eine Broschüre (.brc) zum Öffnen ablegen.</translation>
    </message>
    <message>
        <source>Nothing was dropped: only pictures and brochures (.brc) can be dropped on the window.</source>
        <translation>Es wurde nichts abgelegt: Nur Bilder und Broschüren (.brc) lassen sich im Fenster ablegen.</translation>
    </message>
    <message>
        <source>Nothing was dropped: %1 is not on this computer; save the picture and drop its file.</source>
        <translation>Es wurde nichts abgelegt: %1 liegt nicht auf diesem Computer; speichern Sie das Bild und legen Sie seine Datei ab.</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Nothing was dropped: %1.</source>
        <translation>Es wurde nichts abgelegt: %1.</translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation>das Bild lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the File menu</source>
        <translation>Das Menü Datei öffnen</translation>
    </message>
    <message>
        <source>The help page could not be written to %1.</source>
        <translation>Die Hilfeseite konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>No program to show the help page was found. The page is %1.</source>
        <translation>Es wurde kein Programm gefunden, das die Hilfeseite anzeigen kann. Die Seite liegt unter %1.</translation>
    </message>
    <message>
        <source>Z fold</source>
        <translation>Zickzackfalz</translation>
    </message>
    <message>
        <source>Gate fold</source>
        <translation>Fensterfalz</translation>
    </message>
    <message>
        <source>How the sheet is folded: in equal thirds; as a roll fold whose panel that folds in is narrower, so that the brochure closes flat; as a Z fold of three equal panels folded like a Z; or as a gate fold, whose two outer flaps fold in to meet over a centre twice as wide</source>
        <translation>Wie das Blatt gefalzt wird: in gleiche Drittel; als Wickelfalz, dessen nach innen gefaltete Spalte schmaler ist, damit die Broschüre flach schließt; als Zickzackfalz aus drei gleichen Spalten, die wie ein Z gefaltet werden; oder als Fensterfalz, dessen zwei äußere Flügel nach innen gefaltet über einem doppelt so breiten Mittelteil zusammentreffen</translation>
    </message>
    <message>
        <source>How much narrower the panel that folds in is than the other two (roll fold), or each gate than half the centre (gate fold)</source>
        <translation>Um wie viel die nach innen gefaltete Spalte schmaler ist als die beiden anderen (Wickelfalz) oder jeder Flügel schmaler als die Hälfte des Mittelteils (Fensterfalz)</translation>
    </message>
    <message>
        <source>Free entry</source>
        <translation>Freie Eingabe</translation>
    </message>
    <message>
        <source>Text weight</source>
        <translation>Textpapier</translation>
    </message>
    <message>
        <source>Cover weight</source>
        <translation>Umschlagkarton</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Papierstärke</translation>
    </message>
    <message>
        <source>Paper for the inset</source>
        <translation>Papier für den Einzug</translation>
    </message>
    <message>
        <source>The paper the brochure is folded from: the inset print shops fold it with is offered (A4 roll fold 100/100/97 mm, Letter 3.6875/3.6875/3.625 in; 1/16 in for text weight, 1/8 in for cover weight)</source>
        <translation>Das Papier, aus dem die Broschüre gefalzt wird: Angeboten wird der Einzug, mit dem Druckereien es falzen (A4 Wickelfalz 100/100/97 mm, Letter 3,6875/3,6875/3,625 in; 1/16 in für Textpapier, 1/8 in für Umschlagkarton)</translation>
    </message>
    <message>
        <source>Paper thickness</source>
        <translation>Papierstärke</translation>
    </message>
    <message>
        <source>How thick the paper is: the thicker, the larger the inset offered</source>
        <translation>Wie dick das Papier ist: je dicker, desto größer der angebotene Einzug</translation>
    </message>
    <message>
        <source>Other face</source>
        <translation>Andere Seite</translation>
    </message>
    <message>
        <source>Show the other face</source>
        <translation>Die andere Seite zeigen</translation>
    </message>
    <message>
        <source>Shows the other face faintly, mirrored as it lies behind the sheet, so that you see what backs each panel; it never prints</source>
        <translation>Zeigt die andere Seite blass und gespiegelt, wie sie hinter dem Blatt liegt, damit Sie sehen, was hinter jeder Spalte liegt; sie wird nie gedruckt</translation>
    </message>
    <message>
        <source>Opacity of the other face</source>
        <translation>Deckkraft der anderen Seite</translation>
    </message>
    <message>
        <source>How strongly the other face shows behind the face being edited</source>
        <translation>Wie deutlich die andere Seite hinter der bearbeiteten Seite erscheint</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written in %2.</source>
        <translation>„%1“ wurde in %2 geschrieben.</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not fit in this brochure: its pictures together may hold up to %2 megapixels.<byte value="xd"/>
Nothing was added.</source>
        <translation>„%1“ passt nicht in diese Broschüre: Ihre Bilder dürfen zusammen höchstens %2 Megapixel haben.<byte value="xd"/>
Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>A brochure holds pictures of up to %1 megapixels.</source>
        <translation>Eine Broschüre fasst Bilder bis %1 Megapixel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, too large to be added.<byte value="xd"/>
%3<byte value="xd"/>
Nothing was added.</source>
        <translation>„%1“ hat %2 und ist zu groß, um hinzugefügt zu werden.<byte value="xd"/>
%3<byte value="xd"/>
Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, too large to be added as it is.<byte value="xd"/>
%3<byte value="xd"/>
Do you want to add it reduced to %4?</source>
        <translation>„%1“ hat %2 und ist zu groß, um unverändert hinzugefügt zu werden.<byte value="xd"/>
%3<byte value="xd"/>
Möchten Sie es auf %4 verkleinert hinzufügen?</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Ausgabeprofil</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>The printer&apos;s CMYK profile &quot;Export for print&quot; converts to and names in the file: %1</source>
        <translation>Das CMYK-Profil der Druckerei, in das „Für den Druck exportieren“ umrechnet und das es in der Datei angibt: %1</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Softproof</translation>
    </message>
    <message>
        <source>Show the brochure as the press prints it through the output profile, colours it cannot print in grey</source>
        <translation>Die Broschüre so zeigen, wie die Druckmaschine sie über das Ausgabeprofil druckt, nicht druckbare Farben in Grau</translation>
    </message>
    <message>
        <source>Soft proof</source>
        <translation>Softproof</translation>
    </message>
    <message>
        <source>The brochure cannot be shown as printed: %1.</source>
        <translation>Die Broschüre lässt sich nicht wie gedruckt zeigen: %1.</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*.*)</source>
        <translation>ICC-Profile (*.icc *.icm);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This profile cannot be used for print: %1.</source>
        <translation>Dieses Profil lässt sich nicht für den Druck verwenden: %1.</translation>
    </message>
    <message>
        <source>Unsaved work is kept for recovery again.</source>
        <translation>Ungespeicherte Arbeit wird wieder zur Wiederherstellung aufbewahrt.</translation>
    </message>
    <message>
        <source>Unsaved work cannot be kept for recovery: %1.</source>
        <translation>Ungespeicherte Arbeit kann nicht zur Wiederherstellung aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation>Palette...</translation>
    </message>
    <message>
        <source>The document&apos;s CMYK colours: each is offered first in the colour boxes and prints as exactly its inks in &quot;Export for print&quot;</source>
        <translation>Die CMYK-Farben des Dokuments: Jede wird in den Farbfeldern zuerst angeboten und bei &quot;Für den Druck exportieren&quot; mit genau ihren Farbanteilen gedruckt</translation>
    </message>
    <message>
        <source>Change palette</source>
        <translation>Palette ändern</translation>
    </message>
</context>
<context>
    <name>PaletteDialog</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cyan %</source>
        <translation>Cyan %</translation>
    </message>
    <message>
        <source>Magenta %</source>
        <translation>Magenta %</translation>
    </message>
    <message>
        <source>Yellow %</source>
        <translation>Gelb %</translation>
    </message>
    <message>
        <source>Black %</source>
        <translation>Schwarz %</translation>
    </message>
    <message>
        <source>Add swatch</source>
        <translation>Farbfeld hinzufügen</translation>
    </message>
    <message>
        <source>Remove swatch</source>
        <translation>Farbfeld entfernen</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Farbfeld %1</translation>
    </message>
</context>
<context>
    <name>PaperCatalogue</name>
    <message>
        <source>%1: it is a folder, not a catalogue</source>
        <translation>%1: das ist ein Ordner, kein Katalog</translation>
    </message>
    <message>
        <source>%1: it is not a regular file</source>
        <translation>%1: das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than any catalogue can be (%2 KiB at most)</source>
        <translation>%1: die Datei ist größer, als ein Katalog sein kann (höchstens %2 KiB)</translation>
    </message>
    <message>
        <source>%1: the catalogue is empty</source>
        <translation>%1: der Katalog ist leer</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>the PDF could not be completed: %1</source>
        <translation>das PDF konnte nicht fertiggestellt werden: %1</translation>
    </message>
    <message>
        <source>the PDF could not be completed: its finishing module is missing (%1)</source>
        <translation>das PDF konnte nicht fertiggestellt werden: das Modul zum Fertigstellen fehlt (%1)</translation>
    </message>
    <message>
        <source>the output profile cannot convert colours</source>
        <translation>das Ausgabeprofil kann keine Farben umrechnen</translation>
    </message>
    <message>
        <source>the output profile is not an ICC profile</source>
        <translation>das Ausgabeprofil ist kein ICC-Profil</translation>
    </message>
    <message>
        <source>the output profile is not a printer&apos;s CMYK profile</source>
        <translation>das Ausgabeprofil ist kein CMYK-Druckprofil</translation>
    </message>
    <message>
        <source>the PDF written is damaged: %1</source>
        <translation>die geschriebene PDF-Datei ist beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>PixmapItem</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>inside</source>
        <translation>Innenseite</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>Außenseite</translation>
    </message>
    <message>
        <source>Text &quot;%1&quot;</source>
        <translation>Text „%1“</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot;</source>
        <translation>Bild „%1“</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Ein Bild</translation>
    </message>
    <message>
        <source>An item</source>
        <translation>Ein Objekt</translation>
    </message>
    <message>
        <source>%1 on the %2 has %3 pixels per inch at its placed size</source>
        <translation>%1 auf der %2 hat in der platzierten Größe %3 Pixel pro Zoll</translation>
    </message>
    <message>
        <source>%1 on the %2 crosses a fold</source>
        <translation>%1 auf der %2 liegt über einem Falz</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of a fold</source>
        <translation>%1 auf der %2 liegt weniger als %3 mm von einem Falz entfernt</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of the trim</source>
        <translation>%1 auf der %2 liegt weniger als %3 mm von der Schnittkante entfernt</translation>
    </message>
    <message>
        <source>%1 on the %2 reaches beyond the sheet, but the bleed is 0 mm</source>
        <translation>%1 auf der %2 reicht über das Blatt hinaus, aber der Anschnitt beträgt 0 mm</translation>
    </message>
    <message>
        <source>%1 on the %2 is partly outside the sheet but does not fill the bleed: it will be cut</source>
        <translation>%1 auf der %2 liegt teilweise außerhalb des Blatts, füllt den Anschnitt aber nicht aus und wird abgeschnitten</translation>
    </message>
    <message>
        <source>%1 on the %2 uses the font &quot;%3&quot;, which is not installed; &quot;%4&quot; is used instead</source>
        <translation>%1 auf der %2 verwendet die Schrift „%3“, die nicht installiert ist; stattdessen wird „%4“ verwendet</translation>
    </message>
    <message>
        <source>%1 on the %2 is hidden and will not be printed</source>
        <translation>%1 auf der %2 ist ausgeblendet und wird nicht gedruckt</translation>
    </message>
    <message>
        <source>The %1 has nothing on it that will be printed</source>
        <translation>Auf der %1 ist nichts, was gedruckt wird</translation>
    </message>
    <message>
        <source>The outside and the inside have different orientations</source>
        <translation>Außen- und Innenseite haben unterschiedliche Ausrichtungen</translation>
    </message>
    <message>
        <source>Shape &quot;%1&quot;</source>
        <translation>Form „%1“</translation>
    </message>
    <message>
        <source>A rectangle</source>
        <translation>Ein Rechteck</translation>
    </message>
    <message>
        <source>An ellipse</source>
        <translation>Eine Ellipse</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Eine Linie</translation>
    </message>
    <message>
        <source>%1 on the %2 runs past the bottom of the sheet</source>
        <translation>%1 auf der %2 reicht über den unteren Blattrand hinaus</translation>
    </message>
    <message>
        <source>%1 on the %2 uses the font &quot;%3&quot;, which is not installed; &quot;%4&quot;, which has the same letter widths, is used instead</source>
        <translation>%1 auf der %2 verwendet die Schrift „%3“, die nicht installiert ist; stattdessen wird „%4“ mit denselben Buchstabenbreiten verwendet</translation>
    </message>
</context>
<context>
    <name>PreflightPanel</name>
    <message>
        <source>Check for print</source>
        <translation>Druckprüfung</translation>
    </message>
    <message>
        <source>Nothing to look at: the brochure is ready to print.</source>
        <translation>Nichts zu beanstanden: Die Broschüre ist druckfertig.</translation>
    </message>
    <message>
        <source>Findings of the check for print</source>
        <translation>Ergebnisse der Druckprüfung</translation>
    </message>
    <message>
        <source>What could spoil the print: click a finding to show its object</source>
        <translation>Was den Druck verderben könnte: ein Ergebnis anklicken, um sein Objekt zu zeigen</translation>
    </message>
</context>
<context>
    <name>Press</name>
    <message>
        <source>the output profile is not an ICC profile</source>
        <translation>das Ausgabeprofil ist kein ICC-Profil</translation>
    </message>
    <message>
        <source>the output profile is not a printer&apos;s CMYK profile</source>
        <translation>das Ausgabeprofil ist kein CMYK-Druckprofil</translation>
    </message>
    <message>
        <source>the output profile cannot convert colours</source>
        <translation>das Ausgabeprofil kann keine Farben umrechnen</translation>
    </message>
</context>
<context>
    <name>PrintExporter</name>
    <message>
        <source>the sheet has no size: no paper is selected</source>
        <translation>das Blatt hat keine Größe: kein Papier ist ausgewählt</translation>
    </message>
    <message>
        <source>the bleed must be between 0 and %1 mm</source>
        <translation>der Anschnitt muss zwischen 0 und %1 mm liegen</translation>
    </message>
    <message>
        <source>the JPEG quality must be between 1 and 100</source>
        <translation>die JPEG-Qualität muss zwischen 1 und 100 liegen</translation>
    </message>
    <message>
        <source>the maximum picture resolution must be at least 72 pixels per inch</source>
        <translation>die höchste Bildauflösung muss mindestens 72 Pixel pro Zoll betragen</translation>
    </message>
    <message>
        <source>the paper&apos;s size cannot be exported</source>
        <translation>das Papierformat lässt sich nicht exportieren</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>die PDF-Ausgabe konnte nicht beginnen</translation>
    </message>
    <message>
        <source>the marks must start between the bleed and %1 mm from the trim</source>
        <translation>die Marken müssen zwischen dem Anschnitt und %1 mm von der Schnittkante beginnen</translation>
    </message>
    <message>
        <source>roll fold</source>
        <translation>Wickelfalz</translation>
    </message>
    <message>
        <source>tri-fold in equal thirds</source>
        <translation>in gleiche Drittel gefalzt</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 - turn on the short edge</source>
        <translation>%1 - %2 - %3 - %4 - über die kurze Kante wenden</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>Außenseite</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>Innenseite</translation>
    </message>
    <message>
        <source>the output profile %1 cannot be read</source>
        <translation>das Ausgabeprofil %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the output profile %1 is not a printer&apos;s CMYK profile</source>
        <translation>das Ausgabeprofil %1 ist kein CMYK-Druckprofil</translation>
    </message>
</context>
<context>
    <name>ProgressDialogPrompt</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How much of the work is done</source>
        <translation>Wie viel der Arbeit erledigt ist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the work; no file is written and a file of that name is left as it was (Esc)</source>
        <translation>Bricht die Arbeit ab; es wird keine Datei geschrieben, und eine Datei dieses Namens bleibt, wie sie war (Esc)</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>the data is longer than its length header says</source>
        <translation>die Daten sind länger, als ihre Längenangabe sagt</translation>
    </message>
    <message>
        <source>the compressed data is cut short</source>
        <translation>die komprimierten Daten brechen vorzeitig ab</translation>
    </message>
    <message>
        <source>the compressed data is corrupt</source>
        <translation>die komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>the file is too short to be a project</source>
        <translation>die Datei ist zu kurz für ein Projekt</translation>
    </message>
    <message>
        <source>it is not a project file: its data is not compressed as a project&apos;s is</source>
        <translation>das ist keine Projektdatei: ihre Daten sind nicht wie die eines Projekts komprimiert</translation>
    </message>
    <message>
        <source>the file claims %1 MiB of project text, more than the %2 MiB a project may hold</source>
        <translation>die Datei gibt %1 MiB Projekttext an, mehr als die %2 MiB, die ein Projekt enthalten darf</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the project holds no text</source>
        <translation>das Projekt enthält keinen Text</translation>
    </message>
    <message>
        <source>the project&apos;s XML is nested more than %1 levels deep</source>
        <translation>das XML des Projekts ist mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>the project is not well-formed XML (line %1, column %2: %3)</source>
        <translation>das Projekt ist kein wohlgeformtes XML (Zeile %1, Spalte %2: %3)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a project file</source>
        <translation>das ist ein Ordner, keine Projektdatei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is larger than any project can be</source>
        <translation>die Datei ist größer, als ein Projekt sein kann</translation>
    </message>
    <message>
        <source>the project is larger than the %1 MiB a project file may hold</source>
        <translation>das Projekt ist größer als die %1 MiB, die eine Projektdatei enthalten darf</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>there is not enough memory to open it: a picture could not be decoded</source>
        <translation>der Speicher reicht nicht aus, um es zu öffnen: ein Bild konnte nicht dekodiert werden</translation>
    </message>
</context>
<context>
    <name>ProjectGuard</name>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>Prozess %1 auf %2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>a brochure that was never saved</source>
        <translation>eine nie gespeicherte Broschüre</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Opens the kept work as a modified brochure under its own name</source>
        <translation>Öffnet die aufbewahrte Arbeit als geänderte Broschüre unter ihrem eigenen Namen</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Für später aufbewahren</translation>
    </message>
    <message>
        <source>Leaves the kept work where it is; it is offered again at the next start</source>
        <translation>Lässt die aufbewahrte Arbeit, wo sie ist; sie wird beim nächsten Start wieder angeboten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Deletes the kept work for good</source>
        <translation>Löscht die aufbewahrte Arbeit endgültig</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>Projekt in Verwendung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another editor (%2).<byte value="xd"/>
<byte value="xd"/>
Changes saved by both would overwrite each other. Do you want to open it read-only?</source>
        <translation>„%1“ ist in einem anderen Editor geöffnet (%2).<byte value="xd"/>
<byte value="xd"/>
Was beide speichern, würde sich gegenseitig überschreiben. Möchten Sie es schreibgeschützt öffnen?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Opens the project; saving it asks for a new name</source>
        <translation>Öffnet das Projekt; beim Speichern wird nach einem neuen Namen gefragt</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Opens the project for editing although another editor has it open</source>
        <translation>Öffnet das Projekt zum Bearbeiten, obwohl ein anderer Editor es geöffnet hat</translation>
    </message>
    <message>
        <source>Leaves the brochure as it is</source>
        <translation>Lässt die Broschüre, wie sie ist</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How much of the work is done</source>
        <translation>Wie viel der Arbeit erledigt ist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the work; no file is written and a file of that name is left as it was (Esc)</source>
        <translation>Bricht die Arbeit ab; es wird keine Datei geschrieben, und eine Datei dieses Namens bleibt, wie sie war (Esc)</translation>
    </message>
    <message>
        <source>Plexafold did not close properly, and unsaved work was kept.<byte value="xd"/>
<byte value="xd"/>
Project: %1<byte value="xd"/>
Last kept: %2</source>
        <translation>Plexafold wurde nicht ordnungsgemäß beendet, und ungespeicherte Arbeit wurde aufbewahrt.<byte value="xd"/>
<byte value="xd"/>
Projekt: %1<byte value="xd"/>
Zuletzt aufbewahrt: %2</translation>
    </message>
    <message>
        <source>File on disk last saved: %1</source>
        <translation>Datei auf dem Datenträger zuletzt gespeichert: %1</translation>
    </message>
    <message>
        <source>The file on disk is newer: it was saved after this work was kept, perhaps by another editor. Saving the recovered work asks before it replaces the file.</source>
        <translation>Die Datei auf dem Datenträger ist neuer: Sie wurde gespeichert, nachdem diese Arbeit aufbewahrt wurde, vielleicht von einem anderen Editor. Beim Speichern der wiederhergestellten Arbeit wird nachgefragt, bevor die Datei ersetzt wird.</translation>
    </message>
    <message>
        <source>Do you want to recover it now?</source>
        <translation>Möchten Sie sie jetzt wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Picture outside the project</source>
        <translation>Bild außerhalb des Projekts</translation>
    </message>
    <message>
        <source>The project names a picture outside its own folder:
%1

Read it into the brochure? A brochure saved or exported afterwards carries the picture with it.</source>
        <translation>Das Projekt verweist auf ein Bild außerhalb seines eigenen Ordners:
%1

Soll es in die Broschüre eingelesen werden? Eine danach gespeicherte oder exportierte Broschüre enthält das Bild dann selbst.</translation>
    </message>
</context>
<context>
    <name>QRibbonTabs</name>
    <message>
        <source>Expand the ribbon</source>
        <translation>Menüband ausklappen</translation>
    </message>
    <message>
        <source>Collapse the ribbon</source>
        <translation>Menüband einklappen</translation>
    </message>
    <message>
        <source>Show the ribbon&apos;s commands again</source>
        <translation>Die Befehle des Menübands wieder zeigen</translation>
    </message>
    <message>
        <source>Hide the ribbon&apos;s commands, keeping only its tabs</source>
        <translation>Die Befehle des Menübands verbergen, nur die Registerkarten bleiben</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open the File menu</source>
        <translation>Das Menü Datei öffnen</translation>
    </message>
    <message>
        <source>Ribbon tabs</source>
        <translation>Registerkarten des Menübands</translation>
    </message>
    <message>
        <source>Choose a group of commands</source>
        <translation>Eine Gruppe von Befehlen wählen</translation>
    </message>
</context>
<context>
    <name>RibbonFileMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save as Image...</source>
        <translation>Als Bild speichern...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Als SVG speichern...</translation>
    </message>
    <message>
        <source>Letter Landscape</source>
        <translation>Letter quer</translation>
    </message>
    <message>
        <source>Letter Portrait</source>
        <translation>Letter hoch</translation>
    </message>
    <message>
        <source>Legal Landscape</source>
        <translation>Legal quer</translation>
    </message>
    <message>
        <source>Legal Portrait</source>
        <translation>Legal hoch</translation>
    </message>
    <message>
        <source>Start a new document; point at it for more paper choices</source>
        <translation>Ein neues Dokument beginnen; mit dem Mauszeiger darauf zeigen für weitere Papierformate</translation>
    </message>
    <message>
        <source>Open a document from a file</source>
        <translation>Ein Dokument aus einer Datei öffnen</translation>
    </message>
    <message>
        <source>Save the document</source>
        <translation>Das Dokument speichern</translation>
    </message>
    <message>
        <source>Save the document under another name; point at it for the export choices</source>
        <translation>Das Dokument unter einem anderen Namen speichern; mit dem Mauszeiger darauf zeigen für die Exportformate</translation>
    </message>
    <message>
        <source>Close the window and quit</source>
        <translation>Das Fenster schließen und beenden</translation>
    </message>
    <message>
        <source>Export the face shown as a picture</source>
        <translation>Die angezeigte Seite als Bild exportieren</translation>
    </message>
    <message>
        <source>Export the face shown as a one-page PDF file</source>
        <translation>Die angezeigte Seite als einseitige PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>Export the face shown as an SVG drawing</source>
        <translation>Die angezeigte Seite als SVG-Zeichnung exportieren</translation>
    </message>
    <message>
        <source>Start a new document on Letter paper, landscape</source>
        <translation>Ein neues Dokument auf Letter-Papier im Querformat beginnen</translation>
    </message>
    <message>
        <source>Start a new document on Letter paper, portrait</source>
        <translation>Ein neues Dokument auf Letter-Papier im Hochformat beginnen</translation>
    </message>
    <message>
        <source>Start a new document on Legal paper, landscape</source>
        <translation>Ein neues Dokument auf Legal-Papier im Querformat beginnen</translation>
    </message>
    <message>
        <source>Start a new document on Legal paper, portrait</source>
        <translation>Ein neues Dokument auf Legal-Papier im Hochformat beginnen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Check for print</source>
        <translation>Für den Druck prüfen</translation>
    </message>
    <message>
        <source>Export for print...</source>
        <translation>Für den Druck exportieren...</translation>
    </message>
    <message>
        <source>Print both faces of the brochure on a printer, after a check for print</source>
        <translation>Beide Seiten der Broschüre nach einer Druckprüfung auf einem Drucker drucken</translation>
    </message>
    <message>
        <source>Look for what would spoil the print, such as blurred pictures or objects near a fold, and list it beside the brochure</source>
        <translation>Suchen, was den Druck verderben würde, etwa unscharfe Bilder oder Objekte nahe einem Falz, und es neben der Broschüre auflisten</translation>
    </message>
    <message>
        <source>Export both faces as a PDF file for a print shop, with bleed and crop marks</source>
        <translation>Beide Seiten als PDF-Datei für die Druckerei exportieren, mit Anschnitt und Schnittmarken</translation>
    </message>
    <message>
        <source>From template...</source>
        <translation>Aus Vorlage...</translation>
    </message>
    <message>
        <source>Start a new brochure from a ready-made design or from one of your own templates</source>
        <translation>Eine neue Broschüre aus einem fertigen Entwurf oder einer Ihrer eigenen Vorlagen beginnen</translation>
    </message>
    <message>
        <source>Save as template...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Keep the brochure as a template of your own, offered by &quot;From template...&quot;</source>
        <translation>Die Broschüre als eigene Vorlage aufbewahren, die „Aus Vorlage...“ anbietet</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>New on paper</source>
        <translation>Neu auf Papier</translation>
    </message>
    <message>
        <source>Export the face shown</source>
        <translation>Angezeigte Seite exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>RibbonPage</name>
    <message>
        <source>Scroll the ribbon left</source>
        <translation>Menüband nach links rollen</translation>
    </message>
    <message>
        <source>Show the commands to the left</source>
        <translation>Die Befehle weiter links zeigen</translation>
    </message>
    <message>
        <source>Scroll the ribbon right</source>
        <translation>Menüband nach rechts rollen</translation>
    </message>
    <message>
        <source>Show the commands to the right</source>
        <translation>Die Befehle weiter rechts zeigen</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <source>Horizontal ruler</source>
        <translation>Horizontales Lineal</translation>
    </message>
    <message>
        <source>Vertical ruler</source>
        <translation>Vertikales Lineal</translation>
    </message>
    <message>
        <source>Drag from here onto the sheet to make a horizontal guide</source>
        <translation>Von hier auf das Blatt ziehen, um eine horizontale Hilfslinie anzulegen</translation>
    </message>
    <message>
        <source>Drag from here onto the sheet to make a vertical guide</source>
        <translation>Von hier auf das Blatt ziehen, um eine vertikale Hilfslinie anzulegen</translation>
    </message>
</context>
<context>
    <name>SceneHistory</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Objekte hinzufügen</translation>
    </message>
    <message>
        <source>Move to other face</source>
        <translation>Auf die andere Seite verschieben</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Reihenfolge ändern</translation>
    </message>
    <message>
        <source>Change paper</source>
        <translation>Papier ändern</translation>
    </message>
    <message>
        <source>Change orientation</source>
        <translation>Ausrichtung ändern</translation>
    </message>
    <message>
        <source>Change sheet color</source>
        <translation>Blattfarbe ändern</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Change opacity</source>
        <translation>Deckkraft ändern</translation>
    </message>
    <message>
        <source>Change proportions lock</source>
        <translation>Seitenverhältnis sperren oder freigeben</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Change bleed</source>
        <translation>Anschnitt ändern</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Add shape</source>
        <translation>Form hinzufügen</translation>
    </message>
    <message>
        <source>Change fold</source>
        <translation>Falz ändern</translation>
    </message>
    <message>
        <source>Change safe margin</source>
        <translation>Sicherheitsabstand ändern</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Delete guide</source>
        <translation>Hilfslinie löschen</translation>
    </message>
    <message>
        <source>Move guide</source>
        <translation>Hilfslinie verschieben</translation>
    </message>
    <message>
        <source>Format text</source>
        <translation>Text formatieren</translation>
    </message>
    <message>
        <source>Change frame width</source>
        <translation>Rahmenbreite ändern</translation>
    </message>
    <message>
        <source>Change shape</source>
        <translation>Form ändern</translation>
    </message>
    <message>
        <source>Change palette</source>
        <translation>Palette ändern</translation>
    </message>
</context>
<context>
    <name>ShapeItem</name>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Designs two-sided tri-fold brochures.</source>
        <translation>Gestaltet beidseitige, dreiteilige Broschüren.</translation>
    </message>
    <message>
        <source>Brochure projects (.brc) to open.</source>
        <translation>Zu öffnende Broschürenprojekte (.brc).</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>New from template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>Designs that come with Plexafold:</source>
        <translation>Entwürfe, die Plexafold mitbringt:</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Designs that come with Plexafold; double-click one to start a new brochure from it</source>
        <translation>Entwürfe, die Plexafold mitbringt; einen doppelklicken, um daraus eine neue Broschüre zu beginnen</translation>
    </message>
    <message>
        <source>My templates:</source>
        <translation>Meine Vorlagen:</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Meine Vorlagen</translation>
    </message>
    <message>
        <source>Your own templates, saved with &quot;Save as template&quot; into %1</source>
        <translation>Ihre eigenen Vorlagen, mit „Als Vorlage speichern“ in %1 gespeichert</translation>
    </message>
    <message>
        <source>None yet: &quot;Save as template&quot; in the File menu keeps the brochure you are working on as a template of your own.</source>
        <translation>Noch keine: „Als Vorlage speichern“ im Menü Datei bewahrt die Broschüre, an der Sie arbeiten, als eigene Vorlage auf.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Start a new brochure from the chosen template</source>
        <translation>Eine neue Broschüre aus der gewählten Vorlage beginnen</translation>
    </message>
    <message>
        <source>Close this window and keep the brochure as it is</source>
        <translation>Dieses Fenster schließen und die Broschüre lassen, wie sie ist</translation>
    </message>
    <message>
        <source>Café or restaurant menu</source>
        <translation>Speisekarte für Café oder Restaurant</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Veranstaltung</translation>
    </message>
    <message>
        <source>Services of a small business</source>
        <translation>Leistungen eines kleinen Unternehmens</translation>
    </message>
    <message>
        <source>Property for sale</source>
        <translation>Immobilie zu verkaufen</translation>
    </message>
    <message>
        <source>Charity or club</source>
        <translation>Verein oder gemeinnützige Organisation</translation>
    </message>
    <message>
        <source>School or course</source>
        <translation>Schule oder Kurs</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nicht lesbar)</translation>
    </message>
    <message>
        <source>Town walk (Z fold)</source>
        <translation>Stadtrundgang (Zickzackfalz)</translation>
    </message>
    <message>
        <source>Exhibition (gate fold)</source>
        <translation>Ausstellung (Fensterfalz)</translation>
    </message>
</context>
</TS>
