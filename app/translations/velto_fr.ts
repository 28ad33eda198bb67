<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIProviders</name>
    <message>
        <source>Claude app — send only</source>
        <translation>Application Claude — envoi seulement</translation>
    </message>
    <message>
        <source>Claude Code on this computer</source>
        <translation>Claude Code sur cet ordinateur</translation>
    </message>
    <message>
        <source>ChatGPT (Codex) on this computer</source>
        <translation>ChatGPT (Codex) sur cet ordinateur</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>API personnalisée compatible OpenAI</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modèle sur l’appareil</translation>
    </message>
    <message>
        <source>Claude API</source>
        <translation>API Claude</translation>
    </message>
    <message>
        <source>OpenAI API</source>
        <translation>API OpenAI</translation>
    </message>
    <message>
        <source>Gemini API</source>
        <translation>API Gemini</translation>
    </message>
</context>
<context>
    <name>ChatPrompt</name>
    <message>
        <source>Answered using: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching passages in the project — answered without project context.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Find in File…</source>
        <translation>Rechercher dans le fichier…</translation>
    </message>
    <message>
        <source>Close Split Editor</source>
        <translation>Fermer l’éditeur partagé</translation>
    </message>
    <message>
        <source>Close Third Pane</source>
        <translation>Fermer le troisième volet</translation>
    </message>
    <message>
        <source>Hide Binder &amp; Inspector</source>
        <translation>Masquer le classeur et l’inspecteur</translation>
    </message>
    <message>
        <source>Show Binder &amp; Inspector</source>
        <translation>Afficher le classeur et l’inspecteur</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Zoom pour ajuster</translation>
    </message>
    <message>
        <source>Exit Composition Mode</source>
        <translation>Quitter le mode composition</translation>
    </message>
    <message>
        <source>Stop Reading</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Resume Reading</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Nouveau projet…</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Nouveau document Typst</translation>
    </message>
    <message>
        <source>New Lua Filter…</source>
        <translation>Nouveau filtre Lua…</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Nouveau fichier…</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Ouvrir un projet…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message>
        <source>Open Shared Project…</source>
        <translation>Ouvrir un projet partagé…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un élément récent</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer le menu</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Welcome Window</source>
        <translation>Fenêtre d’accueil</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Research Files…</source>
        <translation>Fichiers de recherche…</translation>
    </message>
    <message>
        <source>Word Document…</source>
        <translation>Document Word…</translation>
    </message>
    <message>
        <source>Word Review…</source>
        <translation>Révision Word…</translation>
    </message>
    <message>
        <source>Bring a reviewed copy back: its comments, replies and tracked changes land in the documents they belong to.</source>
        <translation>Rapporter une copie révisée : ses commentaires, réponses et modifications suivies arrivent dans les documents auxquels ils appartiennent.</translation>
    </message>
    <message>
        <source>Markdown File…</source>
        <translation>Fichier Markdown…</translation>
    </message>
    <message>
        <source>Scrivener Project…</source>
        <translation>Projet Scrivener…</translation>
    </message>
    <message>
        <source>Script (Python / R)…</source>
        <translation>Script (Python / R)…</translation>
    </message>
    <message>
        <source>Web Page…</source>
        <translation>Page web…</translation>
    </message>
    <message>
        <source>Export Project as Template…</source>
        <translation>Exporter le projet comme modèle…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print Editor Text…</source>
        <translation>Imprimer le texte de l’éditeur…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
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
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy as Rich Text</source>
        <translation>Copier en texte enrichi</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation>Rechercher la sélection</translation>
    </message>
    <message>
        <source>Spelling and Grammar</source>
        <translation>Orthographe et grammaire</translation>
    </message>
    <message>
        <source>Show Spelling and Grammar</source>
        <translation>Afficher l’orthographe et la grammaire</translation>
    </message>
    <message>
        <source>Check Document Now</source>
        <translation>Vérifier le document maintenant</translation>
    </message>
    <message>
        <source>Check Spelling While Typing</source>
        <translation>Vérifier l’orthographe lors de la frappe</translation>
    </message>
    <message>
        <source>Check Grammar With Spelling</source>
        <translation>Vérifier la grammaire avec l’orthographe</translation>
    </message>
    <message>
        <source>Correct Spelling Automatically</source>
        <translation>Corriger l’orthographe automatiquement</translation>
    </message>
    <message>
        <source>Find in Project…</source>
        <translation>Rechercher dans le projet…</translation>
    </message>
    <message>
        <source>Replace in Project…</source>
        <translation>Remplacer dans le projet…</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Enregistrer la recherche actuelle</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Déplacer l’élément</translation>
    </message>
    <message>
        <source>Move Item Up</source>
        <translation>Monter l’élément</translation>
    </message>
    <message>
        <source>Move Item Down</source>
        <translation>Descendre l’élément</translation>
    </message>
    <message>
        <source>Indent Item</source>
        <translation>Indenter l’élément</translation>
    </message>
    <message>
        <source>Outdent Item</source>
        <translation>Désindenter l’élément</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tableau de liège</translation>
    </message>
    <message>
        <source>Corkboard + Editor</source>
        <translation>Tableau de liège + éditeur</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Arrange by Label</source>
        <translation>Classer par étiquette</translation>
    </message>
    <message>
        <source>Arrange by Status</source>
        <translation>Classer par statut</translation>
    </message>
    <message>
        <source>Outliner Mode</source>
        <translation>Mode plan</translation>
    </message>
    <message>
        <source>Command Palette…</source>
        <translation>Palette de commandes…</translation>
    </message>
    <message>
        <source>Split Editor</source>
        <translation>Partager l’éditeur</translation>
    </message>
    <message>
        <source>Third Pane</source>
        <translation>Troisième volet</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Classeur</translation>
    </message>
    <message>
        <source>Show Binder</source>
        <translation>Afficher le classeur</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Show Format Bar</source>
        <translation>Afficher la barre de format</translation>
    </message>
    <message>
        <source>Open Selected Item</source>
        <translation>Ouvrir l’élément sélectionné</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Ouvrir dans la fenêtre de référence rapide</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message>
        <source>Show Preview Window</source>
        <translation>Afficher la fenêtre d’aperçu</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Afficher les références</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Afficher l’inspecteur</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Commentaires et suggestions</translation>
    </message>
    <message>
        <source>Show Authorship Colours</source>
        <translation>Afficher les couleurs d’auteur</translation>
    </message>
    <message>
        <source>Tint each passage of the live document in the colour of the co-author who wrote it.</source>
        <translation>Teinter chaque passage du document en direct de la couleur du coauteur qui l’a écrit.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Increase Text Size</source>
        <translation>Agrandir le texte</translation>
    </message>
    <message>
        <source>Decrease Text Size</source>
        <translation>Réduire le texte</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Réinitialiser la taille du texte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titre 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Titre 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Titre 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Titre 6</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Toggle Checkbox</source>
        <translation>Cocher ou décocher la case</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Monter la ligne</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Descendre la ligne</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Dupliquer la ligne</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Citation en bloc</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps de texte</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Style de texte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de code</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Commenter ou décommenter</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>Add Wikilink</source>
        <translation>Ajouter un lien wiki</translation>
    </message>
    <message>
        <source>Add Footnote</source>
        <translation>Ajouter une note de bas de page</translation>
    </message>
    <message>
        <source>Add Content Block</source>
        <translation>Ajouter un bloc de contenu</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>Scinder à la sélection</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Scinder avec la sélection comme titre</translation>
    </message>
    <message>
        <source>Add Date</source>
        <translation>Ajouter la date</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Ajouter un tableau</translation>
    </message>
    <message>
        <source>Paste CSV/TSV as Table</source>
        <translation>Coller du CSV/TSV comme tableau</translation>
    </message>
    <message>
        <source>Format Table</source>
        <translation>Mettre en forme le tableau</translation>
    </message>
    <message>
        <source>Format All Tables</source>
        <translation>Mettre en forme tous les tableaux</translation>
    </message>
    <message>
        <source>Edit Table…</source>
        <translation>Modifier le tableau…</translation>
    </message>
    <message>
        <source>Edit Equation…</source>
        <translation>Modifier l’équation…</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Add Horizontal Rule</source>
        <translation>Ajouter une ligne horizontale</translation>
    </message>
    <message>
        <source>Add Page Break</source>
        <translation>Ajouter un saut de page</translation>
    </message>
    <message>
        <source>Restart Section Numbering</source>
        <translation>Recommencer la numérotation des sections</translation>
    </message>
    <message>
        <source>Clean Up Text</source>
        <translation>Nettoyer le texte</translation>
    </message>
    <message>
        <source>Clear Styles</source>
        <translation>Effacer les styles</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Quick Open Document…</source>
        <translation>Ouverture rapide de document…</translation>
    </message>
    <message>
        <source>Go To…</source>
        <translation>Aller à…</translation>
    </message>
    <message>
        <source>Go To Document</source>
        <translation>Aller au document</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous Document</source>
        <translation>Document précédent</translation>
    </message>
    <message>
        <source>Next Document</source>
        <translation>Document suivant</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Signets…</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Ajouter ce document aux signets</translation>
    </message>
    <message>
        <source>Graph View…</source>
        <translation>Vue en graphe…</translation>
    </message>
    <message>
        <source>Today&apos;s Journal Entry</source>
        <translation>Entrée du journal du jour</translation>
    </message>
    <message>
        <source>Journal Panel</source>
        <translation>Panneau du journal</translation>
    </message>
    <message>
        <source>Move to Velto Cloud…</source>
        <translation>Déplacer vers Velto Cloud…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Re-scan Resources for Sync</source>
        <translation>Réexaminer les ressources à synchroniser</translation>
    </message>
    <message>
        <source>Files Deleted on Velto Cloud…</source>
        <translation>Corbeille de Velto Cloud…</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <source>Take Snapshot with Name…</source>
        <translation>Prendre un instantané nommé…</translation>
    </message>
    <message>
        <source>Browse Snapshots…</source>
        <translation>Parcourir les instantanés…</translation>
    </message>
    <message>
        <source>File History</source>
        <translation>Historique du fichier</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>Browse All Versions…</source>
        <translation>Parcourir toutes les versions…</translation>
    </message>
    <message>
        <source>Recover Synced Edits…</source>
        <translation>Récupérer les modifications synchronisées…</translation>
    </message>
    <message>
        <source>Project Settings…</source>
        <translation>Réglages du projet…</translation>
    </message>
    <message>
        <source>Rename Project…</source>
        <translation>Renommer le projet…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager</source>
        <translation>Afficher le dossier de recherche dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Clean Up Unused Files…</source>
        <translation>Nettoyer les fichiers inutilisés…</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Run Research Script</source>
        <translation>Exécuter le script de recherche</translation>
    </message>
    <message>
        <source>Run Stale Scripts</source>
        <translation>Exécuter les scripts périmés</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Mode composition</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Défilement machine à écrire</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Focused Writing</source>
        <translation>Écriture concentrée</translation>
    </message>
    <message>
        <source>Insert Template</source>
        <translation>Insérer un modèle</translation>
    </message>
    <message>
        <source>Author Entry (YAML)</source>
        <translation>Fiche d’auteur (YAML)</translation>
    </message>
    <message>
        <source>Add Starter Snippets to Templates…</source>
        <translation>Ajouter des extraits de départ aux modèles…</translation>
    </message>
    <message>
        <source>Figures &amp; Tables…</source>
        <translation>Figures et tableaux…</translation>
    </message>
    <message>
        <source>Name Index…</source>
        <translation>Index des noms…</translation>
    </message>
    <message>
        <source>Tag Index…</source>
        <translation>Index des mots-clés…</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>25 Minutes</source>
        <translation>25 minutes</translation>
    </message>
    <message>
        <source>45 Minutes</source>
        <translation>45 minutes</translation>
    </message>
    <message>
        <source>End Sprint</source>
        <translation>Terminer le sprint</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Coloration syntaxique</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Activer la coloration syntaxique</translation>
    </message>
    <message>
        <source>Nouns</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Verbs</source>
        <translation>Verbes</translation>
    </message>
    <message>
        <source>Adjectives</source>
        <translation>Adjectifs</translation>
    </message>
    <message>
        <source>Adverbs</source>
        <translation>Adverbes</translation>
    </message>
    <message>
        <source>Conjunctions</source>
        <translation>Conjonctions</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Vérification du style</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Activer la vérification du style</translation>
    </message>
    <message>
        <source>Paused while a revision pass is on</source>
        <translation>En pause pendant une passe de révision</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Mots de remplissage</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Clichés</translation>
    </message>
    <message>
        <source>Redundancies</source>
        <translation>Redondances</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Edit the Custom word list in Preferences ▸ Editor.</source>
        <translation>Modifiez la liste de mots personnalisée dans Préférences ▸ Éditeur.</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Référence depuis un DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Référence depuis Zotero…</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Suggesting mode (Editing when off): snapshot the document, edit freely, then choose Show My Edits to mark everything you changed as reviewable suggestions.</source>
        <translation>Mode suggestion (Édition lorsqu’il est désactivé) : prenez un instantané du document, modifiez librement, puis choisissez « Afficher mes modifications comme suggestions » pour marquer tout ce que vous avez changé comme suggestions à examiner.</translation>
    </message>
    <message>
        <source>Show My Edits as Suggestions</source>
        <translation>Afficher mes modifications comme suggestions</translation>
    </message>
    <message>
        <source>Compare the document with the snapshot taken when Suggesting was turned on, and mark the difference as suggestions to review.</source>
        <translation>Comparer le document avec l’instantané pris à l’activation du mode suggestion et marquer la différence comme suggestions à examiner.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Balisage</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Balisage complet</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Balisage simple</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Aucun balisage</translation>
    </message>
    <message>
        <source>Clean Up Tracked-Change Markup</source>
        <translation>Nettoyer le balisage des modifications suivies</translation>
    </message>
    <message>
        <source>Accept every suggestion and strip any leftover markup — repairs a document whose CriticMarkup got corrupted.</source>
        <translation>Accepter toutes les suggestions et retirer le balisage restant — répare un document dont le CriticMarkup est endommagé.</translation>
    </message>
    <message>
        <source>Revision Mode</source>
        <translation>Mode révision</translation>
    </message>
    <message>
        <source>Pass 1 — Red</source>
        <translation>Passe 1 — Rouge</translation>
    </message>
    <message>
        <source>Pass 2 — Blue</source>
        <translation>Passe 2 — Bleu</translation>
    </message>
    <message>
        <source>Pass 3 — Green</source>
        <translation>Passe 3 — Vert</translation>
    </message>
    <message>
        <source>Pass 4 — Orange</source>
        <translation>Passe 4 — Orange</translation>
    </message>
    <message>
        <source>Pass 5 — Purple</source>
        <translation>Passe 5 — Violet</translation>
    </message>
    <message>
        <source>Remove Marks from This Document</source>
        <translation>Retirer les marques de ce document</translation>
    </message>
    <message>
        <source>Remove All Revision Marks</source>
        <translation>Retirer toutes les marques de révision</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Pause Reading</source>
        <translation>Mettre la lecture en pause</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Review Changes Bar</source>
        <translation>Barre de révision des modifications</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>Modification suivante</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>Modification précédente</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Accepter la modification</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Refuser la modification</translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation>Marquer comme révisé</translation>
    </message>
    <message>
        <source>Add Comment…</source>
        <translation>Ajouter un commentaire…</translation>
    </message>
    <message>
        <source>Suggest Edit…</source>
        <translation>Suggérer une modification…</translation>
    </message>
    <message>
        <source>Import Review from PDF…</source>
        <translation>Importer la révision depuis un PDF…</translation>
    </message>
    <message>
        <source>Build Response to Reviewers</source>
        <translation>Rédiger la réponse aux relecteurs</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Réécrire la sélection…</translation>
    </message>
    <message>
        <source>Ask, Summarize, Review…</source>
        <translation>Demander, résumer, relire…</translation>
    </message>
    <message>
        <source>Chat with AI…</source>
        <translation>Discuter avec l’IA…</translation>
    </message>
    <message>
        <source>AI Provider</source>
        <translation>Fournisseur d’IA</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Check Manuscript…</source>
        <translation>Vérifier le manuscrit…</translation>
    </message>
    <message>
        <source>Check Bibliography Health</source>
        <translation>Vérifier l’état de la bibliographie</translation>
    </message>
    <message>
        <source>Project Health…</source>
        <translation>État du projet…</translation>
    </message>
    <message>
        <source>Compare Manuscript…</source>
        <translation>Comparer le manuscrit…</translation>
    </message>
    <message>
        <source>Compile Project…</source>
        <translation>Compiler le projet…</translation>
    </message>
    <message>
        <source>Export Selected Document…</source>
        <translation>Exporter le document sélectionné…</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>Exporter à nouveau</translation>
    </message>
    <message>
        <source>Compile on Velto Cloud…</source>
        <translation>Compiler sur Velto Cloud…</translation>
    </message>
    <message>
        <source>PDF (pandoc)</source>
        <translation>PDF (pandoc)</translation>
    </message>
    <message>
        <source>PDF (Quarto)</source>
        <translation>PDF (Quarto)</translation>
    </message>
    <message>
        <source>PDF (Typst)</source>
        <translation>PDF (Typst)</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word (.docx)</translation>
    </message>
    <message>
        <source>LaTeX (.tex)</source>
        <translation>LaTeX (.tex)</translation>
    </message>
    <message>
        <source>Typst Source (.typ)</source>
        <translation>Source Typst (.typ)</translation>
    </message>
    <message>
        <source>EPUB (.epub)</source>
        <translation>EPUB (.epub)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Configurer les outils externes…</translation>
    </message>
    <message>
        <source>Compile &amp; Preview Log…</source>
        <translation>Journal de compilation et d’aperçu…</translation>
    </message>
    <message>
        <source>Every pandoc run (preview and compile) with its command line and output — for diagnosing tool issues.</source>
        <translation>Chaque exécution de pandoc (aperçu et compilation) avec sa ligne de commande et sa sortie — pour diagnostiquer les problèmes d’outils.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Velto Writer Help</source>
        <translation>Aide de Velto Writer</translation>
    </message>
    <message>
        <source>Tutorial: Your First Manuscript</source>
        <translation>Tutoriel : votre premier manuscrit</translation>
    </message>
    <message>
        <source>Explore the Example Project</source>
        <translation>Explorer le projet d’exemple</translation>
    </message>
    <message>
        <source>Velto Writer Website</source>
        <translation>Site web de Velto Writer</translation>
    </message>
    <message>
        <source>Velto Writer Support</source>
        <translation>Assistance Velto Writer</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Compile Tools &amp; Licenses…</source>
        <translation>Outils de compilation et licences…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>About Velto Writer</source>
        <translation>À propos de Velto Writer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>No Recent Projects</source>
        <translation>Aucun projet récent</translation>
    </message>
</context>
<context>
    <name>CompositionPaper</name>
    <message>
        <source>System</source>
        <translation type="unfinished">Système</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionRoom</name>
    <message>
        <source>%1 of %2 words toward the %3 goal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corkboard</name>
    <message>
        <source>Canvas</source>
        <translation type="unfinished">Canevas</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation type="unfinished">Tableau de liège</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation type="unfinished">Aucun statut</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation type="unfinished">Aucune étiquette</translation>
    </message>
    <message>
        <source>+ status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletionConfirmation</name>
    <message>
        <source>Empty the Trash?</source>
        <translation>Vider la corbeille ?</translation>
    </message>
    <message>
        <source>Delete %1 permanently?</source>
        <translation>Supprimer %1 définitivement ?</translation>
    </message>
    <message>
        <source>Delete %1 items permanently?</source>
        <translation>Supprimer %1 éléments définitivement ?</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>They&apos;re removed from the project and can&apos;t be put back with Undo. Their files go to the system Trash.</source>
        <translation>Ils sont retirés du projet et ne peuvent pas être rétablis avec Annuler. Leurs fichiers vont dans la corbeille du système.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DocumentSyncEvents</name>
    <message>
        <source>%1 was also changed on another device. Velto kept one version and saved the other in Project ▸ File History ▸ Recover Synced Edits….</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorFontMenus</name>
    <message>
        <source>System Monospaced (default)</source>
        <translation>Police système à chasse fixe (par défaut)</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Utilisées récemment</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
</context>
<context>
    <name>EquationText</name>
    <message>
        <source>Fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation type="unfinished">Exposant</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation type="unfinished">Indice</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix (2×2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek: alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek: rho</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>LiveCoEditing</name>
    <message>
        <source>“%1” changed on the server while this computer held edits it had not sent. The server&apos;s text was adopted; your version is kept in the project&apos;s conflict copies.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveEditorMarks</name>
    <message>
        <source>%1 at line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selecting 1 character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selecting %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also editing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFileList</name>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished">Nom</translation>
    </message>
</context>
<context>
    <name>OpenFilePreview</name>
    <message>
        <source>Empty document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview text yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutlineMode</name>
    <message>
        <source>Document</source>
        <translation type="unfinished">Document</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Velto Writer could not read its preferences file, so it starts with the standard settings: the settings, recent projects and window layouts kept in it are not restored. The damaged file was kept as %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto Writer could not read its preferences file %1 in %2, nor keep a copy of it, so it leaves that file as it is and starts with the standard settings: changes to them last until Velto Writer quits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSyncHost</name>
    <message>
        <source>You opened this project with a View link: you see the others’ changes as they make them, and nothing you do here reaches Velto Cloud. Ask the owner for an Edit link to write in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also changed by a collaborator while you edited it. The server’s version is shown; yours was kept as the conflict copy %2 (Project ▸ File History ▸ Recover Synced Edits…).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>What should change?</source>
        <translation>Que faut-il changer ?</translation>
    </message>
    <message>
        <source>Bibliography — %1 reference%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Renommer la collection</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rename File on Disk</source>
        <translation>Renommer le fichier sur le disque</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>The binder title stays as it is. Markdown links and board references update automatically. Spaces and characters that break LaTeX or links become underscores.</source>
        <translation>Le titre dans le classeur reste tel quel. Les liens Markdown et les références des tableaux se mettent à jour automatiquement. Les espaces et les caractères qui gênent LaTeX ou les liens deviennent des tirets bas.</translation>
    </message>
    <message>
        <source>(%1 items)</source>
        <translation>(%1 éléments)</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Nouveau document à partir d’un modèle</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Nouveau document Typst</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Nouveau sous-document</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Python Script</source>
        <translation>Nouveau script Python</translation>
    </message>
    <message>
        <source>New R Script</source>
        <translation>Nouveau script R</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Titre non numéroté</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Titre hors sommaire</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Type de section</translation>
    </message>
    <message>
        <source>Section (default)</source>
        <translation>Section (par défaut)</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Remettre</translation>
    </message>
    <message>
        <source>Put %1 Back</source>
        <translation>Remettre %1</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Delete %1 Permanently</source>
        <translation>Supprimer %1 définitivement</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Niveau supérieur</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Nouveau fichier de bibliographie</translation>
    </message>
    <message>
        <source>Show New Files in Binder</source>
        <translation>Afficher les nouveaux fichiers dans le classeur</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Open in Reading Pane</source>
        <translation>Ouvrir dans le volet de lecture</translation>
    </message>
    <message>
        <source>Open in Split Editor</source>
        <translation>Ouvrir dans l’éditeur partagé</translation>
    </message>
    <message>
        <source>Open in Third Pane</source>
        <translation>Ouvrir dans le troisième volet</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Ouvrir dans la fenêtre de référence rapide</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Extraire le texte (OCR)</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Inclure dans la compilation</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Exclure de la compilation</translation>
    </message>
    <message>
        <source>Convert to Typst Document</source>
        <translation>Convertir en document Typst</translation>
    </message>
    <message>
        <source>Convert to Markdown Document</source>
        <translation>Convertir en document Markdown</translation>
    </message>
    <message>
        <source>Convert to Folder</source>
        <translation>Convertir en dossier</translation>
    </message>
    <message>
        <source>Convert to Document</source>
        <translation>Convertir en document</translation>
    </message>
    <message>
        <source>Remove from Project Bookmarks</source>
        <translation>Retirer des signets du projet</translation>
    </message>
    <message>
        <source>Add to Project Bookmarks</source>
        <translation>Ajouter aux signets du projet</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Copier le lien Markdown</translation>
    </message>
    <message>
        <source>Copy %1 Markdown Links</source>
        <translation>Copier %1 liens Markdown</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Rename File on Disk…</source>
        <translation>Renommer le fichier sur le disque…</translation>
    </message>
    <message>
        <source>Name by Citation Key…</source>
        <translation>Nommer d’après la clé de citation…</translation>
    </message>
    <message>
        <source>Convert to PNG (for PDF compile)</source>
        <translation>Convertir en PNG (pour la compilation PDF)</translation>
    </message>
    <message>
        <source>New Document Inside</source>
        <translation>Nouveau document à l’intérieur</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Nouveau dossier à l’intérieur</translation>
    </message>
    <message>
        <source>New Sibling Document</source>
        <translation>Nouveau document au même niveau</translation>
    </message>
    <message>
        <source>Import Research Files…</source>
        <translation>Importer des fichiers de recherche…</translation>
    </message>
    <message>
        <source>Set as Draft Folder</source>
        <translation>Définir comme dossier du brouillon</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Indent →</source>
        <translation>Indenter →</translation>
    </message>
    <message>
        <source>← Outdent</source>
        <translation>← Désindenter</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Move %1 To</source>
        <translation>Déplacer %1 vers</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Placer %1 dans la corbeille</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Commentaires : %1</translation>
    </message>
    <message>
        <source>Suggested edits: %1</source>
        <translation>Modifications suggérées : %1</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Exclu de la compilation</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notes — jamais compilées</translation>
    </message>
    <message>
        <source>In the cloud — not downloaded to this computer yet. It downloads when you open it.</source>
        <translation>Dans le cloud — pas encore téléchargé sur cet ordinateur. Il se télécharge quand vous l’ouvrez.</translation>
    </message>
    <message>
        <source>Changed since the last export</source>
        <translation>Modifié depuis le dernier export</translation>
    </message>
    <message>
        <source>Move Here</source>
        <translation>Déplacer ici</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Dotted Grid</source>
        <translation>Grille de points</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Liège</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papier (chaud)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Ardoise (sombre)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Couleur personnalisée…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Image…</translation>
    </message>
    <message>
        <source>Crop Image…</source>
        <translation>Recadrer l’image…</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Réinitialiser le recadrage</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Modifier la note…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Ajouter une note…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Go to Linked Research File</source>
        <translation>Aller au fichier de recherche lié</translation>
    </message>
    <message>
        <source>Remove from Research Folder (Board Only)</source>
        <translation>Retirer du dossier de recherche (tableau seulement)</translation>
    </message>
    <message>
        <source>Add to Research Folder</source>
        <translation>Ajouter au dossier de recherche</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Convert to Card</source>
        <translation>Convertir en fiche</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Delete Objects from Board</source>
        <translation>Supprimer les objets du tableau</translation>
    </message>
    <message>
        <source>Delete from Board</source>
        <translation>Supprimer du tableau</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Aucune étiquette</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Aucun statut</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set as Document Title</source>
        <translation>Définir comme titre du document</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>Scinder à la sélection</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Scinder avec la sélection comme titre</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Réécrire la sélection…</translation>
    </message>
    <message>
        <source>Print Editor Text</source>
        <translation>Imprimer le texte de l’éditeur</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Accepter la modification</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Refuser la modification</translation>
    </message>
    <message>
        <source>Accept All Changes</source>
        <translation>Accepter toutes les modifications</translation>
    </message>
    <message>
        <source>Reject All Changes</source>
        <translation>Refuser toutes les modifications</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Balisage complet</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Balisage simple</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Aucun balisage</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>No Guesses Found</source>
        <translation>Aucune suggestion trouvée</translation>
    </message>
    <message>
        <source>Ignore Spelling</source>
        <translation>Ignorer l’orthographe</translation>
    </message>
    <message>
        <source>Learn Spelling</source>
        <translation>Apprendre l’orthographe</translation>
    </message>
    <message>
        <source>unreferenced</source>
        <translation>non référencé</translation>
    </message>
    <message>
        <source>No Target</source>
        <translation>Aucun objectif</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>Select in Binder</source>
        <translation>Sélectionner dans le classeur</translation>
    </message>
    <message>
        <source>Edit Synopsis</source>
        <translation>Modifier le synopsis</translation>
    </message>
    <message>
        <source>Writing Target</source>
        <translation>Objectif d’écriture</translation>
    </message>
    <message>
        <source>Total words in this folder</source>
        <translation>Total des mots dans ce dossier</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>%1% of %2-word goal</source>
        <translation>%1 % de l’objectif de %2 mots</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: %1</source>
        <translation>Impossible de copier le fichier : %1</translation>
    </message>
    <message>
        <source>A file is already back at that place — nothing was replaced.</source>
        <translation>Un fichier est déjà revenu à cet endroit — rien n’a été remplacé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: the chosen file is not a regular file.</source>
        <translation>Impossible de copier le fichier : le fichier choisi n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 restauré</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>Add a prompt…</source>
        <translation>Ajouter une consigne…</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Open “%1”?</source>
        <translation>Ouvrir « %1 » ?</translation>
    </message>
    <message>
        <source>The folder %1 opens in the file manager.</source>
        <translation>Le dossier %1 s’ouvre dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>The file %1 opens in the application your desktop uses for it.</source>
        <translation>Le fichier %1 s’ouvre dans l’application que votre bureau utilise pour lui.</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Velto templates (*.veltotemplate)</source>
        <translation>Modèles Velto (*.veltotemplate)</translation>
    </message>
    <message>
        <source>“%1” runs Lua filters that are not part of Velto Writer:</source>
        <translation>« %1 » exécute des filtres Lua qui ne font pas partie de Velto Writer :</translation>
    </message>
    <message>
        <source>Pandoc runs these files as programs each time a project made from the template is compiled. Import it only if you trust where it came from.</source>
        <translation>Pandoc exécute ces fichiers comme des programmes chaque fois qu’un projet créé à partir du modèle est compilé. Ne l’importez que si vous faites confiance à sa provenance.</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Importer quand même</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Clichés</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
</context>
<context>
    <name>ReplyExcerpt</name>
    <message>
        <source>Showing the first %1 of %2 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanes</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Tools &amp; Storage</source>
        <translation>Outils et stockage</translation>
    </message>
</context>
<context>
    <name>SyncStatusPresentation</name>
    <message>
        <source>Edits save automatically and sync to your other devices — click to sync now</source>
        <translation>Les modifications sont enregistrées automatiquement et synchronisées avec vos autres appareils — cliquez pour synchroniser maintenant</translation>
    </message>
    <message>
        <source>Edits save automatically — click to save now</source>
        <translation>Les modifications sont enregistrées automatiquement — cliquez pour enregistrer maintenant</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Last synced </source>
        <translation>Dernière synchronisation à </translation>
    </message>
    <message>
        <source>Last saved </source>
        <translation>Dernier enregistrement à </translation>
    </message>
    <message>
        <source> — click to sync now</source>
        <translation> — cliquez pour synchroniser maintenant</translation>
    </message>
    <message>
        <source> — click to save now</source>
        <translation> — cliquez pour enregistrer maintenant</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Changes Not Sent</source>
        <translation>Modifications non envoyées</translation>
    </message>
    <message>
        <source>Sync Stopped</source>
        <translation>Synchronisation arrêtée</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Nouvelle tentative…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Velto Cloud didn’t take the last changes</source>
        <translation>Velto Cloud n’a pas accepté les dernières modifications</translation>
    </message>
    <message>
        <source>Velto Cloud can’t be reached</source>
        <translation>Velto Cloud est injoignable</translation>
    </message>
    <message>
        <source> — your edits are kept on this computer and sync when it is back.</source>
        <translation> — vos modifications sont conservées sur cet ordinateur et se synchroniseront à son retour.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished">Par défaut</translation>
    </message>
</context>
<context>
    <name>WorkingCopyClaim</name>
    <message>
        <source>This shared project is also open in another copy of Velto Writer (%1). Both copies save into the same local working copy and keep overwriting each other&apos;s files. Quit one of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WritingPresets</name>
    <message>
        <source>Markdown Native</source>
        <translation>Markdown natif</translation>
    </message>
    <message>
        <source>In Between</source>
        <translation>Entre les deux</translation>
    </message>
    <message>
        <source>Word-Like</source>
        <translation>Comme Word</translation>
    </message>
    <message>
        <source>For writers at home in plain text: all Markdown syntax visible, line numbers and file extensions shown, nothing rendered in place, straight quotes, every tracked change in full.</source>
        <translation>Pour qui se sent chez soi en texte brut : toute la syntaxe Markdown visible, numéros de ligne et extensions de fichier affichés, rien de rendu sur place, guillemets droits, chaque modification suivie en entier.</translation>
    </message>
    <message>
        <source>Clean text with the format bar; the paragraph you&apos;re editing shows its Markdown. Math and citations render, quotes and dashes are curled, tracked changes show in Simple Markup.</source>
        <translation>Texte propre avec la barre de format ; le paragraphe en cours de modification montre son Markdown. Formules et citations rendues, guillemets et tirets typographiques, modifications suivies en balisage simple.</translation>
    </message>
    <message>
        <source>Closest to Word: formatting shown, Markdown syntax never, with the format bar, math, citations and tables rendered, spelling autocorrected, tracked changes in Simple Markup.</source>
        <translation>Au plus près de Word : mise en forme visible, syntaxe Markdown jamais, avec la barre de format, formules, citations et tableaux rendus, orthographe corrigée automatiquement, modifications suivies en balisage simple.</translation>
    </message>
    <message>
        <source>Your own mix of editor settings. Choose a style to set them all to one of the presets; you can still change any switch afterwards.</source>
        <translation>Votre propre combinaison de réglages de l’éditeur. Choisissez un style pour tous les régler sur un préréglage ; vous pourrez encore modifier chaque option ensuite.</translation>
    </message>
</context>
<context>
    <name>velto::AcknowledgementsView</name>
    <message>
        <source>Compile Tools &amp; Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing, organizing, and citing work on their own. Compiling and exporting — PDF, Word, HTML, EPUB — and the rendered preview are done by external, open-source command-line tools. Install the ones you need with your package manager, then point Velto Writer at them in Edit ▸ Preferences… ▸ Compile. Compile ▸ Set Up External Tools… shows what&apos;s currently found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads documents aloud (Review ▸ Read Aloud).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open source &amp; licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tools above are independent, open-source programs that Velto Writer runs as separate processes; each stays under its own license: pandoc and pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL and other free licenses), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer runs these npm packages itself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AddLinkDialog</name>
    <message>
        <source>Add Link</source>
        <translation type="unfinished">Ajouter un lien</translation>
    </message>
    <message>
        <source>The address opens in your browser on double-click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
</context>
<context>
    <name>velto::AdvancedTab</name>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Choisir…</translation>
    </message>
    <message>
        <source>Defaults file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the defaults file decide everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto then passes only the assembled text, the citations (unless the file runs citeproc itself), the output path and your extra arguments — no cross-reference filter, Lua filters, numbering, contents, engine or template of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. -V geometry:margin=1in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pandoc Command…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command this card runs, to copy into a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project’s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None — a path, or a name like pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the project’s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a pandoc defaults file for this card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation type="unfinished">Fichiers de valeurs par défaut (*.yaml *.yml *.json);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPane</name>
    <message>
        <source>What the assistant does here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite the Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a passage in the editor, then rewrite it here. The suggestion is shown as a diff against what you wrote — nothing changes until you accept it. With nothing selected, the whole open document is sent, on confirmation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation type="unfinished">Réécrire la sélection…</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanel</name>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked: the whole manuscript. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the generated text directly; turn off to read it as Markdown again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Stop this request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Claude&apos;s answer, then click here to bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use as Synopsis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd as Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Claude (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanelState</name>
    <message>
        <source>%1 documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in — press Return there, then Paste Reply to bring the answer back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The text is on your clipboard instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s answer first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as this document&apos;s synopsis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AssistantParts</name>
    <message>
        <source>Message the assistant…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AssistantProviderMenu</name>
    <message>
        <source>Where the assistant sends text — a local model stays on this computer; a remote one is noted.</source>
        <translation>Où l’assistant envoie le texte — un modèle local reste sur cet ordinateur ; un modèle distant est signalé.</translation>
    </message>
</context>
<context>
    <name>velto::AssistantSettingsPane</name>
    <message>
        <source>Enable writing assistant</source>
        <translation>Activer l’assistant d’écriture</translation>
    </message>
    <message>
        <source>Assistant:</source>
        <translation>Assistant :</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Fournisseur :</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>Propose edits as tracked suggestions</source>
        <translation>Proposer les modifications comme suggestions suivies</translation>
    </message>
    <message>
        <source>Rewrites:</source>
        <translation>Réécritures :</translation>
    </message>
    <message>
        <source>Rewrite prompts:</source>
        <translation>Consignes de réécriture :</translation>
    </message>
    <message>
        <source>How it works:</source>
        <translation>Fonctionnement :</translation>
    </message>
    <message>
        <source>Claude command:</source>
        <translation>Commande Claude :</translation>
    </message>
    <message>
        <source>Codex command:</source>
        <translation>Commande Codex :</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL du serveur :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>Clé d’API :</translation>
    </message>
    <message>
        <source>API URL:</source>
        <translation>URL de l’API :</translation>
    </message>
    <message>
        <source>API key:</source>
        <translation>Clé d’API :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>List the models the server offers</source>
        <translation>Lister les modèles proposés par le serveur</translation>
    </message>
    <message>
        <source>No models found</source>
        <translation>Aucun modèle trouvé</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>velto::AttachmentMenuView</name>
    <message>
        <source>Photos and videos (%1)</source>
        <translation>Photos et vidéos (%1)</translation>
    </message>
    <message>
        <source>Choose Photo or Video</source>
        <translation>Choisir une photo ou une vidéo</translation>
    </message>
    <message>
        <source>Choose Photo or Video…</source>
        <translation>Choisir une photo ou une vidéo…</translation>
    </message>
    <message>
        <source>Add Link…</source>
        <translation>Ajouter un lien…</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
</context>
<context>
    <name>velto::BinderRowDelegate</name>
    <message>
        <source>The draft folder: what Compile builds and where new writing goes. To use a different folder, right-click it and choose Set as Draft Folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::BinderSidebar</name>
    <message>
        <source>New document (Ctrl+N) — click the arrow for child documents, folders, and templates</source>
        <translation>Nouveau document (Ctrl+N) — cliquez sur la flèche pour les sous-documents, dossiers et modèles</translation>
    </message>
    <message>
        <source>Import research files (figures, PDFs, data…)</source>
        <translation>Importer des fichiers de recherche (figures, PDF, données…)</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Show the corkboard beside the editor</source>
        <translation>Afficher le tableau de liège à côté de l’éditeur</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Nouveau fichier de bibliographie</translation>
    </message>
    <message>
        <source>Open Bibliography Folder</source>
        <translation>Ouvrir le dossier de bibliographie</translation>
    </message>
    <message>
        <source>Refresh Reference List</source>
        <translation>Actualiser la liste des références</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Référence depuis un DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Référence depuis Zotero…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files…</source>
        <translation>Ajouter des fichiers de bibliographie externes…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files</source>
        <translation>Ajouter des fichiers de bibliographie externes</translation>
    </message>
    <message>
        <source>Bibliographies (*.bib *.json)</source>
        <translation>Bibliographies (*.bib *.json)</translation>
    </message>
    <message>
        <source>Attached external files</source>
        <translation>Fichiers externes attachés</translation>
    </message>
    <message>
        <source>Detach </source>
        <translation>Détacher </translation>
    </message>
    <message>
        <source>Detach All External Files</source>
        <translation>Détacher tous les fichiers externes</translation>
    </message>
    <message>
        <source>Read bibliography files from outside this project?</source>
        <translation>Lire des fichiers de bibliographie extérieurs à ce projet ?</translation>
    </message>
    <message>
        <source>The project lists files that were not chosen on this computer:

%1

Read them only if you trust where the project came from.</source>
        <translation>Le projet mentionne des fichiers qui n’ont pas été choisis sur cet ordinateur :

%1

Ne les lisez que si vous faites confiance à la provenance du projet.</translation>
    </message>
    <message>
        <source>Read Files</source>
        <translation>Lire les fichiers</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Collapse all (Ctrl+Alt+←)</source>
        <translation>Tout réduire (Ctrl+Alt+←)</translation>
    </message>
    <message>
        <source>Expand all draft sections (Ctrl+Alt+→) — special folders stay closed</source>
        <translation>Développer toutes les sections du brouillon (Ctrl+Alt+→) — les dossiers spéciaux restent fermés</translation>
    </message>
    <message>
        <source>Research is already up to date — every file on disk is listed in the binder.</source>
        <translation>La recherche est déjà à jour — chaque fichier du disque figure dans le classeur.</translation>
    </message>
    <message>
        <source>No saved searches</source>
        <translation>Aucune recherche enregistrée</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Enregistrer la recherche actuelle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>velto::BinderTextDocument</name>
    <message>
        <source>The document has no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 lies outside the project folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has been changed by another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is still downloading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another version of %1 is on disk and could not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::BoardSwitcher</name>
    <message>
        <source>Switch the left pane between Corkboard and Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation type="unfinished">Tableau de liège</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished">Plan</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation type="unfinished">Taille des fiches</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation type="unfinished">Taille des fiches (double-clic pour réinitialiser)</translation>
    </message>
</context>
<context>
    <name>velto::BookmarksSheet</name>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Click to preview below · double-click to open</source>
        <translation>Cliquez pour un aperçu ci-dessous · double-cliquez pour ouvrir</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Retirer le signet</translation>
    </message>
    <message>
        <source>No bookmarks yet — bookmark the open document above, or add a URL.</source>
        <translation>Pas encore de signets — ajoutez le document ouvert ci-dessus, ou une URL.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Remove “%1”</source>
        <translation>Retirer « %1 »</translation>
    </message>
    <message>
        <source>Bookmark “%1”</source>
        <translation>Ajouter « %1 » aux signets</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Retirer le signet</translation>
    </message>
</context>
<context>
    <name>velto::BottomBar</name>
    <message>
        <source>Install pandoc with: sudo apt install pandoc</source>
        <translation>Installez pandoc avec : sudo apt install pandoc</translation>
    </message>
    <message>
        <source>Install a LaTeX engine with: sudo apt install texlive-xetex texlive-fonts-recommended lmodern — or choose a Typst card once Typst is installed</source>
        <translation>Installez un moteur LaTeX avec : sudo apt install texlive-xetex texlive-fonts-recommended lmodern — ou choisissez une carte Typst une fois Typst installé</translation>
    </message>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Configurer les outils externes…</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Named sets of compile settings — journal, proposal, reading draft</source>
        <translation>Jeux nommés de réglages de compilation — revue, proposition, brouillon de lecture</translation>
    </message>
    <message>
        <source>No PDF engine (LaTeX or Typst) found</source>
        <translation>Aucun moteur PDF (LaTeX ou Typst) trouvé</translation>
    </message>
    <message>
        <source>pandoc not found</source>
        <translation>pandoc introuvable</translation>
    </message>
    <message>
        <source>Install it (Set Up External Tools… shows how), or choose pandoc under Options ▸ Output ▸ Renderer.</source>
        <translation>Installez-le (Configurer les outils externes… explique comment) ou choisissez pandoc dans Options ▸ Sortie ▸ Moteur de rendu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>%1 not installed: nothing compiles</source>
        <translation>%1 non installé : rien ne se compile</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>In This Project</source>
        <translation>Dans ce projet</translation>
    </message>
    <message>
        <source>Delete from Project</source>
        <translation>Supprimer du projet</translation>
    </message>
    <message>
        <source>No saved profiles</source>
        <translation>Aucun profil enregistré</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save Current Settings as…</source>
        <translation>Enregistrer les réglages actuels sous…</translation>
    </message>
    <message>
        <source>Save to Project as…</source>
        <translation>Enregistrer dans le projet sous…</translation>
    </message>
    <message>
        <source>Show Hidden Card</source>
        <translation>Afficher la carte masquée</translation>
    </message>
</context>
<context>
    <name>velto::CanvasPane</name>
    <message>
        <source>Dotted Grid</source>
        <translation>Grille de points</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Liège</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papier (chaud)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Ardoise (sombre)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Couleur personnalisée…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Image…</translation>
    </message>
    <message>
        <source>Cork is the classic board; Paper is a warm cream, Slate a cool dark. Custom is any colour, Image is your own picture (scaled to fill). Also in the board&apos;s palette menu.</source>
        <translation>Le liège est le tableau classique ; Papier est un crème chaud, Ardoise un sombre froid. Personnalisée, c’est n’importe quelle couleur ; Image, votre propre image (mise à l’échelle pour remplir). Aussi dans le menu de palette du tableau.</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Canvas:</source>
        <translation>Canevas :</translation>
    </message>
    <message>
        <source>Show the dotted grid</source>
        <translation>Afficher la grille de points</translation>
    </message>
    <message>
        <source>The dots are a visual guide only — objects are never snapped to them.</source>
        <translation>Les points ne sont qu’un repère visuel — les objets ne s’y alignent jamais.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Also the slider at the bottom-right of the board</source>
        <translation>Aussi le curseur en bas à droite du tableau</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>New sticky notes:</source>
        <translation>Nouveaux pense-bêtes :</translation>
    </message>
    <message>
        <source>New connectors:</source>
        <translation>Nouveaux connecteurs :</translation>
    </message>
    <message>
        <source>Draw an arrowhead</source>
        <translation>Dessiner une pointe de flèche</translation>
    </message>
    <message>
        <source>Off gives plain lines — the usual choice for a mind map, where the link matters more than its direction. Arrange as Mind Map always uses plain lines.</source>
        <translation>Désactivé donne des lignes simples — le choix habituel pour une carte mentale, où le lien compte plus que sa direction. « Disposer en carte mentale » utilise toujours des lignes simples.</translation>
    </message>
    <message>
        <source>Cross-references (@fig, @sec, @tbl…)</source>
        <translation>Renvois (@fig, @sec, @tbl…)</translation>
    </message>
    <message>
        <source>Document &amp; research links ([[wikilinks]], markdown links)</source>
        <translation>Liens de documents et de recherche ([[liens wiki]], liens Markdown)</translation>
    </message>
    <message>
        <source>Index research notes&apos; figures and labels</source>
        <translation>Indexer les figures et étiquettes des notes de recherche</translation>
    </message>
    <message>
        <source>Which links the reference map draws connectors from. Research notes let a @fig: defined outside the draft still connect; binary images and PDFs are never read.</source>
        <translation>Les liens à partir desquels la carte des références trace des connecteurs. Avec les notes de recherche, un @fig: défini hors du brouillon reste relié ; les images binaires et les PDF ne sont jamais lus.</translation>
    </message>
    <message>
        <source>Map the manuscript:</source>
        <translation>Cartographier le manuscrit :</translation>
    </message>
</context>
<context>
    <name>velto::CanvasSettingsTab</name>
    <message>
        <source>Canvas Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The freeform board&apos;s surface for this project. Saved with the project so it travels and syncs. Individual boards can still override this from their palette menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation type="unfinished">Choisir une image…</translation>
    </message>
    <message>
        <source>Choose a picture for the canvas background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Retirer</translation>
    </message>
    <message>
        <source>Save the project to a folder first, then choose an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CardCanvas</name>
    <message>
        <source>New Card</source>
        <translation type="unfinished">Nouvelle carte</translation>
    </message>
    <message>
        <source>Double-click to open in the default app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New document here (right-click for a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CardMenuRules</name>
    <message>
        <source>Show Contents</source>
        <translation>Afficher le contenu</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Ouvrir dans la fenêtre de référence rapide</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Exclure de la compilation</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Inclure dans la compilation</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Nouveau document à partir d’un modèle</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Nouveau sous-document</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Nouveau dossier à l’intérieur</translation>
    </message>
</context>
<context>
    <name>velto::CardRow</name>
    <message>
        <source>Export cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Card…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Dupliquer</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ChatPanel</name>
    <message>
        <source>Use project &amp;context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase this project&apos;s chat history (kept in the configuration folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a local search index of the manuscript, notes, PDFs, and Word files. Only relevant passages are sent with a question; refresh after editing or importing files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing stays on this computer. Relevant excerpts are retrieved only when you ask a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked: search the whole draft and Research for each question. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Stop this request; no answer is added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a server for this message. Tool arguments go to the server and its result goes to your assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External MCP &amp;Servers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert at Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert as Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished">Copier</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanelState</name>
    <message>
        <source>Off: answers draw only on this conversation and the model&apos;s general knowledge — nothing from your project files is read or sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context: the whole manuscript — the passages of your draft and Research most relevant to each question are found by a local search (no extra tokens) and sent with it. The files used are listed under each reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context: the document selected in the binder, sent with each question. Ctrl-click more documents, or select a folder, to ask about several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context: the %1 documents selected in the binder, sent with each question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studying…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> indexed locally · %1 PDFs · %2 Word files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1 Word file(s) couldn’t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading and indexing locally…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat needs a two-way provider — choose Claude Code, a local model, or an API key in Edit ▸ Preferences… ▸ Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled — no answer was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project indexed locally. Ask a question to retrieve relevant passages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable project text was found to index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a document first — there&apos;s no cursor to insert at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserted as a suggestion — review it in the inspector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserted at the cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CitationHover</name>
    <message>
        <source>Show in Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CiteKeyNamingDialog</name>
    <message>
        <source>Name by Citation Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames %1 after a reference in your bibliography. The binder title stays; links and boards follow the new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished">Renommer</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CloudCompileDialog</name>
    <message>
        <source>Compile on Velto Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Compiled File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF &amp;engine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Authors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of &amp;contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number the sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manuscript of this shared project is compiled by Velto Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is sent to Velto Cloud as one package, compiled there with the manuscript, and discarded afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Not compiled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled; not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled, but “%1” could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typeset with %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CloudTrashSheet</name>
    <message>
        <source>Files Deleted on Velto Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Back returns a file to the project and the binder, and so to Velto Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
    <message>
        <source>This project is not shared through Velto Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept on this computer in “%1” when they went from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is kept here: no file deleted on Velto Cloud had to be set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation type="unfinished">Remettre</translation>
    </message>
    <message>
        <source>Return it to the project and the binder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished">Afficher</translation>
    </message>
    <message>
        <source>Show it in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CollectionsPane</name>
    <message>
        <source>Collections</source>
        <translation type="unfinished">Collections</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ColourWell</name>
    <message>
        <source>Custom colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CommandPaletteDialog</name>
    <message>
        <source>Type a command…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation type="unfinished">Utilisées récemment</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CompileDialog</name>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Compile “%1”</source>
        <translation>Compiler « %1 »</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Save the sheet&apos;s current settings as a card of your own</source>
        <translation>Enregistrer les réglages actuels comme carte personnelle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Save Compile Profile</source>
        <translation>Enregistrer le profil de compilation</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now — with the project, so it travels to every computer and co-author.

Name</source>
        <translation>Enregistre le format, le moteur de rendu, le modèle, le style de citation et les options tels qu’ils sont — avec le projet, pour qu’il suive sur chaque ordinateur et chez chaque coauteur.

Nom</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now.

Name</source>
        <translation>Enregistre le format, le moteur de rendu, le modèle, le style de citation et les options tels qu’ils sont.

Nom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Set Up External Tools</source>
        <translation>Configurer les outils externes</translation>
    </message>
    <message>
        <source>Velto Writer compiles with pandoc, and makes PDFs with a LaTeX engine or Typst. On Debian and Ubuntu, install them in a terminal:</source>
        <translation>Velto Writer compile avec pandoc et produit les PDF avec un moteur LaTeX ou Typst. Sous Debian et Ubuntu, installez-les dans un terminal :</translation>
    </message>
    <message>
        <source>Close this message once they are installed: the compile window looks for them again.</source>
        <translation>Fermez ce message une fois qu’ils sont installés : la fenêtre de compilation les recherchera à nouveau.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>velto::CompilePane</name>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Configurer les outils externes…</translation>
    </message>
    <message>
        <source>The guided panel: detects every tool, shows install commands, and explains where each was found</source>
        <translation>Le panneau guidé : détecte chaque outil, montre les commandes d’installation et explique où chacun a été trouvé</translation>
    </message>
    <message>
        <source>Offer the Typst renderer</source>
        <translation>Proposer le moteur de rendu Typst</translation>
    </message>
    <message>
        <source>Offer the Quarto renderer</source>
        <translation>Proposer le moteur de rendu Quarto</translation>
    </message>
    <message>
        <source>Prefer the bundled tools</source>
        <translation>Préférer les outils fournis</translation>
    </message>
    <message>
        <source>Use the tools included with Velto Writer even when copies are installed elsewhere on this computer. A custom path still wins.</source>
        <translation>Utiliser les outils fournis avec Velto Writer même si d’autres copies sont installées sur cet ordinateur. Un chemin personnalisé reste prioritaire.</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Outils :</translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation>Détectés :</translation>
    </message>
    <message>
        <source>Engine for the pandoc renderer&apos;s PDF output; the Typst renderer always uses typst</source>
        <translation>Moteur de la sortie PDF du moteur de rendu pandoc ; le moteur de rendu Typst utilise toujours typst</translation>
    </message>
    <message>
        <source>PDF engine:</source>
        <translation>Moteur PDF :</translation>
    </message>
    <message>
        <source>Default CSL style:</source>
        <translation>Style CSL par défaut :</translation>
    </message>
    <message>
        <source>pandoc default (Chicago)</source>
        <translation>Par défaut de pandoc (Chicago)</translation>
    </message>
    <message>
        <source>Citation style for previews and compiles (projects can override it). Download styles from the Zotero style repository (.csl files).</source>
        <translation>Style de citation des aperçus et des compilations (les projets peuvent le remplacer). Téléchargez des styles depuis le dépôt de styles Zotero (fichiers .csl).</translation>
    </message>
    <message>
        <source>Quarto Python:</source>
        <translation>Python pour Quarto :</translation>
    </message>
    <message>
        <source>auto-detected</source>
        <translation>détecté automatiquement</translation>
    </message>
    <message>
        <source>Python for Quarto&apos;s Jupyter engine (a conda/venv interpreter with jupyter + matplotlib). Leave blank to auto-detect.</source>
        <translation>Python pour le moteur Jupyter de Quarto (un interpréteur conda/venv avec jupyter + matplotlib). Laisser vide pour le détecter automatiquement.</translation>
    </message>
    <message>
        <source>PNG (300 dpi)</source>
        <translation>PNG (300 ppp)</translation>
    </message>
    <message>
        <source>SVG (vector)</source>
        <translation>SVG (vectoriel)</translation>
    </message>
    <message>
        <source>Format for figures the Run command produces from research scripts — comes with running research scripts</source>
        <translation>Format des figures que la commande Exécuter produit à partir des scripts de recherche — s’applique à l’exécution des scripts de recherche</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Figures :</translation>
    </message>
    <message>
        <source>Snapshot the manuscript on compile</source>
        <translation>Prendre un instantané du manuscrit à la compilation</translation>
    </message>
    <message>
        <source>Every compiled file gets a snapshot of the text that produced it, labelled with the format and date — so Compare Manuscript can answer “what changed since we submitted?” months later. An unchanged manuscript is skipped, so compiling twice to fix a citation style doesn’t leave two.</source>
        <translation>Chaque fichier compilé reçoit un instantané du texte qui l’a produit, étiqueté avec le format et la date — ainsi Comparer le manuscrit peut répondre des mois plus tard à « qu’est-ce qui a changé depuis la soumission ? ». Un manuscrit inchangé est ignoré : compiler deux fois pour corriger un style de citation n’en laisse pas deux.</translation>
    </message>
    <message>
        <source>Log preview &amp; compile inputs</source>
        <translation>Journaliser les entrées d’aperçu et de compilation</translation>
    </message>
    <message>
        <source>Writes the exact markdown piped to pandoc — and the full command line — for every HTML preview, PDF preview, and compile, so you can see precisely what each tool received. Off by default; kept as one “latest” pair per tool in the folder below, readable by you alone.</source>
        <translation>Écrit le Markdown exact transmis à pandoc — et la ligne de commande complète — pour chaque aperçu HTML, aperçu PDF et compilation, pour voir précisément ce que chaque outil a reçu. Désactivé par défaut ; conservé en une paire « la plus récente » par outil dans le dossier ci-dessous, lisible par vous seul.</translation>
    </message>
    <message>
        <source>Show Logs in File Manager</source>
        <translation>Afficher les journaux dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>velto::CompileSettingsTab</name>
    <message>
        <source>Compile Command (pandoc)</source>
        <translation>Commande de compilation (pandoc)</translation>
    </message>
    <message>
        <source>Drive compile and preview with pandoc Defaults files — their `filters:` list sets filter and citeproc ORDER, and they can carry any pandoc option. A file inside the project travels and syncs; an absolute path can be a shared file reused across projects.</source>
        <translation>Piloter la compilation et l’aperçu avec des fichiers de valeurs par défaut pandoc — leur liste `filters:` fixe l’ORDRE des filtres et de citeproc, et ils peuvent porter toute option pandoc. Un fichier dans le projet voyage et se synchronise ; un chemin absolu peut désigner un fichier partagé entre projets.</translation>
    </message>
    <message>
        <source>Lua filters</source>
        <translation>Filtres Lua</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Run on every compile and preview of this project, in this order, after pandoc-crossref and before citeproc. Built-in filters ship with Velto Writer and work on every device; a filter kept as a document in Templates ▸ Lua Filters syncs with the project and can be edited; a file elsewhere on this computer stays on this computer. Filters in Templates never appear in New From Template.</source>
        <translation>S’exécutent à chaque compilation et aperçu de ce projet, dans cet ordre, après pandoc-crossref et avant citeproc. Les filtres intégrés sont fournis avec Velto Writer et fonctionnent sur chaque appareil ; un filtre conservé comme document dans Modèles ▸ Filtres Lua se synchronise avec le projet et peut être modifié ; un fichier ailleurs sur cet ordinateur y reste. Les filtres des modèles n’apparaissent jamais dans Nouveau à partir d’un modèle.</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Dossier de données :</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose a pandoc data folder — the one holding defaults/, templates/ and filters/.</source>
        <translation>Choisissez un dossier de données pandoc — celui qui contient defaults/, templates/ et filters/.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Passed to pandoc as --data-dir, before any defaults file: templates, filters, CSL styles and the defaults a compile card names (e.g. “pdf”) are found here, as in ~/.local/share/pandoc. A folder inside the project syncs with it; one elsewhere stays on this computer.</source>
        <translation>Transmis à pandoc comme --data-dir, avant tout fichier de valeurs par défaut : modèles, filtres, styles CSL et valeurs par défaut nommées par une carte de compilation (par ex. « pdf ») sont cherchés ici, comme dans ~/.local/share/pandoc. Un dossier dans le projet se synchronise avec lui ; un dossier ailleurs reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The compile defaults apply to every compile card; a card can name its own instead (Compile ▸ Options ▸ Advanced), and add extra arguments of its own.</source>
        <translation>Les valeurs par défaut de compilation s’appliquent à chaque carte ; une carte peut en nommer d’autres (Compiler ▸ Options ▸ Avancé) et ajouter ses propres arguments.</translation>
    </message>
    <message>
        <source>Extra pandoc arguments (every card)</source>
        <translation>Arguments pandoc supplémentaires (toutes les cartes)</translation>
    </message>
    <message>
        <source>e.g.  --variable=geometry:margin=1in</source>
        <translation>p. ex.  --variable=geometry:margin=1in</translation>
    </message>
    <message>
        <source>Post-process command  ($file = compiled output path)</source>
        <translation>Commande de post-traitement  ($file = chemin de la sortie compilée)</translation>
    </message>
    <message>
        <source>e.g.  cp $file ~/Desktop/</source>
        <translation>p. ex.  cp $file ~/Desktop/</translation>
    </message>
    <message>
        <source>Save the project to a folder first to use a defaults file.</source>
        <translation>Enregistrez d’abord le projet dans un dossier pour utiliser un fichier de valeurs par défaut.</translation>
    </message>
    <message>
        <source>Preview defaults:</source>
        <translation>Valeurs par défaut de l’aperçu :</translation>
    </message>
    <message>
        <source>Compile defaults:</source>
        <translation>Valeurs par défaut de compilation :</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nouveau…</translation>
    </message>
    <message>
        <source>Choose a pandoc Defaults file for this project.</source>
        <translation>Choisissez un fichier de valeurs par défaut pandoc pour ce projet.</translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Fichiers de valeurs par défaut (*.yaml *.yml *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Edit Defaults File</source>
        <translation>Modifier le fichier de valeurs par défaut</translation>
    </message>
    <message>
        <source>“%1” is not UTF-8 text, so it can&apos;t be edited here without replacing the whole file. Open it in a text editor, or save it as UTF-8 first.</source>
        <translation>« %1 » n’est pas du texte UTF-8 : il ne peut pas être modifié ici sans remplacer tout le fichier. Ouvrez-le dans un éditeur de texte, ou enregistrez-le d’abord en UTF-8.</translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation>Aucun document .lua dans Modèles ▸ Filtres Lua</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
    <message>
        <source>New Lua Filter Document…</source>
        <translation>Nouveau document de filtre Lua…</translation>
    </message>
    <message>
        <source>A new .lua document under Templates ▸ Lua Filters with a commented starter, listed here and opened for editing</source>
        <translation>Un nouveau document .lua dans Modèles ▸ Filtres Lua avec un squelette commenté, listé ici et ouvert pour modification</translation>
    </message>
    <message>
        <source>Choose File on This Computer…</source>
        <translation>Choisir un fichier sur cet ordinateur…</translation>
    </message>
    <message>
        <source>Choose pandoc Lua filter (.lua) files to run on this project&apos;s compiles.</source>
        <translation>Choisissez les fichiers de filtre Lua pandoc (.lua) à exécuter lors des compilations de ce projet.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Filtres Lua (*.lua *.LUA);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation>Exécuter plus tôt</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation>Exécuter plus tard</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Retirer de ce projet</translation>
    </message>
    <message>
        <source>pandoc&apos;s default</source>
        <translation>Par défaut de pandoc</translation>
    </message>
    <message>
        <source>When this project compiles, it runs and reads:</source>
        <translation>Quand ce projet est compilé, il exécute et lit :</translation>
    </message>
    <message>
        <source>Saving these settings trusts them for this project on this computer.</source>
        <translation>Enregistrer ces réglages revient à leur faire confiance pour ce projet sur cet ordinateur.</translation>
    </message>
    <message>
        <source>You trusted these for this project on this computer.</source>
        <translation>Vous leur avez fait confiance pour ce projet sur cet ordinateur.</translation>
    </message>
    <message>
        <source>You refused these: a compile leaves them out.</source>
        <translation>Vous les avez refusés : une compilation les laisse de côté.</translation>
    </message>
    <message>
        <source>These came with the project (or changed since you trusted it): a compile asks you before it uses them. Saving here trusts them.</source>
        <translation>Ils sont venus avec le projet (ou ont changé depuis que vous lui avez fait confiance) : une compilation vous demande avant de les utiliser. Enregistrer ici leur fait confiance.</translation>
    </message>
</context>
<context>
    <name>velto::CompositionSettingsMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Coloration syntaxique</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Activer la coloration syntaxique</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paper Grain</source>
        <translation>Grain du papier</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Image d’arrière-plan</translation>
    </message>
    <message>
        <source>Choose Picture…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Verre dépoli</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Défilement machine à écrire</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Vérification du style</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Activer la vérification du style</translation>
    </message>
    <message>
        <source>Edit the Custom word list in Preferences ▸ Editor.</source>
        <translation>Modifiez la liste de mots personnalisée dans Préférences ▸ Éditeur.</translation>
    </message>
    <message>
        <source>Hide Markdown Syntax</source>
        <translation>Masquer la syntaxe Markdown</translation>
    </message>
    <message>
        <source>Render Citations</source>
        <translation>Rendre les citations</translation>
    </message>
    <message>
        <source>Render Math</source>
        <translation>Rendre les formules</translation>
    </message>
    <message>
        <source>Writing Targets &amp;&amp; Sprint…</source>
        <translation>Objectifs d’écriture &amp;&amp; sprint…</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Texte plus petit</translation>
    </message>
</context>
<context>
    <name>velto::CompositionView</name>
    <message>
        <source>Show the inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus, typewriter, markup, and full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esc to exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a writing target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a picture for the writing room’s background.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ConnectorLabelField</name>
    <message>
        <source>Label</source>
        <translation type="unfinished">Étiquette</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorToolbar</name>
    <message>
        <source>Color</source>
        <translation type="unfinished">Couleur</translation>
    </message>
    <message>
        <source>Delete this connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it a plain line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an arrowhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished">Par défaut</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardView</name>
    <message>
        <source>Add Photo or Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Supprimer</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardZoomBar</name>
    <message>
        <source>Corkboard — cards in binder order (Ctrl+2)</source>
        <translation>Tableau de liège — fiches dans l’ordre du classeur (Ctrl+2)</translation>
    </message>
    <message>
        <source>Arrange by label — one track per label (Ctrl+5)</source>
        <translation>Classer par étiquette — une piste par étiquette (Ctrl+5)</translation>
    </message>
    <message>
        <source>Arrange by status — one track per status (Ctrl+6)</source>
        <translation>Classer par statut — une piste par statut (Ctrl+6)</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tableau de liège</translation>
    </message>
    <message>
        <source>Arrange by label</source>
        <translation>Classer par étiquette</translation>
    </message>
    <message>
        <source>Arrange by status</source>
        <translation>Classer par statut</translation>
    </message>
    <message>
        <source>Track orientation</source>
        <translation>Orientation des pistes</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Taille des fiches</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation>Taille des fiches (double-clic pour réinitialiser)</translation>
    </message>
    <message>
        <source>Vertical pipeline — one column per value, cards stacked in binder order. Click for horizontal tracks.</source>
        <translation>Flux vertical — une colonne par valeur, fiches empilées dans l’ordre du classeur. Cliquez pour des pistes horizontales.</translation>
    </message>
    <message>
        <source>Horizontal tracks — one row per value, cards on their binder slot. Click for a vertical pipeline.</source>
        <translation>Pistes horizontales — une ligne par valeur, fiches à leur place du classeur. Cliquez pour un flux vertical.</translation>
    </message>
    <message>
        <source>Board zoom (double-click to reset)</source>
        <translation>Zoom du tableau (double-clic pour réinitialiser)</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <translation>Zoom du tableau</translation>
    </message>
</context>
<context>
    <name>velto::CropBar</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
</context>
<context>
    <name>velto::DOILookupSheet</name>
    <message>
        <source>Add Reference from DOI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add to Zotero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files the entry in the running Zotero too (its Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; must be on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::DefaultsEditorDialog</name>
    <message>
        <source>Pandoc Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished">Édition</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters, in the order pandoc runs them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Ajouter</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation type="unfinished">Exécuter plus tôt</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation type="unfinished">Exécuter plus tard</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Retirer</translation>
    </message>
    <message>
        <source>Raw defaults YAML (advanced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as-is — pandoc validates it on the next compile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Enregistrer</translation>
    </message>
    <message>
        <source>A compile leaves this file out until it changes: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::DocumentHeader</name>
    <message>
        <source>Document settings — label, status, section type, compile flags, target, synopsis</source>
        <translation>Réglages du document — étiquette, statut, type de section, options de compilation, objectif, synopsis</translation>
    </message>
    <message>
        <source>Document settings</source>
        <translation>Réglages du document</translation>
    </message>
</context>
<context>
    <name>velto::DocumentInspectorPanel</name>
    <message>
        <source>No selection</source>
        <translation>Aucune sélection</translation>
    </message>
</context>
<context>
    <name>velto::DocumentStore</name>
    <message>
        <source>It was closed before its text could be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::DocumentTab</name>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Entire draft</source>
        <translation>Brouillon entier</translation>
    </message>
    <message>
        <source>Only the selection (with its subdocuments) compiles — metadata, bibliography, citations, and figures are still included.</source>
        <translation>Seule la sélection (avec ses sous-documents) est compilée — métadonnées, bibliographie, citations et figures restent incluses.</translation>
    </message>
    <message>
        <source>Compile:</source>
        <translation>Compiler :</translation>
    </message>
    <message>
        <source>Nothing compilable is selected in the binder.</source>
        <translation>Rien de compilable n’est sélectionné dans le classeur.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Auteurs :</translation>
    </message>
    <message>
        <source>Leave Title, Authors or Date blank to keep what’s already in your metadata. Type in one to override it, just for this compile.</source>
        <translation>Laissez Titre, Auteurs ou Date vides pour garder ce qui figure déjà dans vos métadonnées. Saisissez-en un pour le remplacer, pour cette compilation seulement.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
</context>
<context>
    <name>velto::EditorAssist</name>
    <message>
        <source>Add Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite this document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is selected, so THIS document is sent to the assistant — only the one you&apos;re editing, never the whole manuscript. Its rewrite is shown for you to review — as review suggestions or a single replacement — before anything changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite This Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document changed while the table editor was open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table was not replaced, so nothing written meanwhile is overwritten. Cancel, then open the table editor again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard doesn&apos;t contain a table. Copy a range of cells from a spreadsheet (or tab/comma-separated text), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorGutter</name>
    <message>
        <source>Body Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorPane</name>
    <message>
        <source>Only the bold, link or heading the caret is on shows its symbols; the rest of the paragraph stays rendered. The line can shift a little as an element reveals and re-hides.</source>
        <translation>Seuls le gras, le lien ou le titre sous le curseur montrent leurs symboles ; le reste du paragraphe reste rendu. La ligne peut bouger un peu quand un élément se révèle puis se masque.</translation>
    </message>
    <message>
        <source>The symbols never come back, even where you&apos;re typing — a word-processor view. Citations and math still open under the caret. Backspacing into hidden markup deletes it one character at a time; the element then shows its source so you can fix it.</source>
        <translation>Les symboles ne reviennent jamais, même là où vous écrivez — une vue de traitement de texte. Les citations et les formules s’ouvrent toujours sous le curseur. Effacer vers un balisage masqué le supprime caractère par caractère ; l’élément montre alors sa source pour que vous puissiez le corriger.</translation>
    </message>
    <message>
        <source>The paragraph you&apos;re typing in shows its plain Markdown, so nothing shifts under the caret; everything else is rendered.</source>
        <translation>Le paragraphe où vous écrivez montre son Markdown brut, pour que rien ne bouge sous le curseur ; tout le reste est rendu.</translation>
    </message>
    <message>
        <source>Fixed-pitch or duospace fonts keep the editor&apos;s column rhythm best</source>
        <translation>Les polices à chasse fixe ou duospace conservent le mieux le rythme de colonne de l’éditeur</translation>
    </message>
    <message>
        <source>Also Ctrl++ / Ctrl+− in the View menu</source>
        <translation>Aussi Ctrl++ / Ctrl+− dans le menu Affichage</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Match text</source>
        <translation>Comme le texte</translation>
    </message>
    <message>
        <source>Size for code and tables on its own — “Match text” tracks the editor size</source>
        <translation>Taille propre au code et aux tableaux — « Comme le texte » suit la taille de l’éditeur</translation>
    </message>
    <message>
        <source>Monospace font:</source>
        <translation>Police à chasse fixe :</translation>
    </message>
    <message>
        <source>Used for code spans, code blocks, and tables. Other… opens the font chooser with every installed font — including ones not flagged as fixed-width, such as Libertinus Mono; tables only line up in a monospaced one. Fonts you pick there are listed under Recently Used.</source>
        <translation>Utilisée pour les portions de code, les blocs de code et les tableaux. Autre… ouvre le sélecteur avec toutes les polices installées — y compris celles non marquées à chasse fixe, comme Libertinus Mono ; les tableaux ne s’alignent qu’avec une police à chasse fixe. Les polices choisies là apparaissent sous Utilisées récemment.</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Place the format bar above or below the editor, or hide it</source>
        <translation>Placer la barre de format au-dessus ou en dessous de l’éditeur, ou la masquer</translation>
    </message>
    <message>
        <source>Format bar placement</source>
        <translation>Position de la barre de format</translation>
    </message>
    <message>
        <source>Format bar:</source>
        <translation>Barre de format :</translation>
    </message>
    <message>
        <source>Bold, Italic, headings, lists, links and more as buttons. Choose Above or Below to show the bar; choose None to hide it. The View menu can also quickly show or hide it.</source>
        <translation>Gras, italique, titres, listes, liens et plus sous forme de boutons. Choisissez Au-dessus ou En dessous pour afficher la barre, Aucune pour la masquer. Le menu Affichage permet aussi de l’afficher ou de la masquer rapidement.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>Width of the centered text column — the measure scales with the text size</source>
        <translation>Largeur de la colonne de texte centrée — la mesure suit la taille du texte</translation>
    </message>
    <message>
        <source>Line length limit:</source>
        <translation>Longueur de ligne :</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Serré</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Aéré</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Ligne entière</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacement :</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Paragraphes</translation>
    </message>
    <message>
        <source>Line height, and the gap after each paragraph, in the editor only — exports take their spacing from the output template.</source>
        <translation>Hauteur de ligne et espace après chaque paragraphe, dans l’éditeur uniquement — les exports prennent leur espacement dans le modèle de sortie.</translation>
    </message>
    <message>
        <source>Hide Markdown syntax</source>
        <translation>Masquer la syntaxe Markdown</translation>
    </message>
    <message>
        <source>The Markdown delimiters (asterisks, underscores, backticks, number signs and the like) disappear until the caret enters them</source>
        <translation>Les délimiteurs Markdown (astérisques, tirets bas, accents graves, croisillons, etc.) disparaissent jusqu’à ce que le curseur y entre</translation>
    </message>
    <message>
        <source>The delimiters are simply not drawn — the text itself is unchanged. Off in .bib, Metadata, and Typst documents, where the punctuation is the content.</source>
        <translation>Les délimiteurs ne sont simplement pas dessinés — le texte lui-même est inchangé. Désactivé dans les documents .bib, Métadonnées et Typst, où la ponctuation est le contenu.</translation>
    </message>
    <message>
        <source>Whole paragraph</source>
        <translation>Paragraphe entier</translation>
    </message>
    <message>
        <source>Element only</source>
        <translation>Élément seul</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Show symbols at the caret:</source>
        <translation>Symboles au curseur :</translation>
    </message>
    <message>
        <source>Render citations</source>
        <translation>Rendre les citations</translation>
    </message>
    <message>
        <source>A citation key in square brackets is drawn as author and year in parentheses, from the project&apos;s .bib files</source>
        <translation>Une clé de citation entre crochets est dessinée comme auteur et année entre parenthèses, d’après les fichiers .bib du projet</translation>
    </message>
    <message>
        <source>A key that isn&apos;t in your bibliography keeps its raw [@key] — a citation that won&apos;t compile should look like one.</source>
        <translation>Une clé absente de votre bibliographie garde son [@key] brut — une citation qui ne compilera pas doit en avoir l’air.</translation>
    </message>
    <message>
        <source>Render math</source>
        <translation>Rendre les formules</translation>
    </message>
    <message>
        <source>Draw $…$ and $$…$$ as typeset formulas</source>
        <translation>Dessiner $…$ et $$…$$ comme des formules composées</translation>
    </message>
    <message>
        <source>Render images</source>
        <translation>Rendre les images</translation>
    </message>
    <message>
        <source>Draw a ![caption](Research/figure.png) line as the picture itself, scaled to the column. Drag or paste an image into the text to add one. Click the picture to see its source line.</source>
        <translation>Dessiner une ligne ![caption](Research/figure.png) comme l’image elle-même, à la largeur de la colonne. Glissez ou collez une image dans le texte pour en ajouter une. Cliquez sur l’image pour voir sa ligne source.</translation>
    </message>
    <message>
        <source>Render tables in the editor</source>
        <translation>Rendre les tableaux dans l’éditeur</translation>
    </message>
    <message>
        <source>Experimental — pipe tables display as real grids while you write elsewhere; click a table to edit its markdown (the file always stays plain text)</source>
        <translation>Expérimental — les tableaux à barres s’affichent comme de vraies grilles pendant que vous écrivez ailleurs ; cliquez sur un tableau pour modifier son Markdown (le fichier reste toujours en texte brut)</translation>
    </message>
    <message>
        <source>Re-align tables when you leave them</source>
        <translation>Réaligner les tableaux en les quittant</translation>
    </message>
    <message>
        <source>Reflow a grid table&apos;s borders when the caret leaves it</source>
        <translation>Recalculer les bordures d’un tableau en grille quand le curseur le quitte</translation>
    </message>
    <message>
        <source>A table you&apos;re editing shows its plain source, so the row you&apos;re typing in never reflows underneath you. It renders again as soon as you leave it.</source>
        <translation>Un tableau en cours de modification montre sa source brute, pour que la ligne où vous écrivez ne bouge jamais sous vos doigts. Il est rendu à nouveau dès que vous le quittez.</translation>
    </message>
    <message>
        <source>Live rendering:</source>
        <translation>Rendu en direct :</translation>
    </message>
    <message>
        <source>Show as capsules</source>
        <translation>Afficher en capsules</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>File under Keywords</source>
        <translation>Classer dans les mots-clés</translation>
    </message>
    <message>
        <source>How a finished #tag is shown in the editor</source>
        <translation>Comment un #tag terminé s’affiche dans l’éditeur</translation>
    </message>
    <message>
        <source>Inline #tags:</source>
        <translation>#tags dans le texte :</translation>
    </message>
    <message>
        <source>On paste:</source>
        <translation>Au collage :</translation>
    </message>
    <message>
        <source>Convert rich text to Markdown on paste</source>
        <translation>Convertir le texte enrichi en Markdown au collage</translation>
    </message>
    <message>
        <source>A word processor or browser selection pastes as Markdown instead of plain text — Paste and Match Style still pastes plain</source>
        <translation>Une sélection d’un traitement de texte ou d’un navigateur se colle en Markdown plutôt qu’en texte brut — Coller et adapter le style colle toujours en brut</translation>
    </message>
    <message>
        <source>Background color for ==highlighted== text in the editor</source>
        <translation>Couleur de fond du texte ==surligné== dans l’éditeur</translation>
    </message>
    <message>
        <source>Highlight color:</source>
        <translation>Couleur de surlignage :</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrer</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Estomper</translation>
    </message>
    <message>
        <source>Completed tasks:</source>
        <translation>Tâches terminées :</translation>
    </message>
    <message>
        <source>Line numbers:</source>
        <translation>Numéros de ligne :</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>Numbers every editor line (wrapped lines included) in every text editor — notes, Typst, and .bib files</source>
        <translation>Numérote chaque ligne de l’éditeur (lignes coupées comprises) dans tous les éditeurs de texte — notes, fichiers Typst et .bib</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Titres :</translation>
    </message>
    <message>
        <source>Scale heading sizes by level</source>
        <translation>Adapter la taille des titres à leur niveau</translation>
    </message>
    <message>
        <source>On: heading levels use different sizes. Off: headings stay body-sized. In both modes, headings stay bold and colored, and # markers stay outside the heading text.</source>
        <translation>Activé : les niveaux de titre ont des tailles différentes. Désactivé : les titres gardent la taille du corps. Dans les deux cas, les titres restent gras et colorés, et les marqueurs # restent hors du texte du titre.</translation>
    </message>
    <message>
        <source>Fade the toolbar, format bar and status bar while typing</source>
        <translation>Estomper la barre d’outils, la barre de format et la barre d’état pendant la frappe</translation>
    </message>
    <message>
        <source>The window&apos;s toolbar and the bars above and below the text fade out as you type and come back when you move the pointer</source>
        <translation>La barre d’outils de la fenêtre et les barres au-dessus et en dessous du texte s’estompent pendant la frappe et reviennent quand vous bougez le pointeur</translation>
    </message>
    <message>
        <source>Also hide the binder and right panel; fit the window to the editor</source>
        <translation>Masquer aussi le classeur et le panneau de droite ; ajuster la fenêtre à l’éditeur</translation>
    </message>
    <message>
        <source>While typing, temporarily hide the binder and any right-hand panel, and narrow the window to the remaining writing area. Moving the pointer or leaving the editor restores your previous layout and window size.</source>
        <translation>Pendant la frappe, masquer temporairement le classeur et tout panneau de droite, et rétrécir la fenêtre à la zone d’écriture restante. Bouger le pointeur ou quitter l’éditeur rétablit la disposition et la taille de fenêtre précédentes.</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>Barres d’outils :</translation>
    </message>
    <message>
        <source>Configure…</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Map Markdown span classes to editor-only styles</source>
        <translation>Associer des classes de span Markdown à des styles propres à l’éditeur</translation>
    </message>
    <message>
        <source>Span styles:</source>
        <translation>Styles de span :</translation>
    </message>
    <message>
        <source>Subdocuments:</source>
        <translation>Sous-documents :</translation>
    </message>
    <message>
        <source>Selecting a document shows its subdocuments too</source>
        <translation>Sélectionner un document affiche aussi ses sous-documents</translation>
    </message>
    <message>
        <source>A document with items nested under it opens as one continuous text with them, as a folder does. Off: only the document itself.</source>
        <translation>Un document contenant des éléments s’ouvre avec eux en un seul texte continu, comme un dossier. Désactivé : seul le document lui-même.</translation>
    </message>
    <message>
        <source>Untitled items:</source>
        <translation>Éléments sans titre :</translation>
    </message>
    <message>
        <source>Show synopsis or opening text instead of “Untitled”</source>
        <translation>Afficher le synopsis ou le début du texte au lieu de « Sans titre »</translation>
    </message>
    <message>
        <source>An untitled document shows the start of its synopsis — or, with no synopsis, the first line of its text — in the binder instead of “Untitled”</source>
        <translation>Un document sans titre affiche dans le classeur le début de son synopsis — ou, sans synopsis, la première ligne de son texte — au lieu de « Sans titre »</translation>
    </message>
    <message>
        <source>New documents:</source>
        <translation>Nouveaux documents :</translation>
    </message>
    <message>
        <source>Title new documents with a Zettel ID</source>
        <translation>Titrer les nouveaux documents avec un identifiant Zettel</translation>
    </message>
    <message>
        <source>Ctrl+N names a new note with a fourteen-digit timestamp (year, month, day, hour, minute, second) instead of “Untitled”, so [[wikilinks]] can reference it by a stable title</source>
        <translation>Ctrl+N nomme une nouvelle note d’un horodatage à quatorze chiffres (année, mois, jour, heure, minute, seconde) au lieu de « Sans titre », pour que les [[liens wiki]] la désignent par un titre stable</translation>
    </message>
    <message>
        <source>Scroll in sync with the editor</source>
        <translation>Défiler en même temps que l’éditeur</translation>
    </message>
    <message>
        <source>The preview follows your position as you scroll the editor</source>
        <translation>L’aperçu suit votre position quand vous faites défiler l’éditeur</translation>
    </message>
    <message>
        <source>Open in a separate window</source>
        <translation>Ouvrir dans une fenêtre séparée</translation>
    </message>
    <message>
        <source>The toolbar eye and Ctrl+Alt+P open a preview window instead of the split pane — double-click still jumps to the source in the editor</source>
        <translation>L’œil de la barre d’outils et Ctrl+Alt+P ouvrent une fenêtre d’aperçu au lieu du volet partagé — un double-clic saute toujours à la source dans l’éditeur</translation>
    </message>
    <message>
        <source>Enable PDF preview</source>
        <translation>Activer l’aperçu PDF</translation>
    </message>
    <message>
        <source>Adds the Web / PDF switch and the separate PDF-window button to the preview, so you can see typeset pages. Off by default: the PDF engine can be slow and may fail on some LaTeX toolchains. Compiling and exporting to PDF are unaffected.</source>
        <translation>Ajoute à l’aperçu le sélecteur Web / PDF et le bouton de fenêtre PDF séparée, pour voir les pages composées. Désactivé par défaut : le moteur PDF peut être lent et échouer avec certaines chaînes LaTeX. La compilation et l’export en PDF ne sont pas concernés.</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
</context>
<context>
    <name>velto::EditorPaneRow</name>
    <message>
        <source>Select a document in the binder to write in it.</source>
        <translation>Sélectionnez un document dans le classeur pour y écrire.</translation>
    </message>
    <message>
        <source>Choose a card to start writing

Select a document on the corkboard, or create a new card.</source>
        <translation>Choisissez une fiche pour commencer à écrire

Sélectionnez un document sur le tableau de liège ou créez une nouvelle fiche.</translation>
    </message>
    <message>
        <source>Open the preview in its own window (Ctrl+Alt+P)</source>
        <translation>Ouvrir l’aperçu dans sa propre fenêtre (Ctrl+Alt+P)</translation>
    </message>
    <message>
        <source>Toggle live preview (Ctrl+Alt+P) — Ctrl-click to open it in its own window</source>
        <translation>Afficher ou masquer l’aperçu en direct (Ctrl+Alt+P) — Ctrl-clic pour l’ouvrir dans sa propre fenêtre</translation>
    </message>
    <message>
        <source>Close the split editor</source>
        <translation>Fermer l’éditeur partagé</translation>
    </message>
    <message>
        <source>Close the third pane</source>
        <translation>Fermer le troisième volet</translation>
    </message>
</context>
<context>
    <name>velto::EditorPaste</name>
    <message>
        <source>The converter gave no text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter said: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: the rich text could not be converted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorSettingsTab</name>
    <message>
        <source>Span Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the app-wide styles or customize them for this project. Project styles travel with velto.json and override this computer’s defaults only while this project is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Default</source>
        <translation type="unfinished">Valeur de l’application</translation>
    </message>
    <message>
        <source>This Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the app-wide span styles in Preferences ▸ Editor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorStatusBar</name>
    <message>
        <source>Suggesting</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Suggesting records your edits as reviewable insertions and deletions; Editing writes straight into the text.</source>
        <translation>Le mode suggestion enregistre vos modifications comme insertions et suppressions à examiner ; le mode édition écrit directement dans le texte.</translation>
    </message>
    <message>
        <source>How much of each tracked change to show in the editor: Full Markup (the raw {++ ++} / {-- --} codes, coloured by author, nothing hidden), Simple Markup (final text with insertions still marked and a margin change bar), or No Markup (clean, as if accepted).</source>
        <translation>La part de chaque modification suivie que l’éditeur affiche : Balisage complet (les codes bruts {++ ++} / {-- --}, colorés par auteur, rien de masqué), Balisage simple (texte final avec les insertions encore marquées et une barre de modification dans la marge) ou Aucun balisage (propre, comme si tout était accepté).</translation>
    </message>
    <message>
        <source>Writing targets — set goals for this document, the draft and today&apos;s session</source>
        <translation>Objectifs d’écriture — fixez des objectifs pour ce document, le brouillon et la session du jour</translation>
    </message>
</context>
<context>
    <name>velto::EquationEditor</name>
    <message>
        <source>Insert Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished">Affichage</translation>
    </message>
    <message>
        <source>Inline maths sits in the sentence ($…$); display maths gets its own centred line ($$…$$)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished">Insérer</translation>
    </message>
    <message>
        <source>Append a common construct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Remplacer</translation>
    </message>
    <message>
        <source>This doesn&apos;t parse yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type LaTeX above — \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExportCardButton</name>
    <message>
        <source>Needs a PDF engine — Set Up External Tools… installs one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExportCardEditorDialog</name>
    <message>
        <source>New Export Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Export Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line under the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this card applies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update with Current Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change what a card does: pick it, adjust Options below the preview, then edit the card and update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Enregistrer</translation>
    </message>
    <message>
        <source>Using the sheet&apos;s current settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersDialog</name>
    <message>
        <source>External MCP Servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersView</name>
    <message>
        <source>Add remote MCP servers over Streamable HTTP. Velto connects directly; no Helper is needed. Use HTTPS, or HTTP only for localhost. Bearer tokens are stored in the keyring. In Assistant Chat, choose an enabled server from Tools before sending your message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat sends the selected tool’s arguments to its server and gives the result to your assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No external MCP servers added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect &amp;&amp; list tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available tools (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExternalServersState</name>
    <message>
        <source>Connected; found %1 tool(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected; the server has no tools.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FigureBrowserSheet</name>
    <message>
        <source>Figures &amp; Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No labeled figures or tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label a figure &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; or a table &lt;code&gt;{#tbl:name}&lt;/code&gt; and it appears here, in manuscript order, with its reference count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Actualiser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
    <message>
        <source>Tables (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FilePreview</name>
    <message>
        <source>Fit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the page to the preview width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit one page to the preview height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to the top of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>No preview for this kind of file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FilterListEditor</name>
    <message>
        <source>Filter order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Ajouter</translation>
    </message>
    <message>
        <source>No filters — @citations and cross-references stay raw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters, in run order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs top to bottom — citeproc counts as a filter. For linguistic examples, place pandoc-ling above citeproc so example refs resolve before citations claim them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>citeproc (citations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in Lua Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No built-in filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Templates ▸ Lua Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation type="unfinished">Aucun document .lua dans Modèles ▸ Filtres Lua</translation>
    </message>
    <message>
        <source>Lua Filter File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation type="unfinished">Choisissez un ou plusieurs fichiers de filtre Lua pandoc (.lua).</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FilterOrderDialog</name>
    <message>
        <source>Filter order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes this project&apos;s compile Defaults file — shared with Project Settings ▸ Compile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Enregistrer</translation>
    </message>
</context>
<context>
    <name>velto::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Ignorer la casse</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n remplacé</numerusform>
            <numerusform>%n remplacés</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid pattern</source>
        <translation>Motif non valide</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 trouvé(s)</translation>
    </message>
</context>
<context>
    <name>velto::FindReplaceSheet</name>
    <message>
        <source>Replace in Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished">Rechercher</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Remplacer</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished">Arrêter</translation>
    </message>
    <message>
        <source>Stop after the document being changed; what was replaced can be undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stopped before the last documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches in this project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text across every document in the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished">Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>velto::FloatingReferences</name>
    <message>
        <source>References</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FontFamilyChooser</name>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter families</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FormatBar</name>
    <message>
        <source>Body</source>
        <translation>Corps de texte</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titre 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Titre 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Titre 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Titre 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCanvas</name>
    <message>
        <source>An empty board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents with the ⊞ button, double-click for a sticky note, or drag files straight in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation type="unfinished">Ajouter tous les documents</translation>
    </message>
    <message>
        <source>The whole board — click or drag to scroll there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Supprimer</translation>
    </message>
    <message>
        <source>The board couldn&apos;t be rendered for export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Dupliquer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Texte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished">Note</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished">Cadre</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCommands</name>
    <message>
        <source>Some board changes could not be sent to the server; they will be sent again (Sync Now tries at once).</source>
        <translation>Certaines modifications du tableau n’ont pas pu être envoyées au serveur ; elles seront renvoyées (Synchroniser maintenant essaie tout de suite).</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Exporter en image</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>The board was too large for a full-size picture and was saved smaller; export it as PDF to keep every detail.</source>
        <translation>Le tableau était trop grand pour une image en taille réelle et a été enregistré en plus petit ; exportez-le en PDF pour garder tous les détails.</translation>
    </message>
    <message>
        <source>Only documents of this folder, files, pictures and web links can be dropped on the board.</source>
        <translation>Seuls les documents de ce dossier, les fichiers, les images et les liens web peuvent être déposés sur le tableau.</translation>
    </message>
    <message>
        <source>No files in Research</source>
        <translation>Aucun fichier dans la recherche</translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation>Ajouter tous les documents</translation>
    </message>
    <message>
        <source>Arrange in Grid</source>
        <translation>Disposer en grille</translation>
    </message>
    <message>
        <source>Arrange as Mind Map</source>
        <translation>Disposer en carte mentale</translation>
    </message>
    <message>
        <source>Map the Manuscript</source>
        <translation>Cartographier le manuscrit</translation>
    </message>
    <message>
        <source>Reset Cards</source>
        <translation>Réinitialiser les fiches</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Aligner les bords gauches</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Aligner les bords droits</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Aligner les bords supérieurs</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Aligner les bords inférieurs</translation>
    </message>
    <message>
        <source>Center on Vertical Axis</source>
        <translation>Centrer sur l’axe vertical</translation>
    </message>
    <message>
        <source>Center on Horizontal Axis</source>
        <translation>Centrer sur l’axe horizontal</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Wrap Selection in Frame</source>
        <translation>Encadrer la sélection</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Zoom pour ajuster</translation>
    </message>
    <message>
        <source>Center on Selection</source>
        <translation>Centrer sur la sélection</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Valeur de l’application</translation>
    </message>
    <message>
        <source>Export as Image…</source>
        <translation>Exporter en image…</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Retirer le signet</translation>
    </message>
    <message>
        <source>Bookmark This Canvas</source>
        <translation>Ajouter ce canevas aux signets</translation>
    </message>
</context>
<context>
    <name>velto::FreeformPalette</name>
    <message>
        <source>New card — a document that also appears in the binder and the normal corkboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky note — board-only, and convertible to a card later (right-click ▸ Convert to Card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text box — plain text on the canvas (not convertible to a card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes and lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a frame — a labelled region; dragging it moves everything inside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach — a photo or video, a web link or any file. Ctrl+V pastes too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file from the Research folder to this board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link tool — drag from any card, note, or shape to another to connect them; release on empty canvas to create a linked object (Esc to leave)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents to this board — one at a time, or all of them. New documents no longer appear here automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange — grid, mind map, manuscript map, reset; align and distribute the selection. Hold Alt on Map the Manuscript to re-lay out everything on the ring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom — presets, or fit everything on screen (Ctrl+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board — background, export as image, bookmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::GeneralPane</name>
    <message>
        <source>Writing style:</source>
        <translation>Style d’écriture :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Apparence :</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>App icon:</source>
        <translation>Icône de l’application :</translation>
    </message>
    <message>
        <source>Show file extensions</source>
        <translation>Afficher les extensions de fichier</translation>
    </message>
    <message>
        <source>Show .md / .typ / .bib etc. after titles in the binder</source>
        <translation>Afficher .md / .typ / .bib etc. après les titres dans le classeur</translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation>Extensions de fichier :</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Confortable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Binder rows:</source>
        <translation>Lignes du classeur :</translation>
    </message>
    <message>
        <source>How much space the binder gives each folder and document. Comfortable is the roomy sidebar; Standard trims it for a desktop display; Compact tightens it so more of a long binder fits on a laptop screen.</source>
        <translation>L’espace que le classeur donne à chaque dossier et document. Confortable est la barre latérale spacieuse ; Standard la resserre pour un écran de bureau ; Compact la condense pour qu’un long classeur tienne davantage sur un écran de portable.</translation>
    </message>
    <message>
        <source>Interface text size:</source>
        <translation>Taille du texte de l’interface :</translation>
    </message>
    <message>
        <source>The panes around the editor, kept in step: binder and outline titles, and index-card titles on the corkboard and canvas. The editor has its own text size; the canvas also zooms with Ctrl++ and Ctrl+−.</source>
        <translation>Les volets autour de l’éditeur, ajustés ensemble : titres du classeur et du plan, et titres des fiches sur le tableau de liège et le canevas. L’éditeur a sa propre taille de texte ; le canevas se zoome aussi avec Ctrl++ et Ctrl+−.</translation>
    </message>
    <message>
        <source>Notes &amp; synopsis text size:</source>
        <translation>Taille du texte des notes et du synopsis :</translation>
    </message>
    <message>
        <source>The text you type beside the editor: the inspector&apos;s synopsis and notes, and the synopsis on index cards.</source>
        <translation>Le texte saisi à côté de l’éditeur : le synopsis et les notes de l’inspecteur, et le synopsis des fiches.</translation>
    </message>
    <message>
        <source>Hide panels in narrow windows</source>
        <translation>Masquer les panneaux dans les fenêtres étroites</translation>
    </message>
    <message>
        <source>Auto-collapse the binder and inspector when the window gets too narrow for a comfortable editor</source>
        <translation>Replier automatiquement le classeur et l’inspecteur quand la fenêtre devient trop étroite pour un éditeur confortable</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Fenêtre :</translation>
    </message>
    <message>
        <source>Quick Capture:</source>
        <translation>Capture rapide :</translation>
    </message>
    <message>
        <source>Since the project was opened</source>
        <translation>Depuis l’ouverture du projet</translation>
    </message>
    <message>
        <source>Resets daily (today&apos;s words)</source>
        <translation>Remise à zéro quotidienne (mots du jour)</translation>
    </message>
    <message>
        <source>What the Session target counts. Daily history, streak, and best day are recorded either way.</source>
        <translation>Ce que compte l’objectif de session. L’historique quotidien, la série et le meilleur jour sont enregistrés dans tous les cas.</translation>
    </message>
    <message>
        <source>Writing session:</source>
        <translation>Session d’écriture :</translation>
    </message>
    <message>
        <source>Reopen the last project</source>
        <translation>Rouvrir le dernier projet</translation>
    </message>
    <message>
        <source>When Velto Writer starts, reopen the project you had open last</source>
        <translation>Au démarrage de Velto Writer, rouvrir le dernier projet ouvert</translation>
    </message>
    <message>
        <source>On launch:</source>
        <translation>Au démarrage :</translation>
    </message>
    <message>
        <source>Index projects for desktop search</source>
        <translation>Indexer les projets pour la recherche du bureau</translation>
    </message>
    <message>
        <source>Find the documents of the projects you open from the desktop&apos;s search (GNOME Shell&apos;s overview, KRunner)</source>
        <translation>Retrouver les documents des projets ouverts depuis la recherche du bureau (vue d’ensemble de GNOME Shell, KRunner)</translation>
    </message>
    <message>
        <source>Desktop search:</source>
        <translation>Recherche du bureau :</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sauvegardes :</translation>
    </message>
    <message>
        <source>Match system appearance</source>
        <translation>Suivre l’apparence du système</translation>
    </message>
    <message>
        <source>Takes effect when Velto Writer restarts. Translations are in progress — untranslated text falls back to English.</source>
        <translation>Prend effet au redémarrage de Velto Writer. Les traductions sont en cours — le texte non traduit s’affiche en anglais.</translation>
    </message>
    <message>
        <source>Restart Velto Writer to change the language</source>
        <translation>Redémarrez Velto Writer pour changer de langue</translation>
    </message>
    <message>
        <source>The menus and windows switch to the new language when Velto Writer opens again. Your projects are saved first.</source>
        <translation>Les menus et les fenêtres passent à la nouvelle langue à la réouverture de Velto Writer. Vos projets sont d’abord enregistrés.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Show Quick Capture in the system tray</source>
        <translation>Afficher la capture rapide dans la zone de notification</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, where quick capture opens from</source>
        <translation>Ce bureau n’affiche pas d’icônes de notification, d’où s’ouvre la capture rapide</translation>
    </message>
    <message>
        <source>A scratchpad an icon away in any app — captures land in the open project&apos;s Inbox document or today&apos;s journal entry.</source>
        <translation>Un bloc-notes à portée d’icône dans toute application — les captures arrivent dans le document Boîte de réception du projet ouvert ou dans l’entrée du journal du jour.</translation>
    </message>
    <message>
        <source>Inbox:</source>
        <translation>Boîte de réception :</translation>
    </message>
    <message>
        <source>Journal:</source>
        <translation>Journal :</translation>
    </message>
    <message>
        <source>How a capture is written: {{date}}, {{time}} and {{text}} are filled in; \n starts a new line.</source>
        <translation>Forme d’une capture : {{date}}, {{time}} et {{text}} sont remplis ; \n commence une nouvelle ligne.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Back up projects when they close</source>
        <translation>Sauvegarder les projets à leur fermeture</translation>
    </message>
    <message>
        <source>Keep </source>
        <translation>Conserver </translation>
    </message>
    <message>
        <source> per project</source>
        <translation> par projet</translation>
    </message>
    <message>
        <source>Show Backups</source>
        <translation>Afficher les sauvegardes</translation>
    </message>
    <message>
        <source>A zip of the whole project lands in Velto Writer&apos;s backups folder each time its window (or the app) closes; the oldest are pruned. Independent of snapshots and version history.</source>
        <translation>Une archive zip de tout le projet arrive dans le dossier de sauvegardes de Velto Writer à chaque fermeture de sa fenêtre (ou de l’application) ; les plus anciennes sont supprimées. Indépendant des instantanés et de l’historique des versions.</translation>
    </message>
</context>
<context>
    <name>velto::GoToPopUpButton</name>
    <message>
        <source>Go to another document</source>
        <translation>Aller à un autre document</translation>
    </message>
</context>
<context>
    <name>velto::GraphWindow</name>
    <message>
        <source>Graph View — %1</source>
        <translation>Vue en graphe — %1</translation>
    </message>
    <message>
        <source>Graph View</source>
        <translation>Vue en graphe</translation>
    </message>
    <message>
        <source>Click a note to open it — drag to pan, pinch or scroll to zoom. Orphans wear a ring.</source>
        <translation>Cliquez sur une note pour l’ouvrir — faites glisser pour vous déplacer, pincez ou faites défiler pour zoomer. Les orphelines portent un anneau.</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Rechercher des notes…</translation>
    </message>
    <message>
        <source>Laying out the graph…</source>
        <translation>Disposition du graphe…</translation>
    </message>
    <message>
        <source>Tags as hubs</source>
        <translation>Tags comme pôles</translation>
    </message>
    <message>
        <source>Tags join the graph as colored hubs connecting the documents that carry them</source>
        <translation>Les tags rejoignent le graphe comme pôles colorés reliant les documents qui les portent</translation>
    </message>
    <message>
        <source>Local graph</source>
        <translation>Graphe local</translation>
    </message>
    <message>
        <source>Show only the current note and its neighborhood (Depth in Display controls)</source>
        <translation>N’afficher que la note actuelle et son voisinage (profondeur dans Affichage)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Forces and Display…</source>
        <translation>Forces et affichage…</translation>
    </message>
    <message>
        <source>Forces and display</source>
        <translation>Forces et affichage</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fit the whole graph in the window</source>
        <translation>Ajuster tout le graphe à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+−, or scroll)</source>
        <translation>Zoom arrière (Ctrl+−, ou défilement)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, or scroll)</source>
        <translation>Zoom avant (Ctrl++, ou défilement)</translation>
    </message>
    <message>
        <source>Reset zoom (Ctrl+0)</source>
        <translation>Réinitialiser le zoom (Ctrl+0)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Notes: %1 · links: %2</source>
        <translation>Notes : %1 · liens : %2</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Repel</source>
        <translation>Répulsion</translation>
    </message>
    <message>
        <source>Link distance</source>
        <translation>Distance des liens</translation>
    </message>
    <message>
        <source>Center pull</source>
        <translation>Attraction vers le centre</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Node size</source>
        <translation>Taille des nœuds</translation>
    </message>
    <message>
        <source>Labels from zoom</source>
        <translation>Étiquettes à partir du zoom</translation>
    </message>
    <message>
        <source>Show orphans</source>
        <translation>Afficher les orphelines</translation>
    </message>
    <message>
        <source>Arrows on links</source>
        <translation>Flèches sur les liens</translation>
    </message>
    <message>
        <source>Color by folder</source>
        <translation>Couleur par dossier</translation>
    </message>
    <message>
        <source>Local depth:</source>
        <translation>Profondeur locale :</translation>
    </message>
</context>
<context>
    <name>velto::GroupInspector</name>
    <message>
        <source>Select a card to inspect it.</source>
        <translation>Sélectionnez une fiche pour l’inspecter.</translation>
    </message>
</context>
<context>
    <name>velto::HelpTip</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>velto::IndexCardText</name>
    <message>
        <source> item</source>
        <translation> élément</translation>
    </message>
    <message>
        <source> items</source>
        <translation> éléments</translation>
    </message>
    <message>
        <source>1 word — set a target in the inspector to see progress here</source>
        <translation>1 mot — fixez un objectif dans l’inspecteur pour voir la progression ici</translation>
    </message>
    <message>
        <source> words — set a target in the inspector to see progress here</source>
        <translation> mots — fixez un objectif dans l’inspecteur pour voir la progression ici</translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source> words — </source>
        <translation> mots — </translation>
    </message>
    <message>
        <source>No synopsis</source>
        <translation>Aucun synopsis</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notes — jamais compilées</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Exclu de la compilation</translation>
    </message>
    <message>
        <source>Show contents</source>
        <translation>Afficher le contenu</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Show folder contents (Ctrl+↓)</source>
        <translation>Afficher le contenu du dossier (Ctrl+↓)</translation>
    </message>
    <message>
        <source>Show child documents (Ctrl+Shift+↓)</source>
        <translation>Afficher les sous-documents (Ctrl+Maj+↓)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Conteneur (sans titre)</translation>
    </message>
</context>
<context>
    <name>velto::InspectorMetadataPage</name>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Notes documents never compile.</source>
        <translation>Les documents de notes ne sont jamais compilés.</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Inclure dans la compilation</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Titre non numéroté</translation>
    </message>
    <message>
        <source>Compiles the title without a section number (like Acknowledgments)</source>
        <translation>Compile le titre sans numéro de section (comme les remerciements)</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Titre hors sommaire</translation>
    </message>
    <message>
        <source>Keeps the title out of the Table of Contents (Pandoc .unlisted — also compiles it unnumbered)</source>
        <translation>Garde le titre hors de la table des matières (Pandoc .unlisted — le compile aussi sans numéro)</translation>
    </message>
    <message>
        <source>Section Markup</source>
        <translation>Balisage de section</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Compiled immediately before this document, ahead of its title heading.</source>
        <translation>Compilé juste avant ce document, avant son titre.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Compiled after this document and everything nested inside it.</source>
        <translation>Compilé après ce document et tout ce qu’il contient.</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lisibilité</translation>
    </message>
    <message>
        <source>Reading ease</source>
        <translation>Facilité de lecture</translation>
    </message>
    <message>
        <source>Flesch Reading Ease: 100 = effortless, 30 = academic. Scholarly prose usually lands 20–45.</source>
        <translation>Indice de lisibilité de Flesch : 100 = sans effort, 30 = universitaire. La prose savante se situe souvent entre 20 et 45.</translation>
    </message>
    <message>
        <source>Sentence length</source>
        <translation>Longueur des phrases</translation>
    </message>
    <message>
        <source>Low variety reads monotonous — mix short sentences with long ones.</source>
        <translation>Peu de variété paraît monotone — alternez phrases courtes et longues.</translation>
    </message>
    <message>
        <source>Passive voice</source>
        <translation>Voix passive</translation>
    </message>
</context>
<context>
    <name>velto::InspectorNotesPage</name>
    <message>
        <source>Section Type</source>
        <translation>Type de section</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>Synopsis — a caption or summary for this file</source>
        <translation>Synopsis — une légende ou un résumé de ce fichier</translation>
    </message>
    <message>
        <source>Use Synopsis as Caption</source>
        <translation>Utiliser le synopsis comme légende</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>velto::InspectorView</name>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Review Suggested Edits</source>
        <translation>Examiner les modifications suggérées</translation>
    </message>
    <message>
        <source>Suggestions (%1)</source>
        <translation>Suggestions (%1)</translation>
    </message>
</context>
<context>
    <name>velto::JournalMonthGrid</name>
    <message>
        <source>Open this day&apos;s entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an entry for this day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::JournalPanel</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to a month or year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No journal entries yet. Click a day above to start one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 word</source>
        <translation type="unfinished">1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished">%1 mots</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation type="unfinished">Copier le lien Markdown</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Supprimer</translation>
    </message>
</context>
<context>
    <name>velto::JournalSettingsTab</name>
    <message>
        <source>Journal</source>
        <translation type="unfinished">Journal</translation>
    </message>
    <message>
        <source>New entries (Go ▸ Today&apos;s Journal Entry, Ctrl+Alt+J) start from this template. Automatic uses a Templates document named “Journal” when one exists, else a dated heading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (Draft ▸ Journal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The binder folder entries live in. Automatic creates a Journal folder in the draft on first use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How entries are filed inside the Journal folder. Numeric folders keep the binder in date order in every language; the month-name layout is easier to browse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How today&apos;s entry is titled — shown with today&apos;s date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents to the Templates folder to choose one here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::LastExportLine</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation type="unfinished">Exporter à nouveau</translation>
    </message>
</context>
<context>
    <name>velto::LinkedObjectPicker</name>
    <message>
        <source>New Linked Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MCPSettingsSection</name>
    <message>
        <source>MCP integrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto MCP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External MCP servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptCheckSheet</name>
    <message>
        <source>Check Manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every @reference resolves to a label, every label is used, and every citation key is in the bibliography.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled documents only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check only what reaches the compiled document (Include in Compile), or everything in the binder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Stop this check; the last result stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
    <message>
        <source>Reading the manuscript…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found — every reference resolves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to look at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or fold the %1 findings of this kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptDiffSheet</name>
    <message>
        <source>Compare Manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No snapshots yet. Take one (Alt+S) at a milestone — before a submission, say — and this will show everything that changed since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has changed since then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For pasting into a response to reviewers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptMapper</name>
    <message>
        <source>Mapping needs at least two documents on this board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No @fig:, @sec:, or [[wikilink]] connections between these documents yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MarkdownEditor</name>
    <message>
        <source>Find…</source>
        <translation type="unfinished">Rechercher…</translation>
    </message>
    <message>
        <source>Find and Replace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished">Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished">Rechercher le précédent</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation type="unfinished">Rechercher la sélection</translation>
    </message>
    <message>
        <source>This document is too long to edit here: it has %1 characters, and documents of up to %2 characters can be edited. It is open read-only and shows its first %3 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MarkdownImportSheet</name>
    <message>
        <source>Import Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” will be added to the manuscript. Choose how to split it into documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation type="unfinished">Scinder à :</translation>
    </message>
    <message>
        <source>Don&apos;t split — one document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top level (#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two levels (##)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three levels (###)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nest sub-sections as child documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A section with sub-sections becomes a parent document that keeps its own text, with the sub-sections as children — matching the outline. Off: every section is a flat sibling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importer</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownMessageView</name>
    <message>
        <source>Show the Whole Reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MissingFileNote</name>
    <message>
        <source>File is missing from the project folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the file on this computer; a copy goes back where this entry expects it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading? Check Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MultiSelectionInspector</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 éléments sélectionnés</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Type de section</translation>
    </message>
</context>
<context>
    <name>velto::NameIndexSheet</name>
    <message>
        <source>Name Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished">Filtrer</translation>
    </message>
    <message>
        <source>No recurring names found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names that appear at least twice in the compiled draft are indexed with per-document counts. If a name isn&apos;t picked up automatically, add it below — added names are always tracked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Actualiser</translation>
    </message>
    <message>
        <source>Add a name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Ajouter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
    <message>
        <source>Hidden (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinned — always indexed, even below two mentions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to the first mention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a name — hide it from the index (Restore lives in the Hidden menu below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mentions in the compiled draft yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to “%1” in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin “%1” to the Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Name — Hide “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::NavigatorDialog</name>
    <message>
        <source>Go To</source>
        <translation type="unfinished">Aller à</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return shows it in the Bibliography; right-click to cite it at the caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Tag…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cite at Caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished">Renommer</translation>
    </message>
</context>
<context>
    <name>velto::OutlineItemModel</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::OutlineList</name>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contents</source>
        <translation type="unfinished">Afficher le contenu</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation type="unfinished">Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word-count goal for this section (blank = none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::OutlineModeBadge</name>
    <message>
        <source>Outliner Mode is on. Click ✕ or press Ctrl+8 to leave it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outliner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Outliner Mode (Ctrl+8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Outliner Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::OutlineRowDelegate</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Sans titre</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation type="unfinished">Aucune étiquette</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation type="unfinished">Aucun statut</translation>
    </message>
</context>
<context>
    <name>velto::OutlineView</name>
    <message>
        <source>No documents in this section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to outline — add a section below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New section right after the selection, same level, title ready to type (Ctrl+Return · Ctrl+Shift+Return for a child)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder (Research and Templates only — nest documents in the draft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished">Plan</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Sans titre</translation>
    </message>
</context>
<context>
    <name>velto::OutputTab</name>
    <message>
        <source>Typst renders PDFs in seconds without LaTeX. Citations (citeproc), cross-references, numbering, and TOC work; raw LaTeX blocks are dropped. Choose “Typst (.typ)” as the format to export editable Typst source instead.</source>
        <translation>Typst produit des PDF en quelques secondes sans LaTeX. Citations (citeproc), renvois, numérotation et table des matières fonctionnent ; les blocs LaTeX bruts sont ignorés. Choisissez « Typst (.typ) » comme format pour exporter plutôt une source Typst modifiable.</translation>
    </message>
    <message>
        <source>Renderer:</source>
        <translation>Moteur de rendu :</translation>
    </message>
    <message>
        <source>Insert binder titles as headings</source>
        <translation>Insérer les titres du classeur comme titres</translation>
    </message>
    <message>
        <source>Skip a document’s first heading if it repeats its title</source>
        <translation>Ignorer le premier titre d’un document s’il répète son titre</translation>
    </message>
    <message>
        <source>When a document’s body opens with a heading identical to its binder title — same level and text — that heading is dropped so the title isn’t printed twice. A heading that differs in level or wording is kept.</source>
        <translation>Quand le corps d’un document commence par un titre identique à son titre dans le classeur — même niveau et même texte —, ce titre est retiré pour ne pas l’imprimer deux fois. Un titre de niveau ou de libellé différent est conservé.</translation>
    </message>
    <message>
        <source>Number sections</source>
        <translation>Numéroter les sections</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>Standalone Typst document</source>
        <translation>Document Typst autonome</translation>
    </message>
    <message>
        <source>Includes Pandoc&apos;s document setup (page, text, and title rules). Turn this off to export only the body and use your own Typst template.</source>
        <translation>Inclut la mise en place du document par Pandoc (règles de page, de texte et de titre). Désactivez pour n’exporter que le corps et utiliser votre propre modèle Typst.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Which LaTeX division the binder&apos;s first level becomes — chapters need a book or report class</source>
        <translation>La division LaTeX que devient le premier niveau du classeur — les chapitres exigent une classe book ou report</translation>
    </message>
    <message>
        <source>Top level is:</source>
        <translation>Le niveau supérieur est :</translation>
    </message>
    <message>
        <source>Unnumbered, with numbering from the level below</source>
        <translation>Non numéroté, numérotation à partir du niveau inférieur</translation>
    </message>
    <message>
        <source>Proposal style: “Project Description” carries no number, and the sections inside it number 1, 2, 3 — not 1.1, 1.2. Top-level headings compile as \chapter*/\section* and sections number from 1 again, independent of the part they sit in.</source>
        <translation>Style de proposition : « Description du projet » ne porte pas de numéro et ses sections sont numérotées 1, 2, 3 — et non 1.1, 1.2. Les titres de niveau supérieur sont compilés en \chapter*/\section* et les sections repartent de 1, indépendamment de la partie où elles se trouvent.</translation>
    </message>
    <message>
        <source>The engine&apos;s default font</source>
        <translation>La police par défaut du moteur</translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation>Police du texte :</translation>
    </message>
    <message>
        <source>Split into one file per section</source>
        <translation>Scinder en un fichier par section</translation>
    </message>
    <message>
        <source>A master file plus a sections/ folder — the master carries the preamble and \input lines, each chapter is its own editable file. This is what makes a long document workable in Overleaf.</source>
        <translation>Un fichier maître et un dossier sections/ — le maître porte le préambule et les lignes \input, chaque chapitre est un fichier modifiable à part. C’est ce qui rend un long document praticable dans Overleaf.</translation>
    </message>
    <message>
        <source>Top level (chapters)</source>
        <translation>Niveau supérieur (chapitres)</translation>
    </message>
    <message>
        <source>Two levels down</source>
        <translation>Deux niveaux plus bas</translation>
    </message>
    <message>
        <source>Three levels down</source>
        <translation>Trois niveaux plus bas</translation>
    </message>
    <message>
        <source>Every document</source>
        <translation>Chaque document</translation>
    </message>
    <message>
        <source>How far down the binder to break the document up — a paper usually wants one file per section, a thesis one per chapter</source>
        <translation>Jusqu’à quel niveau du classeur découper le document — un article veut souvent un fichier par section, une thèse un par chapitre</translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation>Scinder à :</translation>
    </message>
    <message>
        <source>Submission bundle (figures and .bib as separate files)</source>
        <translation>Dossier de soumission (figures et .bib en fichiers séparés)</translation>
    </message>
    <message>
        <source>A dated folder holding the manuscript, every figure as its own numbered file, a caption list, the bibliography as one References.bib, and a README recording how it was produced</source>
        <translation>Un dossier daté contenant le manuscrit, chaque figure en fichier numéroté, une liste des légendes, la bibliographie en un seul References.bib et un README indiquant comment il a été produit</translation>
    </message>
    <message>
        <source>Also include:</source>
        <translation>Inclure aussi :</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Markdown source</source>
        <translation>Source Markdown</translation>
    </message>
    <message>
        <source>Extra deliverables compiled into the same folder beside the format chosen above — one bundle with everything a journal upload needs</source>
        <translation>Livrables supplémentaires compilés dans le même dossier à côté du format choisi ci-dessus — un seul dossier avec tout ce qu’un dépôt à une revue demande</translation>
    </message>
    <message>
        <source>Check cross-references and citations first</source>
        <translation>Vérifier d’abord les renvois et les citations</translation>
    </message>
    <message>
        <source>Runs Check Manuscript (Ctrl+Alt+K) before compiling — a broken @fig: reference prints as “??” in the output</source>
        <translation>Lance Vérifier le manuscrit (Ctrl+Alt+K) avant de compiler — un renvoi @fig: cassé s’imprime « ?? » dans la sortie</translation>
    </message>
    <message>
        <source>Snapshot the manuscript</source>
        <translation>Prendre un instantané du manuscrit</translation>
    </message>
    <message>
        <source>Keeps the text that produced this file, labelled with the format and date, so Compare Manuscript can answer “what changed since we submitted?”. An unchanged manuscript is skipped.</source>
        <translation>Conserve le texte qui a produit ce fichier, étiqueté avec le format et la date, pour que Comparer le manuscrit puisse répondre à « qu’est-ce qui a changé depuis la soumission ? ». Un manuscrit inchangé est ignoré.</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Omettre</translation>
    </message>
    <message>
        <source>In the document</source>
        <translation>Dans le document</translation>
    </message>
    <message>
        <source>Separate review file</source>
        <translation>Fichier de révision séparé</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Editorial comments are left out unless you ask for them — a submission should never carry them by accident</source>
        <translation>Les commentaires éditoriaux sont omis sauf si vous les demandez — une soumission ne doit jamais en contenir par accident</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Remove (accept all)</source>
        <translation>Retirer (tout accepter)</translation>
    </message>
    <message>
        <source>Show as tracked changes</source>
        <translation>Afficher comme modifications suivies</translation>
    </message>
    <message>
        <source>Original (reject all)</source>
        <translation>Original (tout refuser)</translation>
    </message>
    <message>
        <source>Tracked changes:</source>
        <translation>Modifications suivies :</translation>
    </message>
    <message>
        <source>The defaults file decides every option for this card (Advanced).</source>
        <translation>Le fichier de valeurs par défaut décide de chaque option de cette carte (Avancé).</translation>
    </message>
    <message>
        <source>Options the defaults file sets are left to it (see Advanced).</source>
        <translation>Les options que fixe le fichier de valeurs par défaut lui sont laissées (voir Avancé).</translation>
    </message>
    <message>
        <source> Plain Markdown has no include syntax, so the master lists the files and the pandoc command that builds them — choose Quarto (.qmd) for real includes.</source>
        <translation> Le Markdown simple n’a pas de syntaxe d’inclusion : le maître liste donc les fichiers et la commande pandoc qui les assemble — choisissez Quarto (.qmd) pour de vraies inclusions.</translation>
    </message>
</context>
<context>
    <name>velto::PasscodeAlert</name>
    <message>
        <source>Incorrect Passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passcode Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That passcode didn’t match. Try again, or cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shared project is protected. Enter its passcode to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Ouvrir</translation>
    </message>
</context>
<context>
    <name>velto::PdfFailureView</name>
    <message>
        <source>The PDF didn&apos;t render</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfPreviewWindow</name>
    <message>
        <source>PDF Preview — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has changed since this PDF was rendered — Refresh to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Actualiser</translation>
    </message>
    <message>
        <source>Render the current text to PDF through the PDF engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfReaderClient</name>
    <message>
        <source>The PDF reader could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF took too long to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader stopped before the file was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfReadingView</name>
    <message>
        <source>This page could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfRenderingIndicator</name>
    <message>
        <source>Rendering the PDF…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PreviewControlBar</name>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Re-render the preview (picks up changed figures, styles, and files on disk)</source>
        <translation>Recalculer l’aperçu (prend en compte les figures, styles et fichiers modifiés sur le disque)</translation>
    </message>
    <message>
        <source>Current document only</source>
        <translation>Document actuel seulement</translation>
    </message>
    <message>
        <source>Whole manuscript — resolves @fig:/@tbl:/@eq: references across all documents</source>
        <translation>Manuscrit entier — résout les renvois @fig:/@tbl:/@eq: dans tous les documents</translation>
    </message>
    <message>
        <source>Preview scope: the current document, or the whole manuscript (resolves @fig:/@tbl:/@eq: references across documents)</source>
        <translation>Portée de l’aperçu : le document actuel ou le manuscrit entier (résout les renvois @fig:/@tbl:/@eq: entre documents)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset zoom to 100%</source>
        <translation>Réinitialiser le zoom à 100 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Preview style: %1 — choose the font and layout used by the HTML preview</source>
        <translation>Style d’aperçu : %1 — choisissez la police et la mise en page de l’aperçu HTML</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental). PDF: paged, print-fidelity typeset pages.</source>
        <translation>Web : HTML sélectionnable, double-cliquez pour aller à la source (l’export HTML de Typst est expérimental). PDF : pages composées fidèles à l’impression.</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental)</source>
        <translation>Web : HTML sélectionnable, double-cliquez pour aller à la source (l’export HTML de Typst est expérimental)</translation>
    </message>
    <message>
        <source>PDF: paged, print-fidelity typeset pages</source>
        <translation>PDF : pages composées fidèles à l’impression</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type. PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits to update them.</source>
        <translation>Web : l’aperçu HTML, mis à jour pendant la frappe. PDF : les vraies pages imprimées, rendues par le moteur PDF — appuyez sur Actualiser après vos modifications.</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type</source>
        <translation>Web : l’aperçu HTML, mis à jour pendant la frappe</translation>
    </message>
    <message>
        <source>PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits</source>
        <translation>PDF : les vraies pages imprimées, rendues par le moteur PDF — appuyez sur Actualiser après vos modifications</translation>
    </message>
    <message>
        <source>Rendering with Quarto — resolves cross-references, renders Mermaid, and includes code output when present. Click to turn off; re-runs on refresh, not while you type.</source>
        <translation>Rendu avec Quarto — résout les renvois, dessine Mermaid et inclut la sortie du code le cas échéant. Cliquez pour désactiver ; se relance à l’actualisation, pas pendant la frappe.</translation>
    </message>
    <message>
        <source>Render with Quarto to resolve references such as @fig-example and draw Mermaid diagrams. Code cells run when present.</source>
        <translation>Rendre avec Quarto pour résoudre des renvois comme @fig-example et dessiner les diagrammes Mermaid. Les cellules de code s’exécutent le cas échéant.</translation>
    </message>
    <message>
        <source>Code cells run only in a project you trust; until then Quarto renders them without running them.</source>
        <translation>Les cellules de code ne s’exécutent que dans un projet de confiance ; d’ici là, Quarto les rend sans les exécuter.</translation>
    </message>
</context>
<context>
    <name>velto::PreviewPane</name>
    <message>
        <source>Close the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a document to see its live preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the %1 PDF in a separate window (movable and resizable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the %1 as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t export the PDF: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the render was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PreviewWebView</name>
    <message>
        <source>Print “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PreviewWindow</name>
    <message>
        <source>Select a document to preview it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ProblemsPanel</name>
    <message>
        <source>Show All…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ProjectContentView</name>
    <message>
        <source>End search</source>
        <translation>Terminer la recherche</translation>
    </message>
</context>
<context>
    <name>velto::ProjectHealthSheet</name>
    <message>
        <source>Project Health</source>
        <translation>État du projet</translation>
    </message>
    <message>
        <source>Safety, sync, and readiness for “%1”.</source>
        <translation>Sécurité, synchronisation et état de préparation de « %1 ».</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Velto Cloud</source>
        <translation>Velto Cloud</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Sauvegardes automatiques</translation>
    </message>
    <message>
        <source>Recovered conflict copies</source>
        <translation>Copies de conflit récupérées</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <source>Manuscript check</source>
        <translation>Vérification du manuscrit</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Assets &amp; files</source>
        <translation>Ressources et fichiers</translation>
    </message>
    <message>
        <source>Linked files</source>
        <translation>Fichiers liés</translation>
    </message>
    <message>
        <source>Project on disk</source>
        <translation>Projet sur le disque</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Fichiers les plus lourds</translation>
    </message>
    <message>
        <source>External tools</source>
        <translation>Outils externes</translation>
    </message>
    <message>
        <source>Pandoc</source>
        <translation>Pandoc</translation>
    </message>
    <message>
        <source>PDF engines</source>
        <translation>Moteurs PDF</translation>
    </message>
    <message>
        <source>This view reports status only; it never changes your manuscript.</source>
        <translation>Cette vue indique seulement l’état ; elle ne modifie jamais votre manuscrit.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Show…</source>
        <translation>Afficher…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Examiner</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Nothing over 256 KB — no cleanup needed.</source>
        <translation>Rien au-delà de 256 Ko — aucun nettoyage nécessaire.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
    </message>
    <message>
        <source>Select jumps to the file in the binder — deleting it there removes it from the project (and, for shared projects, from the server and every device).</source>
        <translation>Sélectionner mène au fichier dans le classeur — le supprimer là le retire du projet (et, pour les projets partagés, du serveur et de chaque appareil).</translation>
    </message>
</context>
<context>
    <name>velto::ProjectSettingsSheet</name>
    <message>
        <source>Project Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished">Éditeur</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation type="unfinished">Canevas</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished">Journal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Enregistrer</translation>
    </message>
</context>
<context>
    <name>velto::ProjectTrustDialog</name>
    <message>
        <source>Refused even when trusted (they name a file or code; type them in Project Settings to use them):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults file left out even when trusted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run This Project’s Own Tools?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” carries compile settings that run programs or read files on this computer. They came with the project, so Velto uses none of them until you say so. This is exactly what would run or be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust only a project you know. If any of these files change later, you are asked again. Without trust the compile still runs, with the program&apos;s own settings only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished">Pas maintenant</translation>
    </message>
    <message>
        <source>Don’t Trust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust This Project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::QtSpeechEngine</name>
    <message>
        <source>No speech engine is installed. Install speech-dispatcher with espeak-ng (or flite) to read aloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not speak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not speak: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::QuickCapturePanel</name>
    <message>
        <source>Quick Capture</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation>Quitter Velto Writer</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>A thought, a quote, a BibTeX entry…</source>
        <translation>Une idée, une citation, une entrée BibTeX…</translation>
    </message>
    <message>
        <source>Clear the text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Journal Calendar</source>
        <translation>Calendrier du journal</translation>
    </message>
    <message>
        <source>Open the Journal Calendar in the project window</source>
        <translation>Ouvrir le calendrier du journal dans la fenêtre du projet</translation>
    </message>
    <message>
        <source>Add Files to Research</source>
        <translation>Ajouter des fichiers à la recherche</translation>
    </message>
    <message>
        <source>Add files to the project&apos;s Research folder…</source>
        <translation>Ajouter des fichiers au dossier de recherche du projet…</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Add to References</source>
        <translation>Ajouter aux références</translation>
    </message>
    <message>
        <source>Add to today&apos;s journal entry (created if there isn&apos;t one)</source>
        <translation>Ajouter à l’entrée du journal du jour (créée s’il n’y en a pas)</translation>
    </message>
    <message>
        <source>Open a project to write in its journal</source>
        <translation>Ouvrez un projet pour écrire dans son journal</translation>
    </message>
    <message>
        <source>Add to the project&apos;s Inbox document</source>
        <translation>Ajouter au document Boîte de réception du projet</translation>
    </message>
    <message>
        <source>Add to the Inbox — kept for the next project you open</source>
        <translation>Ajouter à la boîte de réception — gardé pour le prochain projet ouvert</translation>
    </message>
    <message>
        <source>Add these BibTeX entries to the project&apos;s References file; keys already there are skipped</source>
        <translation>Ajouter ces entrées BibTeX au fichier de références du projet ; les clés déjà présentes sont ignorées</translation>
    </message>
    <message>
        <source>Open a project to add BibTeX to its References</source>
        <translation>Ouvrez un projet pour ajouter du BibTeX à ses références</translation>
    </message>
    <message>
        <source>Paste BibTeX entries to add them to the project&apos;s References</source>
        <translation>Collez des entrées BibTeX pour les ajouter aux références du projet</translation>
    </message>
    <message>
        <source>Added 1 reference</source>
        <translation>1 référence ajoutée</translation>
    </message>
    <message>
        <source>Added %1 references</source>
        <translation>%1 références ajoutées</translation>
    </message>
    <message>
        <source>Added %1, skipped %2 already there</source>
        <translation>%1 ajoutées, %2 déjà présentes ignorées</translation>
    </message>
    <message>
        <source>Already in References: %1</source>
        <translation>Déjà dans les références : %1</translation>
    </message>
    <message>
        <source>That BibTeX couldn&apos;t be read — check its braces and commas.</source>
        <translation>Ce BibTeX n’a pas pu être lu — vérifiez ses accolades et ses virgules.</translation>
    </message>
    <message>
        <source>Add to Research</source>
        <translation>Ajouter à la recherche</translation>
    </message>
    <message>
        <source>Choose files to copy into “%1” ▸ Research.</source>
        <translation>Choisissez les fichiers à copier dans « %1 » ▸ Recherche.</translation>
    </message>
</context>
<context>
    <name>velto::QuickCaptureTray</name>
    <message>
        <source>Velto Writer Quick Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation type="unfinished">Capture rapide</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation type="unfinished">Quitter Velto Writer</translation>
    </message>
</context>
<context>
    <name>velto::QuickOpenDialog</name>
    <message>
        <source>Open a document…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Documents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::QuickReferenceWindow</name>
    <message>
        <source>Show the inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Sans titre</translation>
    </message>
    <message>
        <source>This document is no longer in the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders can&apos;t be detached — open one of their documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 word</source>
        <translation type="unfinished">1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished">%1 mots</translation>
    </message>
    <message>
        <source>%1 words in this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 words toward this document&apos;s goal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReadAloudController</name>
    <message>
        <source>Reading aloud stopped: the speech engine did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading aloud stopped: nothing was heard. The speech engine did not begin to speak within a few seconds; check that this computer has a working sound output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading aloud stopped: the speech engine stopped in the middle of a sentence and did not go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReadOnlyNoticeStrip</name>
    <message>
        <source>This document is open read-only, and its file is never written over. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReadingPane</name>
    <message>
        <source>Couldn’t Quote This Selection</source>
        <translation>Impossible de citer cette sélection</translation>
    </message>
    <message>
        <source>Select text in the preview and try again.</source>
        <translation>Sélectionnez du texte dans l’aperçu et réessayez.</translation>
    </message>
    <message>
        <source>Citation key matched from the bibliography by title</source>
        <translation>Clé de citation retrouvée dans la bibliographie d’après le titre</translation>
    </message>
    <message>
        <source>Find in PDF</source>
        <translation>Rechercher dans le PDF</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <source>Highlight the selected passage in the PDF (select a highlighted passage and click again to remove it). Saved into the PDF file itself, so it shows in other PDF readers too.</source>
        <translation>Surligner le passage sélectionné dans le PDF (sélectionnez un passage surligné et cliquez à nouveau pour le retirer). Enregistré dans le fichier PDF lui-même, il apparaît donc aussi dans les autres lecteurs PDF.</translation>
    </message>
    <message>
        <source>Attach a note to the selected passage — saved in the PDF as a comment, readable in other PDF readers</source>
        <translation>Joindre une note au passage sélectionné — enregistrée dans le PDF comme commentaire, lisible dans les autres lecteurs PDF</translation>
    </message>
    <message>
        <source>Your notes and highlights in this PDF</source>
        <translation>Vos notes et surlignages dans ce PDF</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citer</translation>
    </message>
    <message>
        <source>Insert the selected passage into the document as a block quote with its citation and page</source>
        <translation>Insérer le passage sélectionné dans le document en citation en bloc avec sa référence et sa page</translation>
    </message>
    <message>
        <source>Cite</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Insert a citation at the caret — the matched reference, or pick one (with the page, if a passage is selected)</source>
        <translation>Insérer une référence au curseur — celle trouvée, ou choisissez-en une (avec la page si un passage est sélectionné)</translation>
    </message>
    <message>
        <source>Select text in the Office preview, then insert it as a block quote with its matched citation</source>
        <translation>Sélectionnez du texte dans l’aperçu Office, puis insérez-le en citation en bloc avec sa référence</translation>
    </message>
    <message>
        <source>Close the reading pane</source>
        <translation>Fermer le volet de lecture</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1.</source>
        <translation>Impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <source>The preview has no selected text. Select a passage in the preview first. If this file&apos;s preview doesn&apos;t show its text, open it in its Office app to copy the passage.</source>
        <translation>Aucun texte n’est sélectionné dans l’aperçu. Sélectionnez d’abord un passage dans l’aperçu. Si l’aperçu de ce fichier n’affiche pas son texte, ouvrez-le dans son application Office pour copier le passage.</translation>
    </message>
    <message>
        <source>Cite %1</source>
        <translation>Citer %1</translation>
    </message>
    <message>
        <source>No references yet — add a .bib file to the project</source>
        <translation>Pas encore de références — ajoutez un fichier .bib au projet</translation>
    </message>
    <message>
        <source>Or choose another</source>
        <translation>Ou en choisir une autre</translation>
    </message>
    <message>
        <source>Choose a reference</source>
        <translation>Choisir une référence</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>No notes or highlights yet.
Select a passage, then use the highlighter or the note button.</source>
        <translation>Pas encore de notes ni de surlignages.
Sélectionnez un passage, puis utilisez le surligneur ou le bouton de note.</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surlignage</translation>
    </message>
    <message>
        <source>p. %1</source>
        <translation>p. %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>velto::RenameLineEdit</name>
    <message>
        <source>Name</source>
        <translation type="unfinished">Nom</translation>
    </message>
</context>
<context>
    <name>velto::RenameProjectAlert</name>
    <message>
        <source>Rename Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This renames the project file itself, so the window title and the file always agree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished">Renommer</translation>
    </message>
</context>
<context>
    <name>velto::ResearchFileViewer</name>
    <message>
        <source>Copy Markdown Link</source>
        <translation type="unfinished">Copier le lien Markdown</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t download this file from the cloud drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReviewPanel</name>
    <message>
        <source>Select a document to see its comments and suggested changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::RewritePromptsEditor</name>
    <message>
        <source>Add</source>
        <translation type="unfinished">Ajouter</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this prompt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheet</name>
    <message>
        <source>Rewrite Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved prompts — add, edit, or delete them in Preferences ▸ Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this instruction to your prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit rewrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the suggestion directly; turn off to see it as a diff again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Rewrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Claude&apos;s rewrite, then click here to compare it with your original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Remplacer</translation>
    </message>
    <message>
        <source>Suggest Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply as review suggestions — each change accepted or rejected in the inspector, attributed to the assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the rewrite directly, without review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ScriveningsStack</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Sans titre</translation>
    </message>
    <message>
        <source>Open alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open only this document, without its subdocuments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>velto::ShapePalette</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SingleFileRow</name>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished">Renommer…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SingleFileSidebar</name>
    <message>
        <source>Choose how documents are sorted</source>
        <translation>Choisir le tri des documents</translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation>Trier par </translation>
    </message>
    <message>
        <source>Document Binder</source>
        <translation>Classeur de documents</translation>
    </message>
    <message>
        <source>No open text files.</source>
        <translation>Aucun fichier texte ouvert.</translation>
    </message>
    <message>
        <source>No files match this search.</source>
        <translation>Aucun fichier ne correspond à cette recherche.</translation>
    </message>
    <message>
        <source>Matches in Document Binder</source>
        <translation>Résultats dans le classeur de documents</translation>
    </message>
    <message>
        <source>No matches in open files.</source>
        <translation>Aucun résultat dans les fichiers ouverts.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>No headings in this file.</source>
        <translation>Aucun titre dans ce fichier.</translation>
    </message>
    <message>
        <source>%1 · line %2</source>
        <translation>%1 · ligne %2</translation>
    </message>
    <message>
        <source>Untitled heading</source>
        <translation>Titre sans nom</translation>
    </message>
    <message>
        <source>Standalone File</source>
        <translation>Fichier autonome</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Show the file in the file manager</source>
        <translation>Afficher le fichier dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Filter open files and search their text</source>
        <translation>Filtrer les fichiers ouverts et chercher dans leur texte</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Search open files (Ctrl+Shift+F)</source>
        <translation>Rechercher dans les fichiers ouverts (Ctrl+Maj+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New file (click) — or open an existing one (arrow)</source>
        <translation>Nouveau fichier (clic) — ou ouvrir un fichier existant (flèche)</translation>
    </message>
    <message>
        <source>New or open a file</source>
        <translation>Créer ou ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Nouveau fichier…</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotNamerAlert</name>
    <message>
        <source>Take Snapshot</source>
        <translation type="unfinished">Prendre un instantané</translation>
    </message>
    <message>
        <source>A named copy of this document, kept in the project. Browse Snapshots (%1) compares and restores it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished">Étiquette</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesEditor</name>
    <message>
        <source>Add Span Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples: &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Add the same selector more than once to combine looks. Editor only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use .class, #id, or key=value (for example, v=guide).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this span style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesSheet</name>
    <message>
        <source>Span Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Markdown classes to editor-only looks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
</context>
<context>
    <name>velto::SpellingPanel</name>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This &amp;document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole &amp;project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the dictionary…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install one with your package manager (for example hunspell-en-us or hunspell-de-de), then open this panel again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No misspelled words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the dictionary: “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SprintController</name>
    <message>
        <source>Sprint over — %1 %2 in %3 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprint: %1 %2 in %3 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SprintPill</name>
    <message>
        <source>End the sprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::StatusBarTexts</name>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message>
        <source> words</source>
        <translation> mots</translation>
    </message>
    <message>
        <source> min read</source>
        <translation> min de lecture</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
</context>
<context>
    <name>velto::StoragePane</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Remove Stale Temporary Files</source>
        <translation>Supprimer les fichiers temporaires périmés</translation>
    </message>
    <message>
        <source>Velto Writer storage</source>
        <translation>Stockage de Velto Writer</translation>
    </message>
    <message>
        <source>Measuring Velto storage…</source>
        <translation>Mesure du stockage de Velto…</translation>
    </message>
    <message>
        <source>Storage details aren’t available yet.</source>
        <translation>Les détails du stockage ne sont pas encore disponibles.</translation>
    </message>
    <message>
        <source>App support and backups</source>
        <translation>Données de l’application et sauvegardes</translation>
    </message>
    <message>
        <source>Regenerable cache</source>
        <translation>Cache régénérable</translation>
    </message>
    <message>
        <source>Temporary render files</source>
        <translation>Fichiers de rendu temporaires</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Plus de 30 jours</translation>
    </message>
    <message>
        <source>Projects and external tools aren’t included. This view measures only Velto’s own support files, cache, and generated render scratch files.</source>
        <translation>Les projets et les outils externes ne sont pas inclus. Cette vue ne mesure que les fichiers de Velto, son cache et ses fichiers de rendu temporaires.</translation>
    </message>
    <message>
        <source>Automatic cleanup</source>
        <translation>Nettoyage automatique</translation>
    </message>
    <message>
        <source>At launch, Velto removes only its own temporary compile and preview files older than 30 days. Project folders and other apps’ files are never scanned or changed.</source>
        <translation>Au démarrage, Velto ne supprime que ses propres fichiers temporaires de compilation et d’aperçu de plus de 30 jours. Les dossiers de projet et les fichiers des autres applications ne sont jamais analysés ni modifiés.</translation>
    </message>
    <message>
        <source>Advanced…</source>
        <translation>Avancé…</translation>
    </message>
    <message>
        <source>Remove stale Velto temporary files?</source>
        <translation>Supprimer les fichiers temporaires périmés de Velto ?</translation>
    </message>
    <message>
        <source>Only Velto-generated compile and preview scratch files older than 30 days will be removed.</source>
        <translation>Seuls les fichiers temporaires de compilation et d’aperçu créés par Velto depuis plus de 30 jours seront supprimés.</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Supprimer les fichiers</translation>
    </message>
    <message>
        <source>No stale Velto temporary files needed removal.</source>
        <translation>Aucun fichier temporaire périmé de Velto n’était à supprimer.</translation>
    </message>
    <message>
        <source>Removed </source>
        <translation>Supprimé : </translation>
    </message>
    <message>
        <source> file(s), freeing </source>
        <translation> fichier(s), libérant </translation>
    </message>
</context>
<context>
    <name>velto::StyleTab</name>
    <message>
        <source>Bibliography:</source>
        <translation>Bibliographie :</translation>
    </message>
    <message>
        <source>The CSL style used by every renderer and the preview — download styles from the Zotero style repository</source>
        <translation>Le style CSL utilisé par chaque moteur de rendu et par l’aperçu — téléchargez des styles depuis le dépôt de styles Zotero</translation>
    </message>
    <message>
        <source>Citation style:</source>
        <translation>Style de citation :</translation>
    </message>
    <message>
        <source>A .docx whose styles format the compiled Word document — e.g. a journal or thesis template. In Word: modify a document’s styles, save it, choose it here.</source>
        <translation>Un .docx dont les styles mettent en forme le document Word compilé — par exemple un modèle de revue ou de thèse. Dans Word : modifiez les styles d’un document, enregistrez-le, choisissez-le ici.</translation>
    </message>
    <message>
        <source>Word template:</source>
        <translation>Modèle Word :</translation>
    </message>
    <message>
        <source>Custom pandoc Lua filters, run after pandoc-crossref. Saved with the compile profile, so different profiles can carry different filters. A filter whose file has moved is skipped.</source>
        <translation>Filtres Lua pandoc personnalisés, exécutés après pandoc-crossref. Enregistrés avec le profil de compilation, pour que chaque profil porte ses propres filtres. Un filtre dont le fichier a été déplacé est ignoré.</translation>
    </message>
    <message>
        <source>Lua filters:</source>
        <translation>Filtres Lua :</translation>
    </message>
    <message>
        <source>Drag to set the exact order pandoc runs filters, citeproc, and pandoc-crossref for this project — e.g. put pandoc-ling above citeproc so example refs resolve first. Writes the project&apos;s compile Defaults file, shared with Project Settings ▸ Compile.</source>
        <translation>Faites glisser pour fixer l’ordre exact dans lequel pandoc exécute les filtres, citeproc et pandoc-crossref pour ce projet — par exemple pandoc-ling avant citeproc pour résoudre d’abord les renvois d’exemples. Écrit le fichier de valeurs par défaut du projet, partagé avec Réglages du projet ▸ Compilation.</translation>
    </message>
    <message>
        <source>This project uses a compile Defaults file (Project Settings), which controls filter order — including placement relative to citeproc. These profile filters run after the file&apos;s filters.</source>
        <translation>Ce projet utilise un fichier de valeurs par défaut de compilation (Réglages du projet), qui règle l’ordre des filtres — y compris leur place par rapport à citeproc. Les filtres de ce profil s’exécutent après ceux du fichier.</translation>
    </message>
    <message>
        <source>Filter order:</source>
        <translation>Ordre des filtres :</translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation>Métadonnées de format (YAML)</translation>
    </message>
    <message>
        <source>Quarto/pandoc keys merged into the front matter — e.g. fontsize, geometry, mainfont, classoption, toc-depth, or a quarto `format:` block.</source>
        <translation>Clés Quarto/pandoc fusionnées dans l’en-tête — par exemple fontsize, geometry, mainfont, classoption, toc-depth, ou un bloc quarto `format:`.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Set up…</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Common Styles</source>
        <translation>Styles courants</translation>
    </message>
    <message>
        <source>Choose CSL File…</source>
        <translation>Choisir un fichier CSL…</translation>
    </message>
    <message>
        <source>Choose Citation Style (CSL)</source>
        <translation>Choisir un style de citation (CSL)</translation>
    </message>
    <message>
        <source>Citation styles (*.csl *.xml);;All files (*)</source>
        <translation>Styles de citation (*.csl *.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>pandoc default styles</source>
        <translation>Styles par défaut de pandoc</translation>
    </message>
    <message>
        <source>Choose Word Template…</source>
        <translation>Choisir un modèle Word…</translation>
    </message>
    <message>
        <source>Choose Word Template — a .docx whose styles will format the compiled document</source>
        <translation>Choisir un modèle Word — un .docx dont les styles mettront en forme le document compilé</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documents Word (*.docx)</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Add Lua Filter…</source>
        <translation>Ajouter un filtre Lua…</translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation>Choisissez un ou plusieurs fichiers de filtre Lua pandoc (.lua).</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Filtres Lua (*.lua *.LUA);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>velto::SuggestingPane</name>
    <message>
        <source>Full Markup</source>
        <translation>Balisage complet</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Balisage simple</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Aucun balisage</translation>
    </message>
    <message>
        <source>How much of each tracked change to show. Full Markup: the complete raw {++ ++} / {-- --} markup in every paragraph, coloured by author — nothing hidden. Simple Markup: the final text with insertions still marked and a margin change bar. No Markup: clean, as if every change were accepted. In Simple and No Markup, the paragraph you&apos;re editing reveals its raw source.</source>
        <translation>La part de chaque modification suivie à afficher. Balisage complet : tout le balisage brut {++ ++} / {-- --} dans chaque paragraphe, coloré par auteur — rien de masqué. Balisage simple : le texte final avec les insertions encore marquées et une barre de modification dans la marge. Aucun balisage : propre, comme si chaque modification était acceptée. En balisage simple ou sans balisage, le paragraphe en cours de modification révèle sa source brute.</translation>
    </message>
    <message>
        <source>Markup:</source>
        <translation>Balisage :</translation>
    </message>
    <message>
        <source>Word / character</source>
        <translation>Mot / caractère</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>How finely an edit is recorded as a suggestion</source>
        <translation>La finesse avec laquelle une modification est enregistrée comme suggestion</translation>
    </message>
    <message>
        <source>Granularity:</source>
        <translation>Granularité :</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>Save a snapshot when Suggesting starts</source>
        <translation>Enregistrer un instantané au début des suggestions</translation>
    </message>
    <message>
        <source>Capture the document the moment you turn tracking on, so you can always compare against it</source>
        <translation>Capturer le document au moment où vous activez le suivi, pour toujours pouvoir le comparer</translation>
    </message>
    <message>
        <source>Changes are colored by author — each reviewer&apos;s edits in their own color, insertions underlined and deletions struck through. Your color follows the name set in Writing ▸ Your name.</source>
        <translation>Les modifications sont colorées par auteur — celles de chaque relecteur dans sa couleur, insertions soulignées et suppressions barrées. Votre couleur suit le nom défini dans Écriture ▸ Votre nom.</translation>
    </message>
    <message>
        <source>Tracked changes are tinted by who made them, using the shared author palette — the same colors as the web.</source>
        <translation>Les modifications suivies sont teintées selon leur auteur, avec la palette d’auteurs partagée — les mêmes couleurs que sur le web.</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Couleurs :</translation>
    </message>
</context>
<context>
    <name>velto::TableEditorSheet</name>
    <message>
        <source>Edit Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the focused row (or the last one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TableOverlay</name>
    <message>
        <source>Rendered table — click to edit its markdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TagIndexRows</name>
    <message>
        <source>Keywords and inline #tags both feed this index.</source>
        <translation>Les mots-clés et les #tags du texte alimentent tous deux cet index.</translation>
    </message>
    <message>
        <source>Tags: %1 · mentions: %2 — click a document to jump to it</source>
        <translation>Tags : %1 · mentions : %2 — cliquez sur un document pour y aller</translation>
    </message>
    <message>
        <source> · keyword</source>
        <translation> · mot-clé</translation>
    </message>
    <message>
        <source>Keyword on %1 — opens the document</source>
        <translation>Mot-clé de %1 — ouvre le document</translation>
    </message>
    <message>
        <source>Jump to “#%1” in %2</source>
        <translation>Aller à « #%1 » dans %2</translation>
    </message>
</context>
<context>
    <name>velto::TagIndexSheet</name>
    <message>
        <source>Tag Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished">Filtrer</translation>
    </message>
    <message>
        <source>No tags yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add keywords in the inspector, or type #tags straight into the text — both feed one index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Actualiser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Terminé</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename “#%1” Everywhere…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TargetEditorRow</name>
    <message>
        <source>Goal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished">Effacer</translation>
    </message>
</context>
<context>
    <name>velto::TargetsPopover</name>
    <message>
        <source>Writing Targets</source>
        <translation>Objectifs d’écriture</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Ce document</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>whole manuscript</source>
        <translation>manuscrit entier</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Writing Sprint</source>
        <translation>Sprint d’écriture</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>focused, timed</source>
        <translation>concentré, chronométré</translation>
    </message>
    <message>
        <source>Goals aren&apos;t saved for a single file — the history below belongs to projects. Open this file in a project to keep its targets.</source>
        <translation>Les objectifs ne sont pas enregistrés pour un fichier seul — l’historique ci-dessous appartient aux projets. Ouvrez ce fichier dans un projet pour garder ses objectifs.</translation>
    </message>
    <message>
        <source>1 word so far</source>
        <translation>1 mot jusqu’ici</translation>
    </message>
    <message>
        <source>%1 words so far</source>
        <translation>%1 mots jusqu’ici</translation>
    </message>
</context>
<context>
    <name>velto::TemplateEditorSheet</name>
    <message>
        <source>Edit Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation type="unfinished">Métadonnées de format (YAML)</translation>
    </message>
    <message>
        <source>The binder structure lives in the template file. To change it, create a project from this template, adjust the binder, and use File ▸ Export Project as Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Enregistrer</translation>
    </message>
</context>
<context>
    <name>velto::TemplatePickerDialog</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a .veltotemplate file to My Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Save to Velto Cloud…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Choisir…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Dupliquer</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished">Modifier…</translation>
    </message>
    <message>
        <source>Reset to Built-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TextFontPicker</name>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body font for xelatex/lualatex PDFs. A Unicode-complete face (STIX Two Text, TeX Gyre Termes, DejaVu Serif) sets Greek, subscripts and symbols natively; Latin Modern relies on Velto Writer&apos;s per-character fallbacks. A mainfont in your front matter always wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation type="unfinished">Police du texte :</translation>
    </message>
    <message>
        <source>Font family name, as the font manager shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed here — xelatex will stop with “font not found”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin Modern (LaTeX default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other…</source>
        <translation type="unfinished">Autre…</translation>
    </message>
</context>
<context>
    <name>velto::ToolSetupSheet</name>
    <message>
        <source>Set Up External Tools</source>
        <translation>Configurer les outils externes</translation>
    </message>
    <message>
        <source>Looking for the tools…</source>
        <translation>Recherche des outils…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Revérifier</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <source>Copies the full tool-resolution state — paths, settings, probes — for a bug report</source>
        <translation>Copie l’état complet de la recherche des outils — chemins, réglages, sondes — pour un rapport de bogue</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Install everything at once</source>
        <translation>Tout installer d’un coup</translation>
    </message>
    <message>
        <source>Install Tools…</source>
        <translation>Installer les outils…</translation>
    </message>
    <message>
        <source>Opens a terminal and runs the command — it asks for your password.</source>
        <translation>Ouvre un terminal et lance la commande — elle demande votre mot de passe.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Copié ✓</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Choose Installed Binary…</source>
        <translation>Choisir un exécutable installé…</translation>
    </message>
    <message>
        <source>Point Velto Writer at a copy you&apos;ve already installed</source>
        <translation>Indiquer à Velto Writer une copie déjà installée</translation>
    </message>
    <message>
        <source>Choose the tool executable or mise shim itself — not the mise or pixi manager.</source>
        <translation>Choisissez l’exécutable de l’outil ou le shim mise lui-même — pas le gestionnaire mise ou pixi.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>velto::VeltoMCPSetupView</name>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Projects…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a .velto project or a folder containing projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Open Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serve on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port on 127.0.0.1 the server listens on; it applies when the server starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow comments and tracked suggestions over HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy HTTP client configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy bearer token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the HTTP client configuration to a file readable only by you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copied configuration includes the access token. Sharing stops when you quit Velto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command-line server (stdio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto includes a bundled velto-mcp server. Add the projects you want to share with Claude Desktop, Claude Code, Codex, or another MCP client; set a custom executable path only if needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom velto-mcp path (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Choisir…</translation>
    </message>
    <message>
        <source>Choose velto-mcp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Bundled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, the generated config removes comment, suggestion, and reference-writing tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated MCP client configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy client config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MCP client launches velto-mcp directly; Velto Writer needn&apos;t be running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project scopes added. The server can access only projects listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove project scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save MCP client configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Velto project scopes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::VoiceChoiceModel</name>
    <message>
        <source>Automatic (best installed)</source>
        <translation type="unfinished">Automatique (la meilleure installée)</translation>
    </message>
    <message>
        <source>Loading voices…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WebCaptureSheet</name>
    <message>
        <source>Capture Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves a readable snapshot of the page&apos;s text into Research, with the source link and capture date — safe from link rot, searchable like any note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished">Coller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WebPageCapture</name>
    <message>
        <source>The page couldn&apos;t be captured: it took longer than %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: it is larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable text found on that page — it may be fully script-rendered. Try printing it to PDF and importing that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the page into Research.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured “%1” into Research</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WelcomeContent</name>
    <message>
        <source>Structured long-form writing
in Markdown &amp; Typst.</source>
        <translation>L’écriture longue et structurée
en Markdown et Typst.</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Nouveau projet…</translation>
    </message>
    <message>
        <source>Start a project from a template — or, from the menu, a single file</source>
        <translation>Commencer un projet à partir d’un modèle — ou, depuis le menu, un fichier seul</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>A single Markdown or Typst file, with no project around it — choose the format in the save panel</source>
        <translation>Un seul fichier Markdown ou Typst, sans projet autour — choisissez le format dans la fenêtre d’enregistrement</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Open a Velto project, or a single Markdown, Typst, or text file</source>
        <translation>Ouvrir un projet Velto, ou un fichier Markdown, Typst ou texte seul</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Create a project from a Scrivener project or a folder of Markdown files</source>
        <translation>Créer un projet à partir d’un projet Scrivener ou d’un dossier de fichiers Markdown</translation>
    </message>
    <message>
        <source>Import &amp;Scrivener Project…</source>
        <translation>Importer un projet &amp;Scrivener…</translation>
    </message>
    <message>
        <source>A new project from a .scriv: its Draft becomes the Draft, its Research the Research folder; synopses, labels and status come too</source>
        <translation>Un nouveau projet à partir d’un .scriv : son brouillon devient le brouillon, sa recherche le dossier de recherche ; synopsis, étiquettes et statuts suivent</translation>
    </message>
    <message>
        <source>Import &amp;Markdown Folder…</source>
        <translation>Importer un dossier &amp;Markdown…</translation>
    </message>
    <message>
        <source>A new project from a folder of Markdown files: files and subfolders become the Draft; figures and PDFs go to Research</source>
        <translation>Un nouveau projet à partir d’un dossier de fichiers Markdown : fichiers et sous-dossiers deviennent le brouillon ; figures et PDF vont dans la recherche</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Projets récents</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear the recent projects list</source>
        <translation>Effacer la liste des projets récents</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Remove from Recents</source>
        <translation>Retirer des récents</translation>
    </message>
</context>
<context>
    <name>velto::WholeReplyWindow</name>
    <message>
        <source>Assistant Reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WindowToolbar</name>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Classeur</translation>
    </message>
    <message>
        <source>Show or hide the binder</source>
        <translation>Afficher ou masquer le classeur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back to the previously viewed document (Ctrl+[)</source>
        <translation>Revenir au document consulté précédemment (Ctrl+[)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Suivant (Ctrl+])</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Mode composition</translation>
    </message>
    <message>
        <source>Write in the distraction-free room (F11) — Shift-click for a window instead of full screen</source>
        <translation>Écrire dans l’espace sans distraction (F11) — Maj-clic pour une fenêtre au lieu du plein écran</translation>
    </message>
</context>
<context>
    <name>velto::WorkflowSettingsTab</name>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename what each color means in this project. Empty = the color&apos;s own name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workflow steps offered everywhere a status is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the built-in status list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished">Statut</translation>
    </message>
    <message>
        <source>Remove this status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryChart</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryView</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words you write each day will chart here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingPane</name>
    <message>
        <source>Your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Attributed to your comments and suggested edits, so co-authors sharing this project can tell whose is whose. Stored in the project&apos;s side files and nowhere else.</source>
        <translation>Attribué à vos commentaires et suggestions, pour que les coauteurs de ce projet sachent qui a fait quoi. Stocké dans les fichiers annexes du projet et nulle part ailleurs.</translation>
    </message>
    <message>
        <source>Enable live co-editing</source>
        <translation>Activer la coédition en direct</translation>
    </message>
    <message>
        <source>Sync edits live with collaborators on shared server projects. Off keeps this project local-only until you turn it back on.</source>
        <translation>Synchroniser les modifications en direct avec les collaborateurs sur les projets partagés du serveur. Désactivé, ce projet reste local jusqu’à ce que vous le réactiviez.</translation>
    </message>
    <message>
        <source>Show collaborators&apos; cursors</source>
        <translation>Afficher les curseurs des collaborateurs</translation>
    </message>
    <message>
        <source>Draw each connected co-author&apos;s caret and name tag where they&apos;re typing, live</source>
        <translation>Dessiner en direct le curseur et l’étiquette de nom de chaque coauteur connecté là où il écrit</translation>
    </message>
    <message>
        <source>Highlight collaborators&apos; selections</source>
        <translation>Surligner les sélections des collaborateurs</translation>
    </message>
    <message>
        <source>Tint the text another co-author has selected in their presence colour</source>
        <translation>Teinter le texte sélectionné par un autre coauteur dans sa couleur de présence</translation>
    </message>
    <message>
        <source>Turns off the on-screen presence layers only — you stay connected and your edits still sync in real time. Authorship colours are turned on per window in View ▸ Show Authorship Colours.</source>
        <translation>Désactive uniquement les calques de présence à l’écran — vous restez connecté et vos modifications se synchronisent toujours en temps réel. Les couleurs d’auteur s’activent par fenêtre dans Affichage ▸ Afficher les couleurs d’auteur.</translation>
    </message>
    <message>
        <source>Live co-editing:</source>
        <translation>Coédition en direct :</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>Correct spelling automatically</source>
        <translation>Corriger l’orthographe automatiquement</translation>
    </message>
    <message>
        <source>Smart quotes, dashes, and text replacement</source>
        <translation>Guillemets et tirets typographiques, remplacement de texte</translation>
    </message>
    <message>
        <source>Off by default — curly quotes break markdown code spans, and pandoc typesets smart punctuation at compile time anyway</source>
        <translation>Désactivé par défaut — les guillemets typographiques cassent les portions de code Markdown, et pandoc compose de toute façon la ponctuation typographique à la compilation</translation>
    </message>
    <message>
        <source>While typing:</source>
        <translation>Pendant la frappe :</translation>
    </message>
    <message>
        <source>Your own words and phrases to flag — one per line, or comma-separated. Matched whole-word, ignoring case. Switch the category on in Write ▸ Style Check.</source>
        <translation>Vos propres mots et expressions à signaler — un par ligne, ou séparés par des virgules. Mots entiers, sans tenir compte de la casse. Activez la catégorie dans Écrire ▸ Vérification du style.</translation>
    </message>
    <message>
        <source>Style Check — custom terms:</source>
        <translation>Vérification du style — termes personnalisés :</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Automatic (best installed)</source>
        <translation>Automatique (la meilleure installée)</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Off: no speech engine is installed (speech-dispatcher with espeak-ng, or flite).</source>
        <translation>Désactivé : aucun moteur de synthèse vocale n’est installé (speech-dispatcher avec espeak-ng, ou flite).</translation>
    </message>
    <message>
        <source>Review ▸ Read Aloud reads once a speech engine is installed.</source>
        <translation>Révision ▸ Lire à voix haute fonctionne dès qu’un moteur de synthèse vocale est installé.</translation>
    </message>
    <message>
        <source>Read aloud:</source>
        <translation>Lecture à voix haute :</translation>
    </message>
    <message>
        <source>Normalize list markers to “-”</source>
        <translation>Uniformiser les marqueurs de liste en « - »</translation>
    </message>
    <message>
        <source>* and + unordered list markers become -</source>
        <translation>Les marqueurs de liste * et + deviennent -</translation>
    </message>
    <message>
        <source>Fix skipped heading levels</source>
        <translation>Corriger les niveaux de titre sautés</translation>
    </message>
    <message>
        <source>A heading may step down at most one level — # followed by ### becomes ## (whole-document clean-ups only)</source>
        <translation>Un titre ne descend que d’un niveau au plus — # suivi de ### devient ## (nettoyages du document entier uniquement)</translation>
    </message>
    <message>
        <source>Hard-wrap paragraphs at the line-length limit</source>
        <translation>Couper les paragraphes à la longueur de ligne</translation>
    </message>
    <message>
        <source>Plain prose paragraphs re-wrap at the editor&apos;s characters-per-line setting; headings, lists, quotes, tables, and code are untouched, and hard line breaks stay put</source>
        <translation>Les paragraphes de prose sont recoupés selon le réglage de caractères par ligne de l’éditeur ; titres, listes, citations, tableaux et code restent intacts, et les sauts de ligne forcés restent en place</translation>
    </message>
    <message>
        <source>Straighten curly quotes</source>
        <translation>Redresser les guillemets typographiques</translation>
    </message>
    <message>
        <source>“ ” ‘ ’ become straight quotes and … becomes ... — pandoc re-typesets smart punctuation at compile time, so plain source loses nothing</source>
        <translation>“ ” ‘ ’ deviennent des guillemets droits et … devient ... — pandoc recompose la ponctuation typographique à la compilation, la source brute ne perd donc rien</translation>
    </message>
    <message>
        <source>Clean Up Text also:</source>
        <translation>Nettoyer le texte aussi :</translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetChooser</name>
    <message>
        <source>Writing Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you like to write?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto Writer can look like a plain-text Markdown editor, like a word processor, or something in between. Pick a starting point — you can change it, or any single setting, in Preferences ▸ General.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetRow</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>velto::ZoomControl</name>
    <message>
        <source>Zoom out (Ctrl+−)</source>
        <translation>Zoom arrière (Ctrl+−)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom the view — the text size in Preferences and your exports are unchanged</source>
        <translation>Zoomer la vue — la taille du texte dans les Préférences et vos exports ne changent pas</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+=)</source>
        <translation>Zoom avant (Ctrl+=)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>View zoom — click for actual size (Ctrl+0)</source>
        <translation>Zoom de la vue — cliquez pour la taille réelle (Ctrl+0)</translation>
    </message>
</context>
<context>
    <name>velto::ZoteroSearchSheet</name>
    <message>
        <source>Add Reference from Zotero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches the Zotero library on this computer. Nothing goes over the network, and nothing is written back to Zotero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author, title, or year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zotero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Zotero forward — to fix an entry before taking it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
