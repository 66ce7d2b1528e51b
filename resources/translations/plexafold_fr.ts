<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>À propos de Plexafold</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © Quorvane&lt;br/&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © Quorvane&lt;br/&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Copyright © 2026 Quorvane. Plexafold is passed on under the terms Quorvane gives with it.</source>
        <translation>Copyright © 2026 Quorvane. Plexafold est distribué selon les conditions que Quorvane y joint.</translation>
    </message>
    <message>
        <source>Most of the command icons are taken from KDE&apos;s Oxygen icon theme (copyright 2007 the Oxygen team: David Miller, David Vignoni, Johann Ollivier Lapeyre, Kenneth Wimer, Nuno Pinheiro, Riccardo Iaconelli) and are licensed under the GNU Lesser General Public License, version 3 or (at your option) any later version (LGPL-3+).</source>
        <translation>La plupart des icônes des commandes proviennent du thème d’icônes Oxygen de KDE (copyright 2007 l’équipe Oxygen&#xa0;: David Miller, David Vignoni, Johann Ollivier Lapeyre, Kenneth Wimer, Nuno Pinheiro, Riccardo Iaconelli) et sont placées sous la GNU Lesser General Public License, version 3 ou (à votre choix) toute version ultérieure (LGPL-3+).</translation>
    </message>
    <message>
        <source>The full texts of the GNU LGPL version 3 and of the GNU GPL version 3 it builds on follow.</source>
        <translation>Suivent les textes complets de la GNU LGPL version 3 et de la GNU GPL version 3 sur laquelle elle repose.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>the window, pictures, PDF and SVG</source>
        <translation>la fenêtre, les images, le PDF et le SVG</translation>
    </message>
    <message>
        <source>GNU LGPL version 3</source>
        <translation>GNU LGPL version 3</translation>
    </message>
    <message>
        <source>spell checking</source>
        <translation>vérification orthographique</translation>
    </message>
    <message>
        <source>GNU LGPL version 2.1 or later</source>
        <translation>GNU LGPL version 2.1 ou ultérieure</translation>
    </message>
    <message>
        <source>the dictionaries, through Sonnet</source>
        <translation>les dictionnaires, via Sonnet</translation>
    </message>
    <message>
        <source>GNU LGPL version 2.1 or later, GNU GPL version 2 or later, or MPL 1.1</source>
        <translation>GNU LGPL version 2.1 ou ultérieure, GNU GPL version 2 ou ultérieure, ou MPL 1.1</translation>
    </message>
    <message>
        <source>finishing PDF files</source>
        <translation>finalisation des fichiers PDF</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Licence Apache 2.0</translation>
    </message>
    <message>
        <source>compressing projects and pictures</source>
        <translation>compression des projets et des images</translation>
    </message>
    <message>
        <source>zlib licence</source>
        <translation>licence zlib</translation>
    </message>
    <message>
        <source>reading projects</source>
        <translation>lecture des projets</translation>
    </message>
    <message>
        <source>BSD 3-Clause licence</source>
        <translation>licence BSD à 3 clauses</translation>
    </message>
    <message>
        <source>the desktop&apos;s recent documents</source>
        <translation>les documents récents du bureau</translation>
    </message>
    <message>
        <source>Plexafold is built with:</source>
        <translation>Plexafold est construit avec&#xa0;:</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
</context>
<context>
    <name>Autosaver</name>
    <message>
        <source>the copy could not be written</source>
        <translation>la copie n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>the recovery folder &quot;%1&quot; cannot be used</source>
        <translation>le dossier de récupération «&#xa0;%1&#xa0;» est inutilisable</translation>
    </message>
</context>
<context>
    <name>BrochurePrinter</name>
    <message>
        <source>the sheet has no size: no paper is selected</source>
        <translation>la feuille n’a pas de taille&#xa0;: aucun papier n’est sélectionné</translation>
    </message>
    <message>
        <source>the printer could not start</source>
        <translation>l’imprimante n’a pas pu démarrer</translation>
    </message>
</context>
<context>
    <name>BrochureScene</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Aligner les bords gauches</translation>
    </message>
    <message>
        <source>Align horizontal centers</source>
        <translation>Aligner les centres horizontalement</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Aligner les bords droits</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Aligner les bords supérieurs</translation>
    </message>
    <message>
        <source>Align vertical centers</source>
        <translation>Aligner les centres verticalement</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Aligner les bords inférieurs</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Change fill</source>
        <translation>Changer le remplissage</translation>
    </message>
    <message>
        <source>Change stroke</source>
        <translation>Changer le contour</translation>
    </message>
    <message>
        <source>Change corners</source>
        <translation>Changer les coins</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Change fold</source>
        <translation>Changer le pli</translation>
    </message>
</context>
<context>
    <name>BrochureTextItem</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>%1 on the %2 crosses a fold</source>
        <translation>%1 sur la %2 chevauche un pli</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of a fold</source>
        <translation>%1 sur la %2 se trouve à moins de %3&#xa0;mm d’un pli</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of the trim</source>
        <translation>%1 sur la %2 se trouve à moins de %3&#xa0;mm du bord de coupe</translation>
    </message>
    <message>
        <source>%1 on the %2 reaches beyond the sheet, but the bleed is 0 mm</source>
        <translation>%1 sur la %2 dépasse de la feuille, mais le fond perdu est de 0&#xa0;mm</translation>
    </message>
    <message>
        <source>%1 on the %2 is partly outside the sheet but does not fill the bleed: it will be cut</source>
        <translation>%1 sur la %2 sort en partie de la feuille sans remplir le fond perdu&#xa0;: son bord sera coupé</translation>
    </message>
    <message>
        <source>%1 on the %2 is hidden and will not be printed</source>
        <translation>%1 sur la %2 est invisible et ne s’imprimera pas</translation>
    </message>
    <message>
        <source>The %1 has nothing on it that will be printed</source>
        <translation>Rien sur la %1 ne sera imprimé</translation>
    </message>
</context>
<context>
    <name>ColorChooserButton</name>
    <message>
        <source>More...</source>
        <translation>Autres...</translation>
    </message>
</context>
<context>
    <name>CustomSizeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Width (px):</source>
        <translation>Largeur (px)&#xa0;:</translation>
    </message>
    <message>
        <source>Height (px):</source>
        <translation>Hauteur (px)&#xa0;:</translation>
    </message>
    <message>
        <source>Attenetion</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Some of parameters are incorrect!</source>
        <translation>Certaines valeurs sont incorrectes&#xa0;!</translation>
    </message>
    <message>
        <source>The name the paper box shows for the new size</source>
        <translation>Le nom sous lequel le nouveau format apparaît dans la liste des papiers</translation>
    </message>
    <message>
        <source>Add the new paper size and make it the brochure&apos;s paper</source>
        <translation>Ajouter le nouveau format de papier et l’utiliser pour le dépliant</translation>
    </message>
    <message>
        <source>Close this window without adding a paper size</source>
        <translation>Fermer cette fenêtre sans ajouter de format de papier</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width of the new paper, upright, in the unit shown (or typed after the number: mm, in, pt, px)</source>
        <translation>Largeur du nouveau papier, en portrait, dans l’unité affichée (ou saisie après le nombre&#xa0;: mm, in, pt, px)</translation>
    </message>
    <message>
        <source>Height of the new paper, upright, in the unit shown (or typed after the number: mm, in, pt, px)</source>
        <translation>Hauteur du nouveau papier, en portrait, dans l’unité affichée (ou saisie après le nombre&#xa0;: mm, in, pt, px)</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Largeur (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Hauteur (%1)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DesktopRecentFiles</name>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>the sheet has no size: no paper is selected</source>
        <translation>la feuille n’a pas de taille&#xa0;: aucun papier n’est sélectionné</translation>
    </message>
    <message>
        <source>the paper&apos;s size cannot be exported</source>
        <translation>le format du papier ne peut pas être exporté</translation>
    </message>
    <message>
        <source>the file name has no suffix to choose an image format by</source>
        <translation>le nom du fichier n’a pas d’extension permettant de choisir un format d’image</translation>
    </message>
    <message>
        <source>no image format that can be written is called &quot;%1&quot;</source>
        <translation>aucun format d’image inscriptible ne s’appelle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an image of %1 x %2 pixels is too large to make</source>
        <translation>une image de %1 x %2 pixels est trop grande pour être créée</translation>
    </message>
    <message>
        <source>there is not enough memory to write the image</source>
        <translation>la mémoire ne suffit pas pour écrire l’image</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>l’écriture du PDF n’a pas pu commencer</translation>
    </message>
    <message>
        <source>the SVG writer could not start</source>
        <translation>l’écriture du SVG n’a pas pu commencer</translation>
    </message>
    <message>
        <source>there is not enough memory to export at this size (%1 x %2 pixels)</source>
        <translation>la mémoire ne suffit pas pour exporter à cette taille (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>there is not enough memory to write the PDF file</source>
        <translation>la mémoire ne suffit pas pour écrire le fichier PDF</translation>
    </message>
</context>
<context>
    <name>FoldGeometry</name>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Flap</source>
        <translation>Volet rabattu</translation>
    </message>
    <message>
        <source>Inside of the cover</source>
        <translation>Intérieur de la couverture</translation>
    </message>
    <message>
        <source>Inside middle</source>
        <translation>Intérieur, milieu</translation>
    </message>
    <message>
        <source>Inside of the flap</source>
        <translation>Intérieur du volet rabattu</translation>
    </message>
    <message>
        <source>Reverse, first panel</source>
        <translation>Verso, premier volet</translation>
    </message>
    <message>
        <source>Reverse, second panel</source>
        <translation>Verso, deuxième volet</translation>
    </message>
    <message>
        <source>Cover, left half</source>
        <translation>Couverture, moitié gauche</translation>
    </message>
    <message>
        <source>Cover, right half</source>
        <translation>Couverture, moitié droite</translation>
    </message>
    <message>
        <source>Inside of the left gate</source>
        <translation>Intérieur du volet gauche</translation>
    </message>
    <message>
        <source>Centre spread</source>
        <translation>Volet central</translation>
    </message>
    <message>
        <source>Inside of the right gate</source>
        <translation>Intérieur du volet droit</translation>
    </message>
</context>
<context>
    <name>FoldedPreview</name>
    <message>
        <source>Folded preview</source>
        <translation>Aperçu plié</translation>
    </message>
    <message>
        <source>The brochure as it will be held: closed, with the cover opened, and opened out</source>
        <translation>Le dépliant tel qu’on le tiendra en main&#xa0;: fermé, couverture ouverte, puis entièrement déplié</translation>
    </message>
    <message>
        <source>Closed, front</source>
        <translation>Fermé, recto</translation>
    </message>
    <message>
        <source>Closed, back</source>
        <translation>Fermé, verso</translation>
    </message>
    <message>
        <source>Cover opened</source>
        <translation>Couverture ouverte</translation>
    </message>
    <message>
        <source>Opened out</source>
        <translation>Entièrement déplié</translation>
    </message>
    <message>
        <source>The cover, as the folded brochure is first seen</source>
        <translation>La couverture, telle qu’on voit d’abord le dépliant plié</translation>
    </message>
    <message>
        <source>The back of the folded brochure</source>
        <translation>Le dos du dépliant plié</translation>
    </message>
    <message>
        <source>The cover opened: the inside of the cover beside the flap that folds in</source>
        <translation>La couverture ouverte&#xa0;: l’intérieur de la couverture à côté du volet rabattu</translation>
    </message>
    <message>
        <source>The whole inside face, opened out</source>
        <translation>Toute la face intérieure, dépliée</translation>
    </message>
    <message>
        <source>Gates opening</source>
        <translation>Volets entrouverts</translation>
    </message>
    <message>
        <source>The two gates half open over the centre spread</source>
        <translation>Les deux volets entrouverts sur le volet central</translation>
    </message>
    <message>
        <source>The cover opened: the inside of the cover beside the middle panel</source>
        <translation>La couverture ouverte&#xa0;: l’intérieur de la couverture à côté du volet central</translation>
    </message>
</context>
<context>
    <name>ItemClipboard</name>
    <message>
        <source>the copied items are too large</source>
        <translation>les objets copiés sont trop grands</translation>
    </message>
    <message>
        <source>the copied data holds no item</source>
        <translation>les données copiées ne contiennent aucun objet</translation>
    </message>
    <message>
        <source>the files named hold no picture that can be read</source>
        <translation>les fichiers indiqués ne contiennent aucune image lisible</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>le texte est vide</translation>
    </message>
    <message>
        <source>the text is too long for a text block</source>
        <translation>le texte est trop long pour un bloc de texte</translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation>l’image ne peut pas être lue</translation>
    </message>
    <message>
        <source>the clipboard holds nothing the editor can paste</source>
        <translation>le presse-papiers ne contient rien qui puisse être collé</translation>
    </message>
    <message>
        <source>the brochure&apos;s pictures together would be more than the %1 megapixels a brochure holds</source>
        <translation>les images du dépliant dépasseraient ensemble les %1&#xa0;mégapixels qu’un dépliant peut contenir</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; a brochure holds pictures of up to %3 megapixels</source>
        <translation>l’image fait %1 x %2 pixels&#xa0;; un dépliant contient des images de %3&#xa0;mégapixels au plus</translation>
    </message>
</context>
<context>
    <name>LengthUnit</name>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Pixels (300 dpi)</source>
        <translation>Pixels (300&#xa0;ppp)</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimètres</translation>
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
        <translation>Visible</translation>
    </message>
    <message>
        <source>Show or hide this object on the sheet</source>
        <translation>Afficher ou masquer cet objet sur la feuille</translation>
    </message>
    <message>
        <source>On the outside face</source>
        <translation>Sur la face extérieure</translation>
    </message>
    <message>
        <source>Move this object to the other face: pressed, it lies on the outside face</source>
        <translation>Déplacer cet objet sur l’autre face&#xa0;: enfoncé, il se trouve sur la face extérieure</translation>
    </message>
    <message>
        <source>Show on the inside</source>
        <translation>Afficher sur la face intérieure</translation>
    </message>
    <message>
        <source>Show on the outside</source>
        <translation>Afficher sur la face extérieure</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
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
        <translation>Propriétés</translation>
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
        <translation>G</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>S</source>
        <translation>B</translation>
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
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Ojects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos de Plexafold...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Add image...</source>
        <translation>Ajouter une image...</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Faire pivoter vers la droite</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Save to Image...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Plexafold by Quorvane: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Plexafold par Quorvane&#xa0;: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Zoom 1.00</source>
        <translation>Zoom 1.00</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Object operations</source>
        <translation>Opérations sur les objets</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Brochure</source>
        <translation>Dépliant</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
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
        <translation>Ajouter un bloc de texte sur la face affichée</translation>
    </message>
    <message>
        <source>Font family of the selected text</source>
        <translation>Police du texte sélectionné</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Make the selected text bold</source>
        <translation>Mettre le texte sélectionné en gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Make the selected text italic</source>
        <translation>Mettre le texte sélectionné en italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Underline the selected text</source>
        <translation>Souligner le texte sélectionné</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Strike out the selected text</source>
        <translation>Barrer le texte sélectionné</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Color of the selected text</source>
        <translation>Couleur du texte sélectionné</translation>
    </message>
    <message>
        <source>X position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y position</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Keep width and height in proportion when either is changed</source>
        <translation>Garder la largeur et la hauteur proportionnelles quand l’une d’elles change</translation>
    </message>
    <message>
        <source>Opacity of the selected text: turn left to make it more transparent</source>
        <translation>Opacité du texte sélectionné&#xa0;: tourner vers la gauche le rend plus transparent</translation>
    </message>
    <message>
        <source>Opacity of the selected picture: turn left to make it more transparent</source>
        <translation>Opacité de l’image sélectionnée&#xa0;: tourner vers la gauche la rend plus transparente</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Add a picture from a file to the face shown</source>
        <translation>Ajouter une image d’un fichier sur la face affichée</translation>
    </message>
    <message>
        <source>Scale the selected picture to the width of the sheet</source>
        <translation>Mettre l’image sélectionnée à la largeur de la feuille</translation>
    </message>
    <message>
        <source>Scale the selected picture to the height of the sheet</source>
        <translation>Mettre l’image sélectionnée à la hauteur de la feuille</translation>
    </message>
    <message>
        <source>Make the selected picture cover the whole sheet</source>
        <translation>Étendre l’image sélectionnée sur toute la feuille</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit to height</source>
        <translation>Ajuster à la hauteur</translation>
    </message>
    <message>
        <source>Fill the sheet</source>
        <translation>Remplir la feuille</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Paper size of the brochure; &quot;Custom...&quot; adds a size of your own</source>
        <translation>Format du papier du dépliant&#xa0;; «&#xa0;Personnalisé...&#xa0;» ajoute un format de votre choix</translation>
    </message>
    <message>
        <source>Lay the face shown on its long side</source>
        <translation>Coucher la face affichée sur son grand côté</translation>
    </message>
    <message>
        <source>Stand the face shown upright</source>
        <translation>Mettre la face affichée debout</translation>
    </message>
    <message>
        <source>Show and edit the inside face of the sheet</source>
        <translation>Afficher et modifier la face intérieure de la feuille</translation>
    </message>
    <message>
        <source>Show and edit the outside face of the sheet</source>
        <translation>Afficher et modifier la face extérieure de la feuille</translation>
    </message>
    <message>
        <source>Sheet color</source>
        <translation>Couleur de la feuille</translation>
    </message>
    <message>
        <source>Color of the sheet on the face shown</source>
        <translation>Couleur de la feuille sur la face affichée</translation>
    </message>
    <message>
        <source>About Plexafold</source>
        <translation>À propos de Plexafold</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and who makes it</source>
        <translation>Afficher la version du programme et son éditeur</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>The texts and pictures of the brochure: select one to edit it</source>
        <translation>Les textes et images du dépliant&#xa0;: en sélectionner un pour le modifier</translation>
    </message>
    <message>
        <source>Brochure sheet</source>
        <translation>Feuille du dépliant</translation>
    </message>
    <message>
        <source>Add and style text blocks</source>
        <translation>Ajouter et mettre en forme des blocs de texte</translation>
    </message>
    <message>
        <source>Add and place pictures</source>
        <translation>Ajouter et placer des images</translation>
    </message>
    <message>
        <source>Projects (*.brc);;All files (*.*)</source>
        <translation>Projets (*.brc);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Empty Brochure</source>
        <translation>Dépliant vide</translation>
    </message>
    <message>
        <source>Brochure does not contains any elements!<byte value="xd"/>
Do you want to save empty brochure?</source>
        <translation>Le dépliant ne contient aucun élément&#xa0;!<byte value="xd"/>
Voulez-vous enregistrer le dépliant vide&#xa0;?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved.<byte value="xd"/>
Reason: %2.<byte value="xd"/>
The brochure still holds its unsaved changes.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être enregistré.<byte value="xd"/>
Raison&#xa0;: %2.<byte value="xd"/>
Le dépliant garde ses modifications non enregistrées.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.<byte value="xd"/>
Reason: %2.<byte value="xd"/>
The brochure was not changed.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être ouvert.<byte value="xd"/>
Raison&#xa0;: %2.<byte value="xd"/>
Le dépliant n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Images (%1);;All files (*.*)</source>
        <translation>Images (%1);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.<byte value="xd"/>
Reason: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être écrit.<byte value="xd"/>
Raison&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Empty image</source>
        <translation>Image vide</translation>
    </message>
    <message>
        <source>Brochure does not contains any visible elements!<byte value="xd"/>
Do you want to save empty image?</source>
        <translation>Le dépliant ne contient aucun élément visible&#xa0;!<byte value="xd"/>
Voulez-vous enregistrer une image vide&#xa0;?</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Fichier vide</translation>
    </message>
    <message>
        <source>Brochure does not contains any visible elements!<byte value="xd"/>
Do you want to save empty file?</source>
        <translation>Le dépliant ne contient aucun élément visible&#xa0;!<byte value="xd"/>
Voulez-vous enregistrer un fichier vide&#xa0;?</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All files (*.*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save to SVG</source>
        <translation>Enregistrer en SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg);;All files (*.*)</source>
        <translation>Fichiers SVG (*.svg);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Objet %1</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.mng);;All files (*.*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.mng);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.<byte value="xd"/>
Nothing was added.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image lisible.<byte value="xd"/>
Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Paper %1 %2 X %3</source>
        <translation>Papier %1 %2 X %3</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select all on this face</source>
        <translation>Tout sélectionner sur cette face</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Avancer d’un plan</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Reculer d’un plan</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Move to the other face</source>
        <translation>Déplacer sur l’autre face</translation>
    </message>
    <message>
        <source>New brochure</source>
        <translation>Nouveau dépliant</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop editing, then clear the selection</source>
        <translation>Terminer la modification, puis désélectionner</translation>
    </message>
    <message>
        <source>Move the selection</source>
        <translation>Déplacer la sélection</translation>
    </message>
    <message>
        <source>Move to the outside face</source>
        <translation>Déplacer sur la face extérieure</translation>
    </message>
    <message>
        <source>Move to the inside face</source>
        <translation>Déplacer sur la face intérieure</translation>
    </message>
    <message>
        <source>Copied 1 item.</source>
        <translation>1&#xa0;objet copié.</translation>
    </message>
    <message>
        <source>Copied %1 items.</source>
        <translation>%1&#xa0;objets copiés.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard is empty.</source>
        <translation>Rien n’a été collé&#xa0;: le presse-papiers est vide.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>Rien n’a été collé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was duplicated: %1.</source>
        <translation>Rien n’a été dupliqué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Free proportions</source>
        <translation>Libérer les proportions</translation>
    </message>
    <message>
        <source>Moved to the outside face.</source>
        <translation>Sélection déplacée sur la face extérieure.</translation>
    </message>
    <message>
        <source>Moved to the inside face.</source>
        <translation>Sélection déplacée sur la face intérieure.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Paper sizes</source>
        <translation>Formats de papier</translation>
    </message>
    <message>
        <source>The paper sizes added in this session could not be kept.<byte value="xd"/>
Reason: %1.</source>
        <translation>Les formats de papier ajoutés pendant cette session n’ont pas pu être conservés.<byte value="xd"/>
Raison&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source> mm</source>
        <translation>&#xa0;mm</translation>
    </message>
    <message>
        <source>Bleed: </source>
        <translation>Fond perdu&#xa0;: </translation>
    </message>
    <message>
        <source>How far the sheet colour and the items over the sheet&apos;s edge reach beyond it in &quot;Export for print&quot;</source>
        <translation>Jusqu’où la couleur de la feuille et les objets qui dépassent son bord s’étendent au-delà dans «&#xa0;Exporter pour l’impression&#xa0;»</translation>
    </message>
    <message>
        <source>Check for print</source>
        <translation>Vérifier avant impression</translation>
    </message>
    <message>
        <source>The check for print found a warning, listed in the panel beside the brochure.</source>
        <translation>La vérification avant impression a trouvé un avertissement, listé dans le panneau à côté du dépliant.</translation>
    </message>
    <message>
        <source>The check for print found %1 warnings, listed in the panel beside the brochure.</source>
        <translation>La vérification avant impression a trouvé %1&#xa0;avertissements, listés dans le panneau à côté du dépliant.</translation>
    </message>
    <message>
        <source>Do you want to go on anyway?</source>
        <translation>Voulez-vous continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Export for print</source>
        <translation>Exporter pour l’impression</translation>
    </message>
    <message>
        <source>The brochure could not be printed.<byte value="xd"/>
Reason: %1.</source>
        <translation>Le dépliant n’a pas pu être imprimé.<byte value="xd"/>
Raison&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit the sheet in the window</source>
        <translation>Ajuster la feuille à la fenêtre</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Fond perdu</translation>
    </message>
    <message>
        <source>Check for print: look for what would spoil the print, such as blurred pictures or objects near a fold, and list it beside the brochure</source>
        <translation>Vérifier avant impression&#xa0;: chercher ce qui gâcherait l’impression, comme des images floues ou des objets près d’un pli, et le lister à côté du dépliant</translation>
    </message>
    <message>
        <source>Pictures outside the project&apos;s folder were not read: %1</source>
        <translation>Les images situées hors du dossier du projet n’ont pas été lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>The kept work could not be opened.<byte value="xd"/>
Reason: %1.<byte value="xd"/>
It stays in &quot;%2&quot;.</source>
        <translation>Le travail conservé n’a pas pu être ouvert.<byte value="xd"/>
Raison&#xa0;: %1.<byte value="xd"/>
Il reste dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Project changed on disk</source>
        <translation>Projet modifié sur le disque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since it was opened here, perhaps by another program.<byte value="xd"/>
Do you want to overwrite those changes?</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié sur le disque depuis son ouverture ici, peut-être par un autre programme.<byte value="xd"/>
Voulez-vous écraser ces modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>Projet en cours d’utilisation</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another editor (%2).<byte value="xd"/>
Do you want to overwrite it anyway?</source>
        <translation>«&#xa0;%1&#xa0;» est ouvert dans un autre éditeur (%2).<byte value="xd"/>
Voulez-vous l’écraser quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Crop the selected picture: drag its handles to move the edges, drag inside it to move the picture in its frame; Enter or Escape ends cropping (or double-click the picture)</source>
        <translation>Rogner l’image sélectionnée&#xa0;: faire glisser ses poignées pour déplacer les bords, faire glisser à l’intérieur pour déplacer l’image dans son cadre&#xa0;; Enter ou Escape termine le rognage (ou double-cliquer sur l’image)</translation>
    </message>
    <message>
        <source>Remove crop</source>
        <translation>Supprimer le rognage</translation>
    </message>
    <message>
        <source>Show the whole selected picture again, at its scale and where it lies</source>
        <translation>Afficher de nouveau l’image sélectionnée en entier, à son échelle et à son emplacement</translation>
    </message>
    <message>
        <source>No spelling check</source>
        <translation>Pas de vérification orthographique</translation>
    </message>
    <message>
        <source>The language in which misspelt words are underlined while a text is typed in</source>
        <translation>La langue dans laquelle les mots mal orthographiés sont soulignés pendant la saisie d’un texte</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Langue de la vérification orthographique</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; by &quot;%2&quot;</source>
        <translation>Remplacer «&#xa0;%1&#xa0;» par «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Never mark &quot;%1&quot; as misspelt again</source>
        <translation>Ne plus jamais signaler «&#xa0;%1&#xa0;» comme mal orthographié</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Do not mark &quot;%1&quot; until the program ends</source>
        <translation>Ne pas signaler «&#xa0;%1&#xa0;» jusqu’à la fermeture du programme</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is accepted until the program ends, but could not be kept in %2: %3.</source>
        <translation>«&#xa0;%1&#xa0;» est accepté jusqu’à la fermeture du programme, mais n’a pas pu être enregistré dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Distance of the selected object from the sheet&apos;s left edge, in the unit chosen</source>
        <translation>Distance de l’objet sélectionné au bord gauche de la feuille, dans l’unité choisie</translation>
    </message>
    <message>
        <source>Distance of the selected object from the sheet&apos;s top edge, in the unit chosen</source>
        <translation>Distance de l’objet sélectionné au bord supérieur de la feuille, dans l’unité choisie</translation>
    </message>
    <message>
        <source>Width of the selected object, in the unit chosen</source>
        <translation>Largeur de l’objet sélectionné, dans l’unité choisie</translation>
    </message>
    <message>
        <source>Height of the selected object, in the unit chosen</source>
        <translation>Hauteur de l’objet sélectionné, dans l’unité choisie</translation>
    </message>
    <message>
        <source>The face shown: click an object to select it, drag to move it, double-click a text to edit it, turn the mouse wheel to zoom; drag from a ruler to make a guide, and drag a guide back onto a ruler to delete it</source>
        <translation>La face affichée&#xa0;: cliquer sur un objet pour le sélectionner, le faire glisser pour le déplacer, double-cliquer sur un texte pour le modifier, tourner la molette pour zoomer&#xa0;; faire glisser depuis une règle pour créer un repère, et ramener un repère sur une règle pour le supprimer</translation>
    </message>
    <message>
        <source>Paper, orientation, face, sheet color, fold and layout</source>
        <translation>Papier, orientation, face, couleur de la feuille, pli et mise en page</translation>
    </message>
    <message>
        <source>Snap to the sheet, guides and objects</source>
        <translation>Aimanter à la feuille, aux repères et aux objets</translation>
    </message>
    <message>
        <source>Snap dragged objects to the sheet&apos;s edges, folds, panel centers, margins, guides and other objects; hold Alt to drag freely</source>
        <translation>Aimanter les objets déplacés aux bords de la feuille, aux plis, aux centres des volets, aux marges, aux repères et aux autres objets&#xa0;; maintenir Alt pour les déplacer librement</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Aligner les bords gauches</translation>
    </message>
    <message>
        <source>Align horizontal centers</source>
        <translation>Aligner les centres horizontalement</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Aligner les bords droits</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Aligner les bords supérieurs</translation>
    </message>
    <message>
        <source>Align vertical centers</source>
        <translation>Aligner les centres verticalement</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Aligner les bords inférieurs</translation>
    </message>
    <message>
        <source>%1: of several objects, to their common bounds; of one, to its panel</source>
        <translation>%1&#xa0;: plusieurs objets, sur leur cadre commun&#xa0;; un seul, sur son volet</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Give three or more objects equal gaps from left to right; the outermost two stay</source>
        <translation>Espacer régulièrement trois objets ou plus de gauche à droite&#xa0;; les deux objets extrêmes restent en place</translation>
    </message>
    <message>
        <source>Give three or more objects equal gaps from top to bottom; the outermost two stay</source>
        <translation>Espacer régulièrement trois objets ou plus de haut en bas&#xa0;; les deux objets extrêmes restent en place</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>there is not enough memory to open it</source>
        <translation>la mémoire ne suffit pas pour l’ouvrir</translation>
    </message>
    <message>
        <source>Move the selection without snapping</source>
        <translation>Déplacer la sélection sans aimantation</translation>
    </message>
    <message>
        <source>Delete the guides of this face</source>
        <translation>Supprimer les repères de cette face</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>L’exportation a été interrompue&#xa0;; aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Equal thirds</source>
        <translation>Tiers égaux</translation>
    </message>
    <message>
        <source>Roll fold</source>
        <translation>Pli roulé</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Pli</translation>
    </message>
    <message>
        <source>Fold inset</source>
        <translation>Retrait du volet rabattu</translation>
    </message>
    <message>
        <source>Safe margin</source>
        <translation>Marge de sécurité</translation>
    </message>
    <message>
        <source>Keep text and important pictures this far inside the trim and away from the folds; shown as a faint line that never prints</source>
        <translation>Garder le texte et les images importantes à cette distance à l’intérieur du bord de coupe et loin des plis&#xa0;; affichée par une ligne pâle qui ne s’imprime jamais</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>The unit of every size shown and typed: positions, sizes, rulers, paper</source>
        <translation>L’unité de toutes les dimensions affichées et saisies&#xa0;: positions, tailles, règles, papier</translation>
    </message>
    <message>
        <source>Fold:</source>
        <translation>Pli&#xa0;:</translation>
    </message>
    <message>
        <source>Inset:</source>
        <translation>Retrait&#xa0;:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité&#xa0;:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge&#xa0;:</translation>
    </message>
    <message>
        <source>Where the pointer is on the sheet, from its top left corner</source>
        <translation>Position du pointeur sur la feuille, depuis son coin supérieur gauche</translation>
    </message>
    <message>
        <source>X: %1  Y: %2</source>
        <translation>X&#xa0;: %1  Y&#xa0;: %2</translation>
    </message>
    <message>
        <source>Drawing the page...</source>
        <translation>Dessin de la page...</translation>
    </message>
    <message>
        <source>Compressing the image...</source>
        <translation>Compression de l’image...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Écriture du fichier...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Impression de la page %1 sur %2...</translation>
    </message>
    <message>
        <source>Finishing the print job...</source>
        <translation>Finalisation de la tâche d’impression...</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Stroke color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Remplissage&#xa0;:</translation>
    </message>
    <message>
        <source>Stroke:</source>
        <translation>Contour&#xa0;:</translation>
    </message>
    <message>
        <source>Dash:</source>
        <translation>Trait&#xa0;:</translation>
    </message>
    <message>
        <source>Corners:</source>
        <translation>Coins&#xa0;:</translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation>Remplissage et contour</translation>
    </message>
    <message>
        <source>Add shape</source>
        <translation>Ajouter une forme</translation>
    </message>
    <message>
        <source>Add rectangle</source>
        <translation>Ajouter un rectangle</translation>
    </message>
    <message>
        <source>Add a rectangle to the face shown: a colored band, a box or a frame</source>
        <translation>Ajouter un rectangle sur la face affichée&#xa0;: un bandeau coloré, un encadré ou un cadre</translation>
    </message>
    <message>
        <source>Add ellipse</source>
        <translation>Ajouter une ellipse</translation>
    </message>
    <message>
        <source>Add an ellipse or a circle to the face shown</source>
        <translation>Ajouter une ellipse ou un cercle sur la face affichée</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Add a straight line to the face shown: a divider or a rule</source>
        <translation>Ajouter une ligne droite sur la face affichée&#xa0;: un séparateur ou un filet</translation>
    </message>
    <message>
        <source>Color inside the selected shapes; &quot;transparent&quot; for no fill</source>
        <translation>Couleur à l’intérieur des formes sélectionnées&#xa0;; «&#xa0;transparent&#xa0;» pour aucun remplissage</translation>
    </message>
    <message>
        <source>Color of the outline or line of the selected shapes; &quot;transparent&quot; for none</source>
        <translation>Couleur du contour ou de la ligne des formes sélectionnées&#xa0;; «&#xa0;transparent&#xa0;» pour aucun</translation>
    </message>
    <message>
        <source>Choose any color, also by its hex code, with the colors the brochure uses at hand</source>
        <translation>Choisir n’importe quelle couleur, aussi par son code hexadécimal, avec les couleurs du dépliant à portée de main</translation>
    </message>
    <message>
        <source>More fill colors</source>
        <translation>Autres couleurs de remplissage</translation>
    </message>
    <message>
        <source>More stroke colors</source>
        <translation>Autres couleurs de contour</translation>
    </message>
    <message>
        <source>More text colors</source>
        <translation>Autres couleurs de texte</translation>
    </message>
    <message>
        <source>More sheet colors</source>
        <translation>Autres couleurs de feuille</translation>
    </message>
    <message>
        <source>Stroke width</source>
        <translation>Épaisseur du contour</translation>
    </message>
    <message>
        <source>Width of the outline or line, in the unit chosen</source>
        <translation>Épaisseur du contour ou de la ligne, dans l’unité choisie</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Style de trait</translation>
    </message>
    <message>
        <source>Pattern of the outline or line</source>
        <translation>Motif du contour ou de la ligne</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Rayon des coins</translation>
    </message>
    <message>
        <source>Radius of a rectangle&apos;s rounded corners, in the unit chosen; 0 for sharp corners</source>
        <translation>Rayon des coins arrondis d’un rectangle, dans l’unité choisie&#xa0;; 0 pour des coins vifs</translation>
    </message>
    <message>
        <source>Width of the selected shape&apos;s box, in the unit chosen, without its stroke</source>
        <translation>Largeur du cadre de la forme sélectionnée, dans l’unité choisie, sans son contour</translation>
    </message>
    <message>
        <source>Height of the selected shape&apos;s box, in the unit chosen, without its stroke</source>
        <translation>Hauteur du cadre de la forme sélectionnée, dans l’unité choisie, sans son contour</translation>
    </message>
    <message>
        <source>Keep width and height in proportion when either is changed; Shift does the same while a handle is dragged</source>
        <translation>Garder la largeur et la hauteur proportionnelles quand l’une d’elles change&#xa0;; Shift fait de même pendant qu’on fait glisser une poignée</translation>
    </message>
    <message>
        <source>Opacity of the selected shape: turn left to make it more transparent</source>
        <translation>Opacité de la forme sélectionnée&#xa0;: tourner vers la gauche la rend plus transparente</translation>
    </message>
    <message>
        <source>Add and style rectangles, ellipses and lines</source>
        <translation>Ajouter et mettre en forme des rectangles, des ellipses et des lignes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Folded preview: see the brochure as it will be held, closed and opened, in a window beside this one</source>
        <translation>Aperçu plié&#xa0;: voir le dépliant tel qu’on le tiendra en main, fermé et ouvert, dans une fenêtre à côté de celle-ci</translation>
    </message>
    <message>
        <source>Folded preview</source>
        <translation>Aperçu plié</translation>
    </message>
    <message>
        <source>New from template</source>
        <translation>Nouveau à partir d’un modèle</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be opened.<byte value="xd"/>
Reason: %2.<byte value="xd"/>
The brochure was not changed.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» n’a pas pu être ouvert.<byte value="xd"/>
Raison&#xa0;: %2.<byte value="xd"/>
Le dépliant n’a pas été modifié.</translation>
    </message>
    <message>
        <source>My template</source>
        <translation>Mon modèle</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Name of the template, as &quot;From template...&quot; shows it:</source>
        <translation>Nom du modèle, tel que «&#xa0;À partir d’un modèle...&#xa0;» l’affiche&#xa0;:</translation>
    </message>
    <message>
        <source>The folder for your templates, &quot;%1&quot;, could not be made.</source>
        <translation>Le dossier de vos modèles, «&#xa0;%1&#xa0;», n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Un modèle nommé «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be saved.<byte value="xd"/>
Reason: %2.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» n’a pas pu être enregistré.<byte value="xd"/>
Raison&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saved the template &quot;%1&quot;</source>
        <translation>Modèle «&#xa0;%1&#xa0;» enregistré</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align the paragraphs at the left edge</source>
        <translation>Aligner les paragraphes sur le bord gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Centre the paragraphs</source>
        <translation>Centrer les paragraphes</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align the paragraphs at the right edge</source>
        <translation>Aligner les paragraphes sur le bord droit</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Justify the paragraphs: each full line reaches both edges of the frame</source>
        <translation>Justifier les paragraphes&#xa0;: chaque ligne pleine touche les deux bords du cadre</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Carrés</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Capital letters</source>
        <translation>Lettres majuscules</translation>
    </message>
    <message>
        <source>Roman numerals</source>
        <translation>Chiffres romains</translation>
    </message>
    <message>
        <source>Capital Roman numerals</source>
        <translation>Chiffres romains majuscules</translation>
    </message>
    <message>
        <source>Make the paragraphs a bulleted or numbered list, or plain paragraphs</source>
        <translation>Faire des paragraphes une liste à puces ou numérotée, ou des paragraphes simples</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>The distance between the lines of a paragraph, in percent of the font&apos;s line height</source>
        <translation>La distance entre les lignes d’un paragraphe, en pourcentage de la hauteur de ligne de la police</translation>
    </message>
    <message>
        <source>Space after</source>
        <translation>Espacement après</translation>
    </message>
    <message>
        <source>The space below each paragraph, in the text&apos;s own units</source>
        <translation>L’espace sous chaque paragraphe, dans les unités propres au texte</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>The width the text wraps inside, in the text&apos;s own units; none lets each paragraph run on one line. The handles on the text&apos;s left and right edges set it too</source>
        <translation>La largeur dans laquelle le texte revient à la ligne, dans les unités propres au texte&#xa0;; «&#xa0;Aucune&#xa0;» laisse chaque paragraphe sur une seule ligne. Les poignées des bords gauche et droit du texte la règlent aussi</translation>
    </message>
    <message>
        <source>Panel width</source>
        <translation>Largeur du volet</translation>
    </message>
    <message>
        <source>Make the text&apos;s frame as wide as the panel it stands on, less the safe margins, and move it there</source>
        <translation>Donner au cadre du texte la largeur du volet sur lequel il se trouve, moins les marges de sécurité, et l’y placer</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Align paragraphs</source>
        <translation>Aligner les paragraphes</translation>
    </message>
    <message>
        <source>Change line spacing</source>
        <translation>Changer l’interligne</translation>
    </message>
    <message>
        <source>Change space after paragraphs</source>
        <translation>Changer l’espacement après les paragraphes</translation>
    </message>
    <message>
        <source>Change list</source>
        <translation>Changer la liste</translation>
    </message>
    <message>
        <source>Change frame width</source>
        <translation>Changer la largeur du cadre</translation>
    </message>
    <message>
        <source>Make the frame panel wide</source>
        <translation>Mettre le cadre à la largeur du volet</translation>
    </message>
    <message>
        <source>Size of the selected text, in points</source>
        <translation>Taille du texte sélectionné, en points</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>One brochure is open at a time; %1 not opened, but listed first in the recent files.</source>
        <translation>Un seul dépliant peut être ouvert à la fois&#xa0;; non ouverts, mais placés en tête des fichiers récents&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <translation>Introuvable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was dropped: pictures go on the sheet, and only a brochure (.brc) opens from anywhere else.</source>
        <translation>Rien n’a été déposé&#xa0;: les images se déposent sur la feuille, et partout ailleurs seul un dépliant (.brc) peut être déposé pour être ouvert.</translation>
    </message>
    <message>
        <source>Nothing was dropped: only pictures and brochures (.brc) can be dropped on the window.</source>
        <translation>Rien n’a été déposé&#xa0;: seuls des images et des dépliants (.brc) peuvent être déposés sur la fenêtre.</translation>
    </message>
    <message>
        <source>Nothing was dropped: %1 is not on this computer; save the picture and drop its file.</source>
        <translation>Rien n’a été déposé&#xa0;: %1 ne se trouve pas sur cet ordinateur&#xa0;; enregistrez l’image et déposez son fichier.</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Nothing was dropped: %1.</source>
        <translation>Rien n’a été déposé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation>l’image ne peut pas être lue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the File menu</source>
        <translation>Ouvrir le menu Fichier</translation>
    </message>
    <message>
        <source>The help page could not be written to %1.</source>
        <translation>La page d’aide n’a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>No program to show the help page was found. The page is %1.</source>
        <translation>Aucun programme pour afficher la page d’aide n’a été trouvé. La page se trouve ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Z fold</source>
        <translation>Pli accordéon (Z)</translation>
    </message>
    <message>
        <source>Gate fold</source>
        <translation>Pli fenêtre</translation>
    </message>
    <message>
        <source>How the sheet is folded: in equal thirds; as a roll fold whose panel that folds in is narrower, so that the brochure closes flat; as a Z fold of three equal panels folded like a Z; or as a gate fold, whose two outer flaps fold in to meet over a centre twice as wide</source>
        <translation>La façon dont la feuille est pliée&#xa0;: en tiers égaux&#xa0;; en pli roulé, dont le volet rabattu est plus étroit pour que le dépliant se ferme à plat&#xa0;; en pli accordéon de trois volets égaux pliés en Z&#xa0;; ou en pli fenêtre, dont les deux volets extérieurs se rabattent pour se rejoindre sur un volet central deux fois plus large</translation>
    </message>
    <message>
        <source>How much narrower the panel that folds in is than the other two (roll fold), or each gate than half the centre (gate fold)</source>
        <translation>De combien le volet rabattu est plus étroit que les deux autres (pli roulé), ou chaque volet latéral plus étroit que la moitié du volet central (pli fenêtre)</translation>
    </message>
    <message>
        <source>Free entry</source>
        <translation>Saisie libre</translation>
    </message>
    <message>
        <source>Text weight</source>
        <translation>Papier texte</translation>
    </message>
    <message>
        <source>Cover weight</source>
        <translation>Papier couverture</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Paper for the inset</source>
        <translation>Papier pour le retrait</translation>
    </message>
    <message>
        <source>The paper the brochure is folded from: the inset print shops fold it with is offered (A4 roll fold 100/100/97 mm, Letter 3.6875/3.6875/3.625 in; 1/16 in for text weight, 1/8 in for cover weight)</source>
        <translation>Le papier dans lequel le dépliant est plié&#xa0;: le retrait proposé est celui avec lequel les imprimeurs le plient (A4 pli roulé 100/100/97&#xa0;mm, Letter 3,6875/3,6875/3,625&#xa0;in&#xa0;; 1/16&#xa0;in pour le papier texte, 1/8&#xa0;in pour le papier couverture)</translation>
    </message>
    <message>
        <source>Paper thickness</source>
        <translation>Épaisseur du papier</translation>
    </message>
    <message>
        <source>How thick the paper is: the thicker, the larger the inset offered</source>
        <translation>L’épaisseur du papier&#xa0;: plus il est épais, plus le retrait proposé est grand</translation>
    </message>
    <message>
        <source>Other face</source>
        <translation>Autre face</translation>
    </message>
    <message>
        <source>Show the other face</source>
        <translation>Afficher l’autre face</translation>
    </message>
    <message>
        <source>Shows the other face faintly, mirrored as it lies behind the sheet, so that you see what backs each panel; it never prints</source>
        <translation>Affiche l’autre face en transparence, en miroir, telle qu’elle se trouve derrière la feuille, pour que vous voyiez ce qui se trouve au dos de chaque volet&#xa0;; elle ne s’imprime jamais</translation>
    </message>
    <message>
        <source>Opacity of the other face</source>
        <translation>Opacité de l’autre face</translation>
    </message>
    <message>
        <source>How strongly the other face shows behind the face being edited</source>
        <translation>L’intensité avec laquelle l’autre face apparaît derrière la face en cours de modification</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier&#xa0;:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Épaisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written in %2.</source>
        <translation>«&#xa0;%1&#xa0;» a été écrit dans %2.</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not fit in this brochure: its pictures together may hold up to %2 megapixels.<byte value="xd"/>
Nothing was added.</source>
        <translation>«&#xa0;%1&#xa0;» ne tient pas dans ce dépliant&#xa0;: ses images ne peuvent totaliser que %2&#xa0;mégapixels.<byte value="xd"/>
Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>A brochure holds pictures of up to %1 megapixels.</source>
        <translation>Un dépliant contient des images de %1&#xa0;mégapixels au plus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, too large to be added.<byte value="xd"/>
%3<byte value="xd"/>
Nothing was added.</source>
        <translation>«&#xa0;%1&#xa0;» fait %2, trop grand pour être ajouté.<byte value="xd"/>
%3<byte value="xd"/>
Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, too large to be added as it is.<byte value="xd"/>
%3<byte value="xd"/>
Do you want to add it reduced to %4?</source>
        <translation>«&#xa0;%1&#xa0;» fait %2, trop grand pour être ajouté tel quel.<byte value="xd"/>
%3<byte value="xd"/>
Voulez-vous l’ajouter réduit à %4&#xa0;?</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Profil de sortie</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <source>The printer&apos;s CMYK profile &quot;Export for print&quot; converts to and names in the file: %1</source>
        <translation>Le profil CMJN de l’imprimeur, vers lequel «&#xa0;Exporter pour l’impression&#xa0;» convertit et qu’il indique dans le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Épreuve</translation>
    </message>
    <message>
        <source>Show the brochure as the press prints it through the output profile, colours it cannot print in grey</source>
        <translation>Afficher le dépliant tel que la presse l’imprime avec le profil de sortie, les couleurs qu’elle ne peut pas imprimer en gris</translation>
    </message>
    <message>
        <source>Soft proof</source>
        <translation>Épreuvage écran</translation>
    </message>
    <message>
        <source>The brochure cannot be shown as printed: %1.</source>
        <translation>Le dépliant ne peut pas être affiché tel qu’imprimé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*.*)</source>
        <translation>Profils ICC (*.icc *.icm);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>This profile cannot be used for print: %1.</source>
        <translation>Ce profil ne peut pas servir à l’impression&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unsaved work is kept for recovery again.</source>
        <translation>Le travail non enregistré est de nouveau conservé pour la récupération.</translation>
    </message>
    <message>
        <source>Unsaved work cannot be kept for recovery: %1.</source>
        <translation>Le travail non enregistré ne peut pas être conservé pour la récupération&#xa0;: %1.</translation>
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
        <translation>Les couleurs CMJN du dépliant&#xa0;: chacune est proposée en premier dans les listes de couleurs et s’imprime avec exactement ses encres dans «&#xa0;Exporter pour l’impression&#xa0;»</translation>
    </message>
    <message>
        <source>Change palette</source>
        <translation>Changer la palette</translation>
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
        <translation>Nom</translation>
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
        <translation>Jaune %</translation>
    </message>
    <message>
        <source>Black %</source>
        <translation>Noir %</translation>
    </message>
    <message>
        <source>Add swatch</source>
        <translation>Ajouter une nuance</translation>
    </message>
    <message>
        <source>Remove swatch</source>
        <translation>Supprimer la nuance</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Nuance %1</translation>
    </message>
</context>
<context>
    <name>PaperCatalogue</name>
    <message>
        <source>%1: it is a folder, not a catalogue</source>
        <translation>%1&#xa0;: c’est un dossier, pas un catalogue</translation>
    </message>
    <message>
        <source>%1: it is not a regular file</source>
        <translation>%1&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than any catalogue can be (%2 KiB at most)</source>
        <translation>%1&#xa0;: le fichier est plus grand que ne peut l’être un catalogue (%2&#xa0;Kio au plus)</translation>
    </message>
    <message>
        <source>%1: the catalogue is empty</source>
        <translation>%1&#xa0;: le catalogue est vide</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>the PDF could not be completed: %1</source>
        <translation>le PDF n’a pas pu être terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the PDF could not be completed: its finishing module is missing (%1)</source>
        <translation>le PDF n’a pas pu être terminé&#xa0;: le module de finalisation est introuvable (%1)</translation>
    </message>
    <message>
        <source>the output profile cannot convert colours</source>
        <translation>le profil de sortie ne peut pas convertir les couleurs</translation>
    </message>
    <message>
        <source>the output profile is not an ICC profile</source>
        <translation>le profil de sortie n’est pas un profil ICC</translation>
    </message>
    <message>
        <source>the output profile is not a printer&apos;s CMYK profile</source>
        <translation>le profil de sortie n’est pas un profil CMJN d’impression</translation>
    </message>
    <message>
        <source>the PDF written is damaged: %1</source>
        <translation>le PDF écrit est endommagé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PixmapItem</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>inside</source>
        <translation>face intérieure</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>face extérieure</translation>
    </message>
    <message>
        <source>Text &quot;%1&quot;</source>
        <translation>Le texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot;</source>
        <translation>L’image «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Une image</translation>
    </message>
    <message>
        <source>An item</source>
        <translation>Un objet</translation>
    </message>
    <message>
        <source>%1 on the %2 has %3 pixels per inch at its placed size</source>
        <translation>%1 sur la %2 a %3&#xa0;pixels par pouce à sa taille dans la mise en page</translation>
    </message>
    <message>
        <source>%1 on the %2 crosses a fold</source>
        <translation>%1 sur la %2 chevauche un pli</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of a fold</source>
        <translation>%1 sur la %2 se trouve à moins de %3&#xa0;mm d’un pli</translation>
    </message>
    <message>
        <source>%1 on the %2 lies within %3 mm of the trim</source>
        <translation>%1 sur la %2 se trouve à moins de %3&#xa0;mm du bord de coupe</translation>
    </message>
    <message>
        <source>%1 on the %2 reaches beyond the sheet, but the bleed is 0 mm</source>
        <translation>%1 sur la %2 dépasse de la feuille, mais le fond perdu est de 0&#xa0;mm</translation>
    </message>
    <message>
        <source>%1 on the %2 is partly outside the sheet but does not fill the bleed: it will be cut</source>
        <translation>%1 sur la %2 sort en partie de la feuille sans remplir le fond perdu&#xa0;: son bord sera coupé</translation>
    </message>
    <message>
        <source>%1 on the %2 uses the font &quot;%3&quot;, which is not installed; &quot;%4&quot; is used instead</source>
        <translation>%1 sur la %2 utilise la police «&#xa0;%3&#xa0;», qui n’est pas installée&#xa0;; «&#xa0;%4&#xa0;» est utilisée à la place</translation>
    </message>
    <message>
        <source>%1 on the %2 is hidden and will not be printed</source>
        <translation>%1 sur la %2 est invisible et ne s’imprimera pas</translation>
    </message>
    <message>
        <source>The %1 has nothing on it that will be printed</source>
        <translation>Rien sur la %1 ne sera imprimé</translation>
    </message>
    <message>
        <source>The outside and the inside have different orientations</source>
        <translation>Les faces extérieure et intérieure ont des orientations différentes</translation>
    </message>
    <message>
        <source>Shape &quot;%1&quot;</source>
        <translation>La forme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A rectangle</source>
        <translation>Un rectangle</translation>
    </message>
    <message>
        <source>An ellipse</source>
        <translation>Une ellipse</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>%1 on the %2 runs past the bottom of the sheet</source>
        <translation>%1 sur la %2 dépasse le bas de la feuille</translation>
    </message>
    <message>
        <source>%1 on the %2 uses the font &quot;%3&quot;, which is not installed; &quot;%4&quot;, which has the same letter widths, is used instead</source>
        <translation>%1 sur la %2 utilise la police «&#xa0;%3&#xa0;», qui n’est pas installée&#xa0;; «&#xa0;%4&#xa0;», aux mêmes largeurs de caractères, est utilisée à la place</translation>
    </message>
</context>
<context>
    <name>PreflightPanel</name>
    <message>
        <source>Check for print</source>
        <translation>Vérification avant impression</translation>
    </message>
    <message>
        <source>Nothing to look at: the brochure is ready to print.</source>
        <translation>Rien à signaler&#xa0;: le dépliant est prêt à imprimer.</translation>
    </message>
    <message>
        <source>Findings of the check for print</source>
        <translation>Résultats de la vérification avant impression</translation>
    </message>
    <message>
        <source>What could spoil the print: click a finding to show its object</source>
        <translation>Ce qui pourrait gâcher l’impression&#xa0;: cliquer sur un résultat pour afficher son objet</translation>
    </message>
</context>
<context>
    <name>Press</name>
    <message>
        <source>the output profile is not an ICC profile</source>
        <translation>le profil de sortie n’est pas un profil ICC</translation>
    </message>
    <message>
        <source>the output profile is not a printer&apos;s CMYK profile</source>
        <translation>le profil de sortie n’est pas un profil CMJN d’impression</translation>
    </message>
    <message>
        <source>the output profile cannot convert colours</source>
        <translation>le profil de sortie ne peut pas convertir les couleurs</translation>
    </message>
</context>
<context>
    <name>PrintExporter</name>
    <message>
        <source>the sheet has no size: no paper is selected</source>
        <translation>la feuille n’a pas de taille&#xa0;: aucun papier n’est sélectionné</translation>
    </message>
    <message>
        <source>the bleed must be between 0 and %1 mm</source>
        <translation>le fond perdu doit être compris entre 0 et %1&#xa0;mm</translation>
    </message>
    <message>
        <source>the JPEG quality must be between 1 and 100</source>
        <translation>la qualité JPEG doit être comprise entre 1 et 100</translation>
    </message>
    <message>
        <source>the maximum picture resolution must be at least 72 pixels per inch</source>
        <translation>la résolution maximale des images doit être d’au moins 72&#xa0;pixels par pouce</translation>
    </message>
    <message>
        <source>the paper&apos;s size cannot be exported</source>
        <translation>le format du papier ne peut pas être exporté</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>l’écriture du PDF n’a pas pu commencer</translation>
    </message>
    <message>
        <source>the marks must start between the bleed and %1 mm from the trim</source>
        <translation>les marques doivent commencer entre le fond perdu et %1&#xa0;mm du bord de coupe</translation>
    </message>
    <message>
        <source>roll fold</source>
        <translation>pli roulé</translation>
    </message>
    <message>
        <source>tri-fold in equal thirds</source>
        <translation>pli en trois volets égaux</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 - turn on the short edge</source>
        <translation>%1 - %2 - %3 - %4 - retourner sur le bord court</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>face extérieure</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>face intérieure</translation>
    </message>
    <message>
        <source>the output profile %1 cannot be read</source>
        <translation>le profil de sortie %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the output profile %1 is not a printer&apos;s CMYK profile</source>
        <translation>le profil de sortie %1 n’est pas un profil CMJN d’impression</translation>
    </message>
</context>
<context>
    <name>ProgressDialogPrompt</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>How much of the work is done</source>
        <translation>La part du travail déjà effectuée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops the work; no file is written and a file of that name is left as it was (Esc)</source>
        <translation>Arrête le travail&#xa0;; aucun fichier n’est écrit et un fichier de ce nom reste tel qu’il était (Esc)</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>the data is longer than its length header says</source>
        <translation>les données sont plus longues que ne l’indique leur en-tête de longueur</translation>
    </message>
    <message>
        <source>the compressed data is cut short</source>
        <translation>les données compressées sont tronquées</translation>
    </message>
    <message>
        <source>the compressed data is corrupt</source>
        <translation>les données compressées sont corrompues</translation>
    </message>
    <message>
        <source>the file is too short to be a project</source>
        <translation>le fichier est trop court pour être un projet</translation>
    </message>
    <message>
        <source>it is not a project file: its data is not compressed as a project&apos;s is</source>
        <translation>ce n’est pas un fichier de projet&#xa0;: ses données ne sont pas compressées comme celles d’un projet</translation>
    </message>
    <message>
        <source>the file claims %1 MiB of project text, more than the %2 MiB a project may hold</source>
        <translation>le fichier annonce %1&#xa0;Mio de texte de projet, plus que les %2&#xa0;Mio qu’un projet peut contenir</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>the project holds no text</source>
        <translation>le projet ne contient aucun texte</translation>
    </message>
    <message>
        <source>the project&apos;s XML is nested more than %1 levels deep</source>
        <translation>le XML du projet est imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>the project is not well-formed XML (line %1, column %2: %3)</source>
        <translation>le projet n’est pas du XML bien formé (ligne %1, colonne %2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a project file</source>
        <translation>c’est un dossier, pas un fichier de projet</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than any project can be</source>
        <translation>le fichier est plus grand que ne peut l’être un projet</translation>
    </message>
    <message>
        <source>the project is larger than the %1 MiB a project file may hold</source>
        <translation>le projet dépasse les %1&#xa0;Mio qu’un fichier de projet peut contenir</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>le fichier n’a pas pu être écrit entièrement</translation>
    </message>
    <message>
        <source>there is not enough memory to open it: a picture could not be decoded</source>
        <translation>la mémoire ne suffit pas pour l’ouvrir&#xa0;: une image n’a pas pu être décodée</translation>
    </message>
</context>
<context>
    <name>ProjectGuard</name>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>processus %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>a brochure that was never saved</source>
        <translation>un dépliant jamais enregistré</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Opens the kept work as a modified brochure under its own name</source>
        <translation>Ouvre le travail conservé comme un dépliant modifié, sous son propre nom</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Garder pour plus tard</translation>
    </message>
    <message>
        <source>Leaves the kept work where it is; it is offered again at the next start</source>
        <translation>Laisse le travail conservé où il est&#xa0;; il sera proposé de nouveau au prochain démarrage</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Deletes the kept work for good</source>
        <translation>Supprime définitivement le travail conservé</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>Projet en cours d’utilisation</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another editor (%2).<byte value="xd"/>
<byte value="xd"/>
Changes saved by both would overwrite each other. Do you want to open it read-only?</source>
        <translation>«&#xa0;%1&#xa0;» est ouvert dans un autre éditeur (%2).<byte value="xd"/>
<byte value="xd"/>
Les modifications enregistrées de part et d’autre s’écraseraient mutuellement. Voulez-vous l’ouvrir en lecture seule&#xa0;?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Opens the project; saving it asks for a new name</source>
        <translation>Ouvre le projet&#xa0;; l’enregistrer demandera un nouveau nom</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>Opens the project for editing although another editor has it open</source>
        <translation>Ouvre le projet pour le modifier, bien qu’un autre éditeur l’ait ouvert</translation>
    </message>
    <message>
        <source>Leaves the brochure as it is</source>
        <translation>Laisse le dépliant tel quel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>How much of the work is done</source>
        <translation>La part du travail déjà effectuée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops the work; no file is written and a file of that name is left as it was (Esc)</source>
        <translation>Arrête le travail&#xa0;; aucun fichier n’est écrit et un fichier de ce nom reste tel qu’il était (Esc)</translation>
    </message>
    <message>
        <source>Plexafold did not close properly, and unsaved work was kept.<byte value="xd"/>
<byte value="xd"/>
Project: %1<byte value="xd"/>
Last kept: %2</source>
        <translation>Plexafold ne s’est pas fermé correctement, et le travail non enregistré a été conservé.<byte value="xd"/>
<byte value="xd"/>
Projet&#xa0;: %1<byte value="xd"/>
Dernière conservation&#xa0;: %2</translation>
    </message>
    <message>
        <source>File on disk last saved: %1</source>
        <translation>Fichier sur le disque enregistré pour la dernière fois&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file on disk is newer: it was saved after this work was kept, perhaps by another editor. Saving the recovered work asks before it replaces the file.</source>
        <translation>Le fichier sur le disque est plus récent&#xa0;: il a été enregistré après la conservation de ce travail, peut-être par un autre éditeur. L’enregistrement du travail récupéré demandera confirmation avant de remplacer le fichier.</translation>
    </message>
    <message>
        <source>Do you want to recover it now?</source>
        <translation>Voulez-vous le récupérer maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Picture outside the project</source>
        <translation>Image hors du projet</translation>
    </message>
    <message>
        <source>The project names a picture outside its own folder:
%1

Read it into the brochure? A brochure saved or exported afterwards carries the picture with it.</source>
        <translation>Le projet désigne une image située hors de son propre dossier&#xa0;:
%1

L’intégrer au dépliant&#xa0;? Un dépliant enregistré ou exporté ensuite contiendra lui-même l’image.</translation>
    </message>
</context>
<context>
    <name>QRibbonTabs</name>
    <message>
        <source>Expand the ribbon</source>
        <translation>Déplier le ruban</translation>
    </message>
    <message>
        <source>Collapse the ribbon</source>
        <translation>Replier le ruban</translation>
    </message>
    <message>
        <source>Show the ribbon&apos;s commands again</source>
        <translation>Afficher de nouveau les commandes du ruban</translation>
    </message>
    <message>
        <source>Hide the ribbon&apos;s commands, keeping only its tabs</source>
        <translation>Masquer les commandes du ruban en ne gardant que ses onglets</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open the File menu</source>
        <translation>Ouvrir le menu Fichier</translation>
    </message>
    <message>
        <source>Ribbon tabs</source>
        <translation>Onglets du ruban</translation>
    </message>
    <message>
        <source>Choose a group of commands</source>
        <translation>Choisir un groupe de commandes</translation>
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
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save as Image...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Enregistrer en SVG...</translation>
    </message>
    <message>
        <source>Letter Landscape</source>
        <translation>Letter paysage</translation>
    </message>
    <message>
        <source>Letter Portrait</source>
        <translation>Letter portrait</translation>
    </message>
    <message>
        <source>Legal Landscape</source>
        <translation>Legal paysage</translation>
    </message>
    <message>
        <source>Legal Portrait</source>
        <translation>Legal portrait</translation>
    </message>
    <message>
        <source>Start a new document; point at it for more paper choices</source>
        <translation>Commencer un nouveau document&#xa0;; pointer dessus pour d’autres formats de papier</translation>
    </message>
    <message>
        <source>Open a document from a file</source>
        <translation>Ouvrir un document depuis un fichier</translation>
    </message>
    <message>
        <source>Save the document</source>
        <translation>Enregistrer le document</translation>
    </message>
    <message>
        <source>Save the document under another name; point at it for the export choices</source>
        <translation>Enregistrer le document sous un autre nom&#xa0;; pointer dessus pour les formats d’exportation</translation>
    </message>
    <message>
        <source>Close the window and quit</source>
        <translation>Fermer la fenêtre et quitter</translation>
    </message>
    <message>
        <source>Export the face shown as a picture</source>
        <translation>Exporter la face affichée en image</translation>
    </message>
    <message>
        <source>Export the face shown as a one-page PDF file</source>
        <translation>Exporter la face affichée en fichier PDF d’une page</translation>
    </message>
    <message>
        <source>Export the face shown as an SVG drawing</source>
        <translation>Exporter la face affichée en dessin SVG</translation>
    </message>
    <message>
        <source>Start a new document on Letter paper, landscape</source>
        <translation>Commencer un nouveau document sur papier Letter, en paysage</translation>
    </message>
    <message>
        <source>Start a new document on Letter paper, portrait</source>
        <translation>Commencer un nouveau document sur papier Letter, en portrait</translation>
    </message>
    <message>
        <source>Start a new document on Legal paper, landscape</source>
        <translation>Commencer un nouveau document sur papier Legal, en paysage</translation>
    </message>
    <message>
        <source>Start a new document on Legal paper, portrait</source>
        <translation>Commencer un nouveau document sur papier Legal, en portrait</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Check for print</source>
        <translation>Vérifier avant impression</translation>
    </message>
    <message>
        <source>Export for print...</source>
        <translation>Exporter pour l’impression...</translation>
    </message>
    <message>
        <source>Print both faces of the brochure on a printer, after a check for print</source>
        <translation>Imprimer les deux faces du dépliant sur une imprimante, après une vérification avant impression</translation>
    </message>
    <message>
        <source>Look for what would spoil the print, such as blurred pictures or objects near a fold, and list it beside the brochure</source>
        <translation>Chercher ce qui gâcherait l’impression, comme des images floues ou des objets près d’un pli, et le lister à côté du dépliant</translation>
    </message>
    <message>
        <source>Export both faces as a PDF file for a print shop, with bleed and crop marks</source>
        <translation>Exporter les deux faces en fichier PDF pour un imprimeur, avec fond perdu et traits de coupe</translation>
    </message>
    <message>
        <source>From template...</source>
        <translation>À partir d’un modèle...</translation>
    </message>
    <message>
        <source>Start a new brochure from a ready-made design or from one of your own templates</source>
        <translation>Commencer un nouveau dépliant à partir d’une maquette toute prête ou de l’un de vos propres modèles</translation>
    </message>
    <message>
        <source>Save as template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>Keep the brochure as a template of your own, offered by &quot;From template...&quot;</source>
        <translation>Conserver le dépliant comme modèle personnel, proposé par «&#xa0;À partir d’un modèle...&#xa0;»</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>New on paper</source>
        <translation>Nouveau sur papier</translation>
    </message>
    <message>
        <source>Export the face shown</source>
        <translation>Exporter la face affichée</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
</context>
<context>
    <name>RibbonPage</name>
    <message>
        <source>Scroll the ribbon left</source>
        <translation>Faire défiler le ruban vers la gauche</translation>
    </message>
    <message>
        <source>Show the commands to the left</source>
        <translation>Afficher les commandes de gauche</translation>
    </message>
    <message>
        <source>Scroll the ribbon right</source>
        <translation>Faire défiler le ruban vers la droite</translation>
    </message>
    <message>
        <source>Show the commands to the right</source>
        <translation>Afficher les commandes de droite</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <source>Horizontal ruler</source>
        <translation>Règle horizontale</translation>
    </message>
    <message>
        <source>Vertical ruler</source>
        <translation>Règle verticale</translation>
    </message>
    <message>
        <source>Drag from here onto the sheet to make a horizontal guide</source>
        <translation>Faire glisser d’ici sur la feuille pour créer un repère horizontal</translation>
    </message>
    <message>
        <source>Drag from here onto the sheet to make a vertical guide</source>
        <translation>Faire glisser d’ici sur la feuille pour créer un repère vertical</translation>
    </message>
</context>
<context>
    <name>SceneHistory</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Ajouter des objets</translation>
    </message>
    <message>
        <source>Move to other face</source>
        <translation>Déplacer sur l’autre face</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Changer l’ordre</translation>
    </message>
    <message>
        <source>Change paper</source>
        <translation>Changer le papier</translation>
    </message>
    <message>
        <source>Change orientation</source>
        <translation>Changer l’orientation</translation>
    </message>
    <message>
        <source>Change sheet color</source>
        <translation>Changer la couleur de la feuille</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Change opacity</source>
        <translation>Changer l’opacité</translation>
    </message>
    <message>
        <source>Change proportions lock</source>
        <translation>Verrouiller ou libérer les proportions</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Changer l’image</translation>
    </message>
    <message>
        <source>Change bleed</source>
        <translation>Changer le fond perdu</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Rogner l’image</translation>
    </message>
    <message>
        <source>Add shape</source>
        <translation>Ajouter une forme</translation>
    </message>
    <message>
        <source>Change fold</source>
        <translation>Changer le pli</translation>
    </message>
    <message>
        <source>Change safe margin</source>
        <translation>Changer la marge de sécurité</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Ajouter un repère</translation>
    </message>
    <message>
        <source>Delete guide</source>
        <translation>Supprimer le repère</translation>
    </message>
    <message>
        <source>Move guide</source>
        <translation>Déplacer le repère</translation>
    </message>
    <message>
        <source>Format text</source>
        <translation>Mettre en forme le texte</translation>
    </message>
    <message>
        <source>Change frame width</source>
        <translation>Changer la largeur du cadre</translation>
    </message>
    <message>
        <source>Change shape</source>
        <translation>Changer la forme</translation>
    </message>
    <message>
        <source>Change palette</source>
        <translation>Changer la palette</translation>
    </message>
</context>
<context>
    <name>ShapeItem</name>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Designs two-sided tri-fold brochures.</source>
        <translation>Conçoit des dépliants trois volets recto verso.</translation>
    </message>
    <message>
        <source>Brochure projects (.brc) to open.</source>
        <translation>Projets de dépliants (.brc) à ouvrir.</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>New from template</source>
        <translation>Nouveau à partir d’un modèle</translation>
    </message>
    <message>
        <source>Designs that come with Plexafold:</source>
        <translation>Maquettes fournies avec Plexafold&#xa0;:</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Designs that come with Plexafold; double-click one to start a new brochure from it</source>
        <translation>Maquettes fournies avec Plexafold&#xa0;; double-cliquer sur l’une d’elles pour commencer un nouveau dépliant</translation>
    </message>
    <message>
        <source>My templates:</source>
        <translation>Mes modèles&#xa0;:</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Mes modèles</translation>
    </message>
    <message>
        <source>Your own templates, saved with &quot;Save as template&quot; into %1</source>
        <translation>Vos propres modèles, enregistrés dans %1 avec «&#xa0;Enregistrer comme modèle&#xa0;»</translation>
    </message>
    <message>
        <source>None yet: &quot;Save as template&quot; in the File menu keeps the brochure you are working on as a template of your own.</source>
        <translation>Aucun pour l’instant&#xa0;: «&#xa0;Enregistrer comme modèle&#xa0;» dans le menu Fichier conserve le dépliant en cours comme modèle personnel.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Start a new brochure from the chosen template</source>
        <translation>Commencer un nouveau dépliant à partir du modèle choisi</translation>
    </message>
    <message>
        <source>Close this window and keep the brochure as it is</source>
        <translation>Fermer cette fenêtre et laisser le dépliant tel quel</translation>
    </message>
    <message>
        <source>Café or restaurant menu</source>
        <translation>Menu de café ou de restaurant</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Services of a small business</source>
        <translation>Services d’une petite entreprise</translation>
    </message>
    <message>
        <source>Property for sale</source>
        <translation>Bien immobilier à vendre</translation>
    </message>
    <message>
        <source>Charity or club</source>
        <translation>Association ou club</translation>
    </message>
    <message>
        <source>School or course</source>
        <translation>École ou formation</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (illisible)</translation>
    </message>
    <message>
        <source>Town walk (Z fold)</source>
        <translation>Balade en ville (pli accordéon)</translation>
    </message>
    <message>
        <source>Exhibition (gate fold)</source>
        <translation>Exposition (pli fenêtre)</translation>
    </message>
</context>
</TS>
