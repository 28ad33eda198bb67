<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AIProviders</name>
    <message>
        <source>Claude app — send only</source>
        <translation>Aplicación Claude: solo enviar</translation>
    </message>
    <message>
        <source>Claude Code on this computer</source>
        <translation>Claude Code en este equipo</translation>
    </message>
    <message>
        <source>ChatGPT (Codex) on this computer</source>
        <translation>ChatGPT (Codex) en este equipo</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>API personalizada compatible con OpenAI</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modelo en el dispositivo</translation>
    </message>
    <message>
        <source>Claude API</source>
        <translation>API de Claude</translation>
    </message>
    <message>
        <source>OpenAI API</source>
        <translation>API de OpenAI</translation>
    </message>
    <message>
        <source>Gemini API</source>
        <translation>API de Gemini</translation>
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
        <translation>Buscar en el archivo…</translation>
    </message>
    <message>
        <source>Close Split Editor</source>
        <translation>Cerrar el editor dividido</translation>
    </message>
    <message>
        <source>Close Third Pane</source>
        <translation>Cerrar el tercer panel</translation>
    </message>
    <message>
        <source>Hide Binder &amp; Inspector</source>
        <translation>Ocultar archivador e inspector</translation>
    </message>
    <message>
        <source>Show Binder &amp; Inspector</source>
        <translation>Mostrar archivador e inspector</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Exit Composition Mode</source>
        <translation>Salir del modo composición</translation>
    </message>
    <message>
        <source>Stop Reading</source>
        <translation>Detener la lectura</translation>
    </message>
    <message>
        <source>Resume Reading</source>
        <translation>Reanudar la lectura</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Nuevo proyecto…</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Nuevo documento Typst</translation>
    </message>
    <message>
        <source>New Lua Filter…</source>
        <translation>Nuevo filtro Lua…</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Nuevo archivo…</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Abrir proyecto…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>Open Shared Project…</source>
        <translation>Abrir proyecto compartido…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Welcome Window</source>
        <translation>Ventana de bienvenida</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Research Files…</source>
        <translation>Archivos de investigación…</translation>
    </message>
    <message>
        <source>Word Document…</source>
        <translation>Documento de Word…</translation>
    </message>
    <message>
        <source>Word Review…</source>
        <translation>Revisión de Word…</translation>
    </message>
    <message>
        <source>Bring a reviewed copy back: its comments, replies and tracked changes land in the documents they belong to.</source>
        <translation>Traer de vuelta una copia revisada: sus comentarios, respuestas y cambios controlados llegan a los documentos a los que pertenecen.</translation>
    </message>
    <message>
        <source>Markdown File…</source>
        <translation>Archivo Markdown…</translation>
    </message>
    <message>
        <source>Scrivener Project…</source>
        <translation>Proyecto de Scrivener…</translation>
    </message>
    <message>
        <source>Script (Python / R)…</source>
        <translation>Script (Python / R)…</translation>
    </message>
    <message>
        <source>Web Page…</source>
        <translation>Página web…</translation>
    </message>
    <message>
        <source>Export Project as Template…</source>
        <translation>Exportar proyecto como plantilla…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print Editor Text…</source>
        <translation>Imprimir texto del editor…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy as Rich Text</source>
        <translation>Copiar como texto enriquecido</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation>Usar selección para buscar</translation>
    </message>
    <message>
        <source>Spelling and Grammar</source>
        <translation>Ortografía y gramática</translation>
    </message>
    <message>
        <source>Show Spelling and Grammar</source>
        <translation>Mostrar ortografía y gramática</translation>
    </message>
    <message>
        <source>Check Document Now</source>
        <translation>Revisar documento ahora</translation>
    </message>
    <message>
        <source>Check Spelling While Typing</source>
        <translation>Revisar ortografía al escribir</translation>
    </message>
    <message>
        <source>Check Grammar With Spelling</source>
        <translation>Revisar gramática con la ortografía</translation>
    </message>
    <message>
        <source>Correct Spelling Automatically</source>
        <translation>Corregir ortografía automáticamente</translation>
    </message>
    <message>
        <source>Find in Project…</source>
        <translation>Buscar en el proyecto…</translation>
    </message>
    <message>
        <source>Replace in Project…</source>
        <translation>Reemplazar en el proyecto…</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Guardar búsqueda actual</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Mover elemento</translation>
    </message>
    <message>
        <source>Move Item Up</source>
        <translation>Subir elemento</translation>
    </message>
    <message>
        <source>Move Item Down</source>
        <translation>Bajar elemento</translation>
    </message>
    <message>
        <source>Indent Item</source>
        <translation>Aumentar sangría del elemento</translation>
    </message>
    <message>
        <source>Outdent Item</source>
        <translation>Reducir sangría del elemento</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tablero de corcho</translation>
    </message>
    <message>
        <source>Corkboard + Editor</source>
        <translation>Tablero de corcho + editor</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Arrange by Label</source>
        <translation>Organizar por etiqueta</translation>
    </message>
    <message>
        <source>Arrange by Status</source>
        <translation>Organizar por estado</translation>
    </message>
    <message>
        <source>Outliner Mode</source>
        <translation>Modo esquema</translation>
    </message>
    <message>
        <source>Command Palette…</source>
        <translation>Paleta de comandos…</translation>
    </message>
    <message>
        <source>Split Editor</source>
        <translation>Dividir editor</translation>
    </message>
    <message>
        <source>Third Pane</source>
        <translation>Tercer panel</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Archivador</translation>
    </message>
    <message>
        <source>Show Binder</source>
        <translation>Mostrar archivador</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Show Format Bar</source>
        <translation>Mostrar barra de formato</translation>
    </message>
    <message>
        <source>Open Selected Item</source>
        <translation>Abrir elemento seleccionado</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Abrir en la ventana de referencia rápida</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Show Preview Window</source>
        <translation>Mostrar ventana de vista previa</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Mostrar referencias</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Mostrar inspector</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Comentarios y sugerencias</translation>
    </message>
    <message>
        <source>Show Authorship Colours</source>
        <translation>Mostrar colores de autoría</translation>
    </message>
    <message>
        <source>Tint each passage of the live document in the colour of the co-author who wrote it.</source>
        <translation>Colorear cada pasaje del documento en vivo con el color del coautor que lo escribió.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Increase Text Size</source>
        <translation>Aumentar tamaño del texto</translation>
    </message>
    <message>
        <source>Decrease Text Size</source>
        <translation>Reducir tamaño del texto</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Restablecer tamaño del texto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Encabezado 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Encabezado 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Encabezado 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Encabezado 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Encabezado 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Encabezado 6</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Toggle Checkbox</source>
        <translation>Alternar casilla</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Subir línea</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Bajar línea</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Duplicar línea</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Cita en bloque</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Cuerpo de texto</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Estilo de texto</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subíndice</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Superíndice</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloque de código</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Alternar comentario</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>Add Wikilink</source>
        <translation>Añadir enlace wiki</translation>
    </message>
    <message>
        <source>Add Footnote</source>
        <translation>Añadir nota al pie</translation>
    </message>
    <message>
        <source>Add Content Block</source>
        <translation>Añadir bloque de contenido</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>Dividir en la selección</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Dividir con la selección como título</translation>
    </message>
    <message>
        <source>Add Date</source>
        <translation>Añadir fecha</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Añadir tabla</translation>
    </message>
    <message>
        <source>Paste CSV/TSV as Table</source>
        <translation>Pegar CSV/TSV como tabla</translation>
    </message>
    <message>
        <source>Format Table</source>
        <translation>Formatear tabla</translation>
    </message>
    <message>
        <source>Format All Tables</source>
        <translation>Formatear todas las tablas</translation>
    </message>
    <message>
        <source>Edit Table…</source>
        <translation>Editar tabla…</translation>
    </message>
    <message>
        <source>Edit Equation…</source>
        <translation>Editar ecuación…</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Add Horizontal Rule</source>
        <translation>Añadir línea horizontal</translation>
    </message>
    <message>
        <source>Add Page Break</source>
        <translation>Añadir salto de página</translation>
    </message>
    <message>
        <source>Restart Section Numbering</source>
        <translation>Reiniciar numeración de secciones</translation>
    </message>
    <message>
        <source>Clean Up Text</source>
        <translation>Limpiar texto</translation>
    </message>
    <message>
        <source>Clear Styles</source>
        <translation>Borrar estilos</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Quick Open Document…</source>
        <translation>Apertura rápida de documento…</translation>
    </message>
    <message>
        <source>Go To…</source>
        <translation>Ir a…</translation>
    </message>
    <message>
        <source>Go To Document</source>
        <translation>Ir al documento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Previous Document</source>
        <translation>Documento anterior</translation>
    </message>
    <message>
        <source>Next Document</source>
        <translation>Documento siguiente</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Marcadores…</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Añadir este documento a marcadores</translation>
    </message>
    <message>
        <source>Graph View…</source>
        <translation>Vista de grafo…</translation>
    </message>
    <message>
        <source>Today&apos;s Journal Entry</source>
        <translation>Entrada del diario de hoy</translation>
    </message>
    <message>
        <source>Journal Panel</source>
        <translation>Panel del diario</translation>
    </message>
    <message>
        <source>Move to Velto Cloud…</source>
        <translation>Mover a Velto Cloud…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Re-scan Resources for Sync</source>
        <translation>Volver a examinar recursos para sincronizar</translation>
    </message>
    <message>
        <source>Files Deleted on Velto Cloud…</source>
        <translation>Archivos eliminados en Velto Cloud…</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>Take Snapshot with Name…</source>
        <translation>Tomar instantánea con nombre…</translation>
    </message>
    <message>
        <source>Browse Snapshots…</source>
        <translation>Examinar instantáneas…</translation>
    </message>
    <message>
        <source>File History</source>
        <translation>Historial del archivo</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Volver a lo guardado</translation>
    </message>
    <message>
        <source>Browse All Versions…</source>
        <translation>Examinar todas las versiones…</translation>
    </message>
    <message>
        <source>Recover Synced Edits…</source>
        <translation>Recuperar ediciones sincronizadas…</translation>
    </message>
    <message>
        <source>Project Settings…</source>
        <translation>Ajustes del proyecto…</translation>
    </message>
    <message>
        <source>Rename Project…</source>
        <translation>Cambiar nombre del proyecto…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager</source>
        <translation>Mostrar carpeta de investigación en el gestor de archivos</translation>
    </message>
    <message>
        <source>Clean Up Unused Files…</source>
        <translation>Limpiar archivos sin usar…</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Run Research Script</source>
        <translation>Ejecutar script de investigación</translation>
    </message>
    <message>
        <source>Run Stale Scripts</source>
        <translation>Ejecutar scripts desactualizados</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Modo composición</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Desplazamiento de máquina de escribir</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Focused Writing</source>
        <translation>Escritura enfocada</translation>
    </message>
    <message>
        <source>Insert Template</source>
        <translation>Insertar plantilla</translation>
    </message>
    <message>
        <source>Author Entry (YAML)</source>
        <translation>Entrada de autor (YAML)</translation>
    </message>
    <message>
        <source>Add Starter Snippets to Templates…</source>
        <translation>Añadir fragmentos iniciales a las plantillas…</translation>
    </message>
    <message>
        <source>Figures &amp; Tables…</source>
        <translation>Figuras y tablas…</translation>
    </message>
    <message>
        <source>Name Index…</source>
        <translation>Índice de nombres…</translation>
    </message>
    <message>
        <source>Tag Index…</source>
        <translation>Índice de etiquetas…</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>25 Minutes</source>
        <translation>25 minutos</translation>
    </message>
    <message>
        <source>45 Minutes</source>
        <translation>45 minutos</translation>
    </message>
    <message>
        <source>End Sprint</source>
        <translation>Terminar sprint</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Resaltado sintáctico</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Activar resaltado sintáctico</translation>
    </message>
    <message>
        <source>Nouns</source>
        <translation>Sustantivos</translation>
    </message>
    <message>
        <source>Verbs</source>
        <translation>Verbos</translation>
    </message>
    <message>
        <source>Adjectives</source>
        <translation>Adjetivos</translation>
    </message>
    <message>
        <source>Adverbs</source>
        <translation>Adverbios</translation>
    </message>
    <message>
        <source>Conjunctions</source>
        <translation>Conjunciones</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Revisión de estilo</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Activar revisión de estilo</translation>
    </message>
    <message>
        <source>Paused while a revision pass is on</source>
        <translation>En pausa mientras hay una pasada de revisión</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Muletillas</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Clichés</translation>
    </message>
    <message>
        <source>Redundancies</source>
        <translation>Redundancias</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Edit the Custom word list in Preferences ▸ Editor.</source>
        <translation>Edite la lista de palabras personalizada en Preferencias ▸ Editor.</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Referencia desde DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Referencia desde Zotero…</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Suggesting mode (Editing when off): snapshot the document, edit freely, then choose Show My Edits to mark everything you changed as reviewable suggestions.</source>
        <translation>Modo de sugerencias (Edición cuando está desactivado): toma una instantánea del documento, edita libremente y luego elige «Mostrar mis ediciones como sugerencias» para marcar todo lo que cambiaste como sugerencias para revisar.</translation>
    </message>
    <message>
        <source>Show My Edits as Suggestions</source>
        <translation>Mostrar mis ediciones como sugerencias</translation>
    </message>
    <message>
        <source>Compare the document with the snapshot taken when Suggesting was turned on, and mark the difference as suggestions to review.</source>
        <translation>Comparar el documento con la instantánea tomada al activar las sugerencias y marcar la diferencia como sugerencias para revisar.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Todas las marcas</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Marcas simples</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Sin marcas</translation>
    </message>
    <message>
        <source>Clean Up Tracked-Change Markup</source>
        <translation>Limpiar marcas de control de cambios</translation>
    </message>
    <message>
        <source>Accept every suggestion and strip any leftover markup — repairs a document whose CriticMarkup got corrupted.</source>
        <translation>Aceptar todas las sugerencias y quitar las marcas sobrantes: repara un documento cuyo CriticMarkup se ha dañado.</translation>
    </message>
    <message>
        <source>Revision Mode</source>
        <translation>Modo de revisión</translation>
    </message>
    <message>
        <source>Pass 1 — Red</source>
        <translation>Pasada 1 — Rojo</translation>
    </message>
    <message>
        <source>Pass 2 — Blue</source>
        <translation>Pasada 2 — Azul</translation>
    </message>
    <message>
        <source>Pass 3 — Green</source>
        <translation>Pasada 3 — Verde</translation>
    </message>
    <message>
        <source>Pass 4 — Orange</source>
        <translation>Pasada 4 — Naranja</translation>
    </message>
    <message>
        <source>Pass 5 — Purple</source>
        <translation>Pasada 5 — Morado</translation>
    </message>
    <message>
        <source>Remove Marks from This Document</source>
        <translation>Quitar las marcas de este documento</translation>
    </message>
    <message>
        <source>Remove All Revision Marks</source>
        <translation>Quitar todas las marcas de revisión</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Pause Reading</source>
        <translation>Pausar la lectura</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Review Changes Bar</source>
        <translation>Barra de revisión de cambios</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>Cambio siguiente</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>Cambio anterior</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Aceptar cambio</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Rechazar cambio</translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Add Comment…</source>
        <translation>Añadir comentario…</translation>
    </message>
    <message>
        <source>Suggest Edit…</source>
        <translation>Sugerir edición…</translation>
    </message>
    <message>
        <source>Import Review from PDF…</source>
        <translation>Importar revisión desde PDF…</translation>
    </message>
    <message>
        <source>Build Response to Reviewers</source>
        <translation>Crear respuesta a los revisores</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Reescribir selección…</translation>
    </message>
    <message>
        <source>Ask, Summarize, Review…</source>
        <translation>Preguntar, resumir, revisar…</translation>
    </message>
    <message>
        <source>Chat with AI…</source>
        <translation>Chatear con la IA…</translation>
    </message>
    <message>
        <source>AI Provider</source>
        <translation>Proveedor de IA</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Check Manuscript…</source>
        <translation>Revisar manuscrito…</translation>
    </message>
    <message>
        <source>Check Bibliography Health</source>
        <translation>Revisar estado de la bibliografía</translation>
    </message>
    <message>
        <source>Project Health…</source>
        <translation>Estado del proyecto…</translation>
    </message>
    <message>
        <source>Compare Manuscript…</source>
        <translation>Comparar manuscrito…</translation>
    </message>
    <message>
        <source>Compile Project…</source>
        <translation>Compilar proyecto…</translation>
    </message>
    <message>
        <source>Export Selected Document…</source>
        <translation>Exportar documento seleccionado…</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>Exportar de nuevo</translation>
    </message>
    <message>
        <source>Compile on Velto Cloud…</source>
        <translation>Compilar en Velto Cloud…</translation>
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
        <translation>Código fuente Typst (.typ)</translation>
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
        <translation>Configurar herramientas externas…</translation>
    </message>
    <message>
        <source>Compile &amp; Preview Log…</source>
        <translation>Registro de compilación y vista previa…</translation>
    </message>
    <message>
        <source>Every pandoc run (preview and compile) with its command line and output — for diagnosing tool issues.</source>
        <translation>Cada ejecución de pandoc (vista previa y compilación) con su línea de órdenes y su salida, para diagnosticar problemas de herramientas.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Velto Writer Help</source>
        <translation>Ayuda de Velto Writer</translation>
    </message>
    <message>
        <source>Tutorial: Your First Manuscript</source>
        <translation>Tutorial: tu primer manuscrito</translation>
    </message>
    <message>
        <source>Explore the Example Project</source>
        <translation>Explorar el proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Velto Writer Website</source>
        <translation>Sitio web de Velto Writer</translation>
    </message>
    <message>
        <source>Velto Writer Support</source>
        <translation>Soporte de Velto Writer</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Compile Tools &amp; Licenses…</source>
        <translation>Herramientas de compilación y licencias…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>About Velto Writer</source>
        <translation>Acerca de Velto Writer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>No Recent Projects</source>
        <translation>No hay proyectos recientes</translation>
    </message>
</context>
<context>
    <name>CompositionPaper</name>
    <message>
        <source>System</source>
        <translation type="unfinished">Sistema</translation>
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
        <translation type="unfinished">Lienzo</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation type="unfinished">Tablero de corcho</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation type="unfinished">Sin estado</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation type="unfinished">Sin etiqueta</translation>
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
        <translation>¿Vaciar la papelera?</translation>
    </message>
    <message>
        <source>Delete %1 permanently?</source>
        <translation>¿Eliminar %1 definitivamente?</translation>
    </message>
    <message>
        <source>Delete %1 items permanently?</source>
        <translation>¿Eliminar %1 elementos definitivamente?</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>They&apos;re removed from the project and can&apos;t be put back with Undo. Their files go to the system Trash.</source>
        <translation>Se quitan del proyecto y no se pueden recuperar con Deshacer. Sus archivos van a la papelera del sistema.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vaciar papelera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Monoespaciada del sistema (predeterminada)</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Usadas recientemente</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Otra…</translation>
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
        <translation type="unfinished">Superíndice</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation type="unfinished">Subíndice</translation>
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
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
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
        <translation type="unfinished">Nombre</translation>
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
        <translation type="unfinished">Documento</translation>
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
        <translation>¿Qué debe cambiar?</translation>
    </message>
    <message>
        <source>Bibliography — %1 reference%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Cambiar nombre de la colección</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rename File on Disk</source>
        <translation>Cambiar nombre del archivo en el disco</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>The binder title stays as it is. Markdown links and board references update automatically. Spaces and characters that break LaTeX or links become underscores.</source>
        <translation>El título del archivador no cambia. Los enlaces Markdown y las referencias de los tableros se actualizan solos. Los espacios y los caracteres que rompen LaTeX o los enlaces pasan a ser guiones bajos.</translation>
    </message>
    <message>
        <source>(%1 items)</source>
        <translation>(%1 elementos)</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Nuevo documento a partir de plantilla</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Nuevo documento Typst</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Nuevo documento hijo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Python Script</source>
        <translation>Nuevo script de Python</translation>
    </message>
    <message>
        <source>New R Script</source>
        <translation>Nuevo script de R</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Encabezado sin numerar</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Encabezado fuera del índice</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Tipo de sección</translation>
    </message>
    <message>
        <source>Section (default)</source>
        <translation>Sección (predeterminado)</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Put %1 Back</source>
        <translation>Devolver %1</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>Delete %1 Permanently</source>
        <translation>Eliminar %1 definitivamente</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Nivel superior</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vaciar papelera</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Nuevo archivo de bibliografía</translation>
    </message>
    <message>
        <source>Show New Files in Binder</source>
        <translation>Mostrar archivos nuevos en el archivador</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Open in Reading Pane</source>
        <translation>Abrir en el panel de lectura</translation>
    </message>
    <message>
        <source>Open in Split Editor</source>
        <translation>Abrir en el editor dividido</translation>
    </message>
    <message>
        <source>Open in Third Pane</source>
        <translation>Abrir en el tercer panel</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Abrir en la ventana de referencia rápida</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Extraer texto (OCR)</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Incluir en la compilación</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Excluir de la compilación</translation>
    </message>
    <message>
        <source>Convert to Typst Document</source>
        <translation>Convertir en documento Typst</translation>
    </message>
    <message>
        <source>Convert to Markdown Document</source>
        <translation>Convertir en documento Markdown</translation>
    </message>
    <message>
        <source>Convert to Folder</source>
        <translation>Convertir en carpeta</translation>
    </message>
    <message>
        <source>Convert to Document</source>
        <translation>Convertir en documento</translation>
    </message>
    <message>
        <source>Remove from Project Bookmarks</source>
        <translation>Quitar de los marcadores del proyecto</translation>
    </message>
    <message>
        <source>Add to Project Bookmarks</source>
        <translation>Añadir a los marcadores del proyecto</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Copiar enlace Markdown</translation>
    </message>
    <message>
        <source>Copy %1 Markdown Links</source>
        <translation>Copiar %1 enlaces Markdown</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Rename File on Disk…</source>
        <translation>Cambiar nombre del archivo en el disco…</translation>
    </message>
    <message>
        <source>Name by Citation Key…</source>
        <translation>Nombrar según la clave de cita…</translation>
    </message>
    <message>
        <source>Convert to PNG (for PDF compile)</source>
        <translation>Convertir a PNG (para compilar en PDF)</translation>
    </message>
    <message>
        <source>New Document Inside</source>
        <translation>Nuevo documento dentro</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Nueva carpeta dentro</translation>
    </message>
    <message>
        <source>New Sibling Document</source>
        <translation>Nuevo documento al mismo nivel</translation>
    </message>
    <message>
        <source>Import Research Files…</source>
        <translation>Importar archivos de investigación…</translation>
    </message>
    <message>
        <source>Set as Draft Folder</source>
        <translation>Establecer como carpeta del borrador</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Indent →</source>
        <translation>Aumentar sangría →</translation>
    </message>
    <message>
        <source>← Outdent</source>
        <translation>← Reducir sangría</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Move %1 To</source>
        <translation>Mover %1 a</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 a la papelera</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Comentarios: %1</translation>
    </message>
    <message>
        <source>Suggested edits: %1</source>
        <translation>Ediciones sugeridas: %1</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Excluido de la compilación</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notas: nunca se compilan</translation>
    </message>
    <message>
        <source>In the cloud — not downloaded to this computer yet. It downloads when you open it.</source>
        <translation>En la nube: aún no se ha descargado a este equipo. Se descarga al abrirlo.</translation>
    </message>
    <message>
        <source>Changed since the last export</source>
        <translation>Modificado desde la última exportación</translation>
    </message>
    <message>
        <source>Move Here</source>
        <translation>Mover aquí</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Dotted Grid</source>
        <translation>Cuadrícula de puntos</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Corcho</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papel (cálido)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Pizarra (oscuro)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Liso</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Color personalizado…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Imagen…</translation>
    </message>
    <message>
        <source>Crop Image…</source>
        <translation>Recortar imagen…</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Restablecer recorte</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Editar nota…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Añadir nota…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Go to Linked Research File</source>
        <translation>Ir al archivo de investigación vinculado</translation>
    </message>
    <message>
        <source>Remove from Research Folder (Board Only)</source>
        <translation>Quitar de la carpeta de investigación (solo tablero)</translation>
    </message>
    <message>
        <source>Add to Research Folder</source>
        <translation>Añadir a la carpeta de investigación</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Convert to Card</source>
        <translation>Convertir en ficha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Delete Objects from Board</source>
        <translation>Eliminar objetos del tablero</translation>
    </message>
    <message>
        <source>Delete from Board</source>
        <translation>Eliminar del tablero</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Sin estado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set as Document Title</source>
        <translation>Establecer como título del documento</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>Dividir en la selección</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Dividir con la selección como título</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Reescribir selección…</translation>
    </message>
    <message>
        <source>Print Editor Text</source>
        <translation>Imprimir texto del editor</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Aceptar cambio</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Rechazar cambio</translation>
    </message>
    <message>
        <source>Accept All Changes</source>
        <translation>Aceptar todos los cambios</translation>
    </message>
    <message>
        <source>Reject All Changes</source>
        <translation>Rechazar todos los cambios</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Todas las marcas</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Marcas simples</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Sin marcas</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>No Guesses Found</source>
        <translation>No se encontraron sugerencias</translation>
    </message>
    <message>
        <source>Ignore Spelling</source>
        <translation>Ignorar ortografía</translation>
    </message>
    <message>
        <source>Learn Spelling</source>
        <translation>Aprender ortografía</translation>
    </message>
    <message>
        <source>unreferenced</source>
        <translation>sin referencias</translation>
    </message>
    <message>
        <source>No Target</source>
        <translation>Sin objetivo</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>Select in Binder</source>
        <translation>Seleccionar en el archivador</translation>
    </message>
    <message>
        <source>Edit Synopsis</source>
        <translation>Editar sinopsis</translation>
    </message>
    <message>
        <source>Writing Target</source>
        <translation>Objetivo de escritura</translation>
    </message>
    <message>
        <source>Total words in this folder</source>
        <translation>Total de palabras en esta carpeta</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Recuento de palabras</translation>
    </message>
    <message>
        <source>%1% of %2-word goal</source>
        <translation>%1 % del objetivo de %2 palabras</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: %1</source>
        <translation>No se pudo copiar el archivo: %1</translation>
    </message>
    <message>
        <source>A file is already back at that place — nothing was replaced.</source>
        <translation>Ya hay un archivo en ese lugar: no se reemplazó nada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: the chosen file is not a regular file.</source>
        <translation>No se pudo copiar el archivo: el archivo elegido no es un archivo normal.</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 restaurado</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Muy grande</translation>
    </message>
    <message>
        <source>Add a prompt…</source>
        <translation>Añadir una instrucción…</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Open “%1”?</source>
        <translation>¿Abrir «%1»?</translation>
    </message>
    <message>
        <source>The folder %1 opens in the file manager.</source>
        <translation>La carpeta %1 se abre en el gestor de archivos.</translation>
    </message>
    <message>
        <source>The file %1 opens in the application your desktop uses for it.</source>
        <translation>El archivo %1 se abre con la aplicación que tu escritorio usa para él.</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Importar plantilla</translation>
    </message>
    <message>
        <source>Velto templates (*.veltotemplate)</source>
        <translation>Plantillas de Velto (*.veltotemplate)</translation>
    </message>
    <message>
        <source>“%1” runs Lua filters that are not part of Velto Writer:</source>
        <translation>«%1» ejecuta filtros Lua que no forman parte de Velto Writer:</translation>
    </message>
    <message>
        <source>Pandoc runs these files as programs each time a project made from the template is compiled. Import it only if you trust where it came from.</source>
        <translation>Pandoc ejecuta estos archivos como programas cada vez que se compila un proyecto creado con la plantilla. Impórtala solo si confías en su procedencia.</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Importar de todos modos</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Clichés</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Tools &amp; Storage</source>
        <translation>Herramientas y almacenamiento</translation>
    </message>
</context>
<context>
    <name>SyncStatusPresentation</name>
    <message>
        <source>Edits save automatically and sync to your other devices — click to sync now</source>
        <translation>Las ediciones se guardan automáticamente y se sincronizan con tus otros dispositivos: haz clic para sincronizar ahora</translation>
    </message>
    <message>
        <source>Edits save automatically — click to save now</source>
        <translation>Las ediciones se guardan automáticamente: haz clic para guardar ahora</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Last synced </source>
        <translation>Última sincronización a las </translation>
    </message>
    <message>
        <source>Last saved </source>
        <translation>Último guardado a las </translation>
    </message>
    <message>
        <source> — click to sync now</source>
        <translation>: haz clic para sincronizar ahora</translation>
    </message>
    <message>
        <source> — click to save now</source>
        <translation>: haz clic para guardar ahora</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Changes Not Sent</source>
        <translation>Cambios no enviados</translation>
    </message>
    <message>
        <source>Sync Stopped</source>
        <translation>Sincronización detenida</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Reintentando…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Velto Cloud didn’t take the last changes</source>
        <translation>Velto Cloud no aceptó los últimos cambios</translation>
    </message>
    <message>
        <source>Velto Cloud can’t be reached</source>
        <translation>No se puede acceder a Velto Cloud</translation>
    </message>
    <message>
        <source> — your edits are kept on this computer and sync when it is back.</source>
        <translation>: tus ediciones se conservan en este equipo y se sincronizan cuando vuelva.</translation>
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
        <translation type="unfinished">Predeterminado</translation>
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
        <translation>Markdown puro</translation>
    </message>
    <message>
        <source>In Between</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Word-Like</source>
        <translation>Como Word</translation>
    </message>
    <message>
        <source>For writers at home in plain text: all Markdown syntax visible, line numbers and file extensions shown, nothing rendered in place, straight quotes, every tracked change in full.</source>
        <translation>Para quien se siente en casa con el texto plano: toda la sintaxis Markdown visible, números de línea y extensiones de archivo a la vista, nada renderizado en el sitio, comillas rectas y cada cambio controlado completo.</translation>
    </message>
    <message>
        <source>Clean text with the format bar; the paragraph you&apos;re editing shows its Markdown. Math and citations render, quotes and dashes are curled, tracked changes show in Simple Markup.</source>
        <translation>Texto limpio con la barra de formato; el párrafo que editas muestra su Markdown. Fórmulas y citas renderizadas, comillas y guiones tipográficos, cambios controlados con marcas simples.</translation>
    </message>
    <message>
        <source>Closest to Word: formatting shown, Markdown syntax never, with the format bar, math, citations and tables rendered, spelling autocorrected, tracked changes in Simple Markup.</source>
        <translation>Lo más parecido a Word: formato visible, sintaxis Markdown nunca, con la barra de formato, fórmulas, citas y tablas renderizadas, ortografía corregida automáticamente y cambios controlados con marcas simples.</translation>
    </message>
    <message>
        <source>Your own mix of editor settings. Choose a style to set them all to one of the presets; you can still change any switch afterwards.</source>
        <translation>Tu propia combinación de ajustes del editor. Elige un estilo para ponerlos todos como uno de los preajustes; después puedes cambiar cualquier opción.</translation>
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
        <translation type="unfinished">Añadir enlace</translation>
    </message>
    <message>
        <source>The address opens in your browser on double-click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>velto::AdvancedTab</name>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Elegir…</translation>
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
        <translation type="unfinished">Archivos de valores predeterminados (*.yaml *.yml *.json);;Todos los archivos (*)</translation>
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
        <translation type="unfinished">Reescribir selección…</translation>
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
        <translation type="unfinished">Cancelar</translation>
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
        <translation>Adónde envía el texto el asistente: un modelo local se queda en este equipo; uno remoto se indica.</translation>
    </message>
</context>
<context>
    <name>velto::AssistantSettingsPane</name>
    <message>
        <source>Enable writing assistant</source>
        <translation>Activar el asistente de escritura</translation>
    </message>
    <message>
        <source>Assistant:</source>
        <translation>Asistente:</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar la conexión</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>Propose edits as tracked suggestions</source>
        <translation>Proponer las ediciones como sugerencias controladas</translation>
    </message>
    <message>
        <source>Rewrites:</source>
        <translation>Reescrituras:</translation>
    </message>
    <message>
        <source>Rewrite prompts:</source>
        <translation>Instrucciones de reescritura:</translation>
    </message>
    <message>
        <source>How it works:</source>
        <translation>Cómo funciona:</translation>
    </message>
    <message>
        <source>Claude command:</source>
        <translation>Orden de Claude:</translation>
    </message>
    <message>
        <source>Codex command:</source>
        <translation>Orden de Codex:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL del servidor:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>Clave de API:</translation>
    </message>
    <message>
        <source>API URL:</source>
        <translation>URL de la API:</translation>
    </message>
    <message>
        <source>API key:</source>
        <translation>Clave de API:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>List the models the server offers</source>
        <translation>Listar los modelos que ofrece el servidor</translation>
    </message>
    <message>
        <source>No models found</source>
        <translation>No se encontraron modelos</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>velto::AttachmentMenuView</name>
    <message>
        <source>Photos and videos (%1)</source>
        <translation>Fotos y vídeos (%1)</translation>
    </message>
    <message>
        <source>Choose Photo or Video</source>
        <translation>Elegir foto o vídeo</translation>
    </message>
    <message>
        <source>Choose Photo or Video…</source>
        <translation>Elegir foto o vídeo…</translation>
    </message>
    <message>
        <source>Add Link…</source>
        <translation>Añadir enlace…</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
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
        <translation>Nuevo documento (Ctrl+N): haz clic en la flecha para documentos hijos, carpetas y plantillas</translation>
    </message>
    <message>
        <source>Import research files (figures, PDFs, data…)</source>
        <translation>Importar archivos de investigación (figuras, PDF, datos…)</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Show the corkboard beside the editor</source>
        <translation>Mostrar el tablero de corcho junto al editor</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Nuevo archivo de bibliografía</translation>
    </message>
    <message>
        <source>Open Bibliography Folder</source>
        <translation>Abrir carpeta de bibliografía</translation>
    </message>
    <message>
        <source>Refresh Reference List</source>
        <translation>Actualizar lista de referencias</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Referencia desde DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Referencia desde Zotero…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files…</source>
        <translation>Añadir archivos de bibliografía externos…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files</source>
        <translation>Añadir archivos de bibliografía externos</translation>
    </message>
    <message>
        <source>Bibliographies (*.bib *.json)</source>
        <translation>Bibliografías (*.bib *.json)</translation>
    </message>
    <message>
        <source>Attached external files</source>
        <translation>Archivos externos adjuntos</translation>
    </message>
    <message>
        <source>Detach </source>
        <translation>Separar </translation>
    </message>
    <message>
        <source>Detach All External Files</source>
        <translation>Separar todos los archivos externos</translation>
    </message>
    <message>
        <source>Read bibliography files from outside this project?</source>
        <translation>¿Leer archivos de bibliografía de fuera de este proyecto?</translation>
    </message>
    <message>
        <source>The project lists files that were not chosen on this computer:

%1

Read them only if you trust where the project came from.</source>
        <translation>El proyecto enumera archivos que no se eligieron en este equipo:

%1

Léelos solo si confías en la procedencia del proyecto.</translation>
    </message>
    <message>
        <source>Read Files</source>
        <translation>Leer archivos</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Collapse all (Ctrl+Alt+←)</source>
        <translation>Contraer todo (Ctrl+Alt+←)</translation>
    </message>
    <message>
        <source>Expand all draft sections (Ctrl+Alt+→) — special folders stay closed</source>
        <translation>Expandir todas las secciones del borrador (Ctrl+Alt+→): las carpetas especiales siguen cerradas</translation>
    </message>
    <message>
        <source>Research is already up to date — every file on disk is listed in the binder.</source>
        <translation>La investigación ya está al día: cada archivo del disco figura en el archivador.</translation>
    </message>
    <message>
        <source>No saved searches</source>
        <translation>No hay búsquedas guardadas</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Guardar búsqueda actual</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
        <translation type="unfinished">Tablero de corcho</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished">Esquema</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation type="unfinished">Tamaño de las fichas</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation type="unfinished">Tamaño de las fichas (doble clic para restablecer)</translation>
    </message>
</context>
<context>
    <name>velto::BookmarksSheet</name>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Click to preview below · double-click to open</source>
        <translation>Haz clic para ver una vista previa abajo · doble clic para abrir</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Quitar marcador</translation>
    </message>
    <message>
        <source>No bookmarks yet — bookmark the open document above, or add a URL.</source>
        <translation>Aún no hay marcadores: marca arriba el documento abierto o añade una URL.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Remove “%1”</source>
        <translation>Quitar «%1»</translation>
    </message>
    <message>
        <source>Bookmark “%1”</source>
        <translation>Añadir «%1» a marcadores</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Quitar marcador</translation>
    </message>
</context>
<context>
    <name>velto::BottomBar</name>
    <message>
        <source>Install pandoc with: sudo apt install pandoc</source>
        <translation>Instala pandoc con: sudo apt install pandoc</translation>
    </message>
    <message>
        <source>Install a LaTeX engine with: sudo apt install texlive-xetex texlive-fonts-recommended lmodern — or choose a Typst card once Typst is installed</source>
        <translation>Instala un motor LaTeX con: sudo apt install texlive-xetex texlive-fonts-recommended lmodern, o elige una tarjeta Typst cuando Typst esté instalado</translation>
    </message>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Configurar herramientas externas…</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Named sets of compile settings — journal, proposal, reading draft</source>
        <translation>Conjuntos con nombre de ajustes de compilación: revista, propuesta, borrador de lectura</translation>
    </message>
    <message>
        <source>No PDF engine (LaTeX or Typst) found</source>
        <translation>No se encontró ningún motor PDF (LaTeX o Typst)</translation>
    </message>
    <message>
        <source>pandoc not found</source>
        <translation>No se encontró pandoc</translation>
    </message>
    <message>
        <source>Install it (Set Up External Tools… shows how), or choose pandoc under Options ▸ Output ▸ Renderer.</source>
        <translation>Instálalo («Configurar herramientas externas…» explica cómo) o elige pandoc en Opciones ▸ Salida ▸ Renderizador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>%1 not installed: nothing compiles</source>
        <translation>%1 no está instalado: no se compila nada</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>In This Project</source>
        <translation>En este proyecto</translation>
    </message>
    <message>
        <source>Delete from Project</source>
        <translation>Eliminar del proyecto</translation>
    </message>
    <message>
        <source>No saved profiles</source>
        <translation>No hay perfiles guardados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save Current Settings as…</source>
        <translation>Guardar ajustes actuales como…</translation>
    </message>
    <message>
        <source>Save to Project as…</source>
        <translation>Guardar en el proyecto como…</translation>
    </message>
    <message>
        <source>Show Hidden Card</source>
        <translation>Mostrar tarjeta oculta</translation>
    </message>
</context>
<context>
    <name>velto::CanvasPane</name>
    <message>
        <source>Dotted Grid</source>
        <translation>Cuadrícula de puntos</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Corcho</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papel (cálido)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Pizarra (oscuro)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Liso</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Color personalizado…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Imagen…</translation>
    </message>
    <message>
        <source>Cork is the classic board; Paper is a warm cream, Slate a cool dark. Custom is any colour, Image is your own picture (scaled to fill). Also in the board&apos;s palette menu.</source>
        <translation>Corcho es el tablero clásico; Papel es un crema cálido y Pizarra un oscuro frío. Personalizado es cualquier color, e Imagen, tu propia imagen (escalada para llenar). También en el menú de paleta del tablero.</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Canvas:</source>
        <translation>Lienzo:</translation>
    </message>
    <message>
        <source>Show the dotted grid</source>
        <translation>Mostrar la cuadrícula de puntos</translation>
    </message>
    <message>
        <source>The dots are a visual guide only — objects are never snapped to them.</source>
        <translation>Los puntos son solo una guía visual: los objetos nunca se ajustan a ellos.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Also the slider at the bottom-right of the board</source>
        <translation>También el control deslizante de abajo a la derecha del tablero</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>New sticky notes:</source>
        <translation>Notas adhesivas nuevas:</translation>
    </message>
    <message>
        <source>New connectors:</source>
        <translation>Conectores nuevos:</translation>
    </message>
    <message>
        <source>Draw an arrowhead</source>
        <translation>Dibujar una punta de flecha</translation>
    </message>
    <message>
        <source>Off gives plain lines — the usual choice for a mind map, where the link matters more than its direction. Arrange as Mind Map always uses plain lines.</source>
        <translation>Desactivado da líneas simples: lo habitual en un mapa mental, donde importa más el vínculo que su dirección. «Organizar como mapa mental» siempre usa líneas simples.</translation>
    </message>
    <message>
        <source>Cross-references (@fig, @sec, @tbl…)</source>
        <translation>Referencias cruzadas (@fig, @sec, @tbl…)</translation>
    </message>
    <message>
        <source>Document &amp; research links ([[wikilinks]], markdown links)</source>
        <translation>Enlaces de documentos e investigación ([[enlaces wiki]], enlaces Markdown)</translation>
    </message>
    <message>
        <source>Index research notes&apos; figures and labels</source>
        <translation>Indexar las figuras y etiquetas de las notas de investigación</translation>
    </message>
    <message>
        <source>Which links the reference map draws connectors from. Research notes let a @fig: defined outside the draft still connect; binary images and PDFs are never read.</source>
        <translation>De qué enlaces traza conectores el mapa de referencias. Con las notas de investigación, un @fig: definido fuera del borrador también se conecta; las imágenes binarias y los PDF nunca se leen.</translation>
    </message>
    <message>
        <source>Map the manuscript:</source>
        <translation>Mapear el manuscrito:</translation>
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
        <translation type="unfinished">Elegir imagen…</translation>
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
        <translation type="unfinished">Quitar</translation>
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
        <translation type="unfinished">Nueva tarjeta</translation>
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
        <translation>Mostrar contenido</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Abrir en la ventana de referencia rápida</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Excluir de la compilación</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Incluir en la compilación</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Nuevo documento a partir de plantilla</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Nuevo documento hijo</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Nueva carpeta dentro</translation>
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
        <translation type="unfinished">Duplicar</translation>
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
        <translation type="unfinished">Cancelar</translation>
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
        <translation type="unfinished">Copiar</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished">Cambiar nombre</translation>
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
        <translation type="unfinished">Cancelar</translation>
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
        <translation type="unfinished">Listo</translation>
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
        <translation type="unfinished">Devolver</translation>
    </message>
    <message>
        <source>Return it to the project and the binder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished">Mostrar</translation>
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
        <translation type="unfinished">Colecciones</translation>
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
        <translation type="unfinished">Usadas recientemente</translation>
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
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Compile “%1”</source>
        <translation>Compilar «%1»</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nueva tarjeta</translation>
    </message>
    <message>
        <source>Save the sheet&apos;s current settings as a card of your own</source>
        <translation>Guardar los ajustes actuales como tarjeta propia</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Save Compile Profile</source>
        <translation>Guardar perfil de compilación</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now — with the project, so it travels to every computer and co-author.

Name</source>
        <translation>Guarda el formato, el renderizador, la plantilla, el estilo de citas y las opciones tal como están, con el proyecto, para que viaje a cada equipo y a cada coautor.

Nombre</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now.

Name</source>
        <translation>Guarda el formato, el renderizador, la plantilla, el estilo de citas y las opciones tal como están.

Nombre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Set Up External Tools</source>
        <translation>Configurar herramientas externas</translation>
    </message>
    <message>
        <source>Velto Writer compiles with pandoc, and makes PDFs with a LaTeX engine or Typst. On Debian and Ubuntu, install them in a terminal:</source>
        <translation>Velto Writer compila con pandoc y genera los PDF con un motor LaTeX o con Typst. En Debian y Ubuntu, instálalos en un terminal:</translation>
    </message>
    <message>
        <source>Close this message once they are installed: the compile window looks for them again.</source>
        <translation>Cierra este mensaje cuando estén instalados: la ventana de compilación los buscará de nuevo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>velto::CompilePane</name>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Configurar herramientas externas…</translation>
    </message>
    <message>
        <source>The guided panel: detects every tool, shows install commands, and explains where each was found</source>
        <translation>El panel guiado: detecta cada herramienta, muestra las órdenes de instalación y explica dónde se encontró cada una</translation>
    </message>
    <message>
        <source>Offer the Typst renderer</source>
        <translation>Ofrecer el renderizador Typst</translation>
    </message>
    <message>
        <source>Offer the Quarto renderer</source>
        <translation>Ofrecer el renderizador Quarto</translation>
    </message>
    <message>
        <source>Prefer the bundled tools</source>
        <translation>Preferir las herramientas incluidas</translation>
    </message>
    <message>
        <source>Use the tools included with Velto Writer even when copies are installed elsewhere on this computer. A custom path still wins.</source>
        <translation>Usar las herramientas incluidas con Velto Writer aunque haya copias instaladas en otro lugar de este equipo. Una ruta personalizada sigue teniendo prioridad.</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Herramientas:</translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation>Detectadas:</translation>
    </message>
    <message>
        <source>Engine for the pandoc renderer&apos;s PDF output; the Typst renderer always uses typst</source>
        <translation>Motor para la salida PDF del renderizador pandoc; el renderizador Typst siempre usa typst</translation>
    </message>
    <message>
        <source>PDF engine:</source>
        <translation>Motor PDF:</translation>
    </message>
    <message>
        <source>Default CSL style:</source>
        <translation>Estilo CSL predeterminado:</translation>
    </message>
    <message>
        <source>pandoc default (Chicago)</source>
        <translation>Predeterminado de pandoc (Chicago)</translation>
    </message>
    <message>
        <source>Citation style for previews and compiles (projects can override it). Download styles from the Zotero style repository (.csl files).</source>
        <translation>Estilo de citas para vistas previas y compilaciones (los proyectos pueden cambiarlo). Descarga estilos del repositorio de estilos de Zotero (archivos .csl).</translation>
    </message>
    <message>
        <source>Quarto Python:</source>
        <translation>Python de Quarto:</translation>
    </message>
    <message>
        <source>auto-detected</source>
        <translation>detectado automáticamente</translation>
    </message>
    <message>
        <source>Python for Quarto&apos;s Jupyter engine (a conda/venv interpreter with jupyter + matplotlib). Leave blank to auto-detect.</source>
        <translation>Python para el motor Jupyter de Quarto (un intérprete conda/venv con jupyter + matplotlib). Déjalo vacío para detectarlo automáticamente.</translation>
    </message>
    <message>
        <source>PNG (300 dpi)</source>
        <translation>PNG (300 ppp)</translation>
    </message>
    <message>
        <source>SVG (vector)</source>
        <translation>SVG (vectorial)</translation>
    </message>
    <message>
        <source>Format for figures the Run command produces from research scripts — comes with running research scripts</source>
        <translation>Formato de las figuras que la orden Ejecutar genera a partir de scripts de investigación; se aplica al ejecutar scripts de investigación</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Figuras:</translation>
    </message>
    <message>
        <source>Snapshot the manuscript on compile</source>
        <translation>Tomar una instantánea del manuscrito al compilar</translation>
    </message>
    <message>
        <source>Every compiled file gets a snapshot of the text that produced it, labelled with the format and date — so Compare Manuscript can answer “what changed since we submitted?” months later. An unchanged manuscript is skipped, so compiling twice to fix a citation style doesn’t leave two.</source>
        <translation>Cada archivo compilado recibe una instantánea del texto que lo produjo, etiquetada con el formato y la fecha, para que Comparar manuscrito pueda responder meses después «¿qué cambió desde que lo enviamos?». Un manuscrito sin cambios se omite, así que compilar dos veces para corregir un estilo de citas no deja dos.</translation>
    </message>
    <message>
        <source>Log preview &amp; compile inputs</source>
        <translation>Registrar las entradas de vista previa y compilación</translation>
    </message>
    <message>
        <source>Writes the exact markdown piped to pandoc — and the full command line — for every HTML preview, PDF preview, and compile, so you can see precisely what each tool received. Off by default; kept as one “latest” pair per tool in the folder below, readable by you alone.</source>
        <translation>Escribe el Markdown exacto que se pasa a pandoc (y la línea de órdenes completa) en cada vista previa HTML, vista previa PDF y compilación, para que veas exactamente qué recibió cada herramienta. Desactivado por defecto; se guarda como un par «más reciente» por herramienta en la carpeta de abajo, legible solo por ti.</translation>
    </message>
    <message>
        <source>Show Logs in File Manager</source>
        <translation>Mostrar los registros en el gestor de archivos</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>velto::CompileSettingsTab</name>
    <message>
        <source>Compile Command (pandoc)</source>
        <translation>Orden de compilación (pandoc)</translation>
    </message>
    <message>
        <source>Drive compile and preview with pandoc Defaults files — their `filters:` list sets filter and citeproc ORDER, and they can carry any pandoc option. A file inside the project travels and syncs; an absolute path can be a shared file reused across projects.</source>
        <translation>Controlar la compilación y la vista previa con archivos de valores predeterminados de pandoc: su lista `filters:` fija el ORDEN de los filtros y de citeproc, y pueden llevar cualquier opción de pandoc. Un archivo dentro del proyecto viaja y se sincroniza; una ruta absoluta puede ser un archivo compartido entre proyectos.</translation>
    </message>
    <message>
        <source>Lua filters</source>
        <translation>Filtros Lua</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Run on every compile and preview of this project, in this order, after pandoc-crossref and before citeproc. Built-in filters ship with Velto Writer and work on every device; a filter kept as a document in Templates ▸ Lua Filters syncs with the project and can be edited; a file elsewhere on this computer stays on this computer. Filters in Templates never appear in New From Template.</source>
        <translation>Se ejecutan en cada compilación y vista previa de este proyecto, en este orden, después de pandoc-crossref y antes de citeproc. Los filtros integrados vienen con Velto Writer y funcionan en cualquier dispositivo; un filtro guardado como documento en Plantillas ▸ Filtros Lua se sincroniza con el proyecto y se puede editar; un archivo en otro lugar de este equipo se queda en este equipo. Los filtros de Plantillas nunca aparecen en Nuevo a partir de plantilla.</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Carpeta de datos:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose a pandoc data folder — the one holding defaults/, templates/ and filters/.</source>
        <translation>Elige una carpeta de datos de pandoc: la que contiene defaults/, templates/ y filters/.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Passed to pandoc as --data-dir, before any defaults file: templates, filters, CSL styles and the defaults a compile card names (e.g. “pdf”) are found here, as in ~/.local/share/pandoc. A folder inside the project syncs with it; one elsewhere stays on this computer.</source>
        <translation>Se pasa a pandoc como --data-dir, antes de cualquier archivo de valores predeterminados: aquí se buscan las plantillas, los filtros, los estilos CSL y los valores que nombra una tarjeta de compilación (p. ej., «pdf»), como en ~/.local/share/pandoc. Una carpeta dentro del proyecto se sincroniza con él; una en otro lugar se queda en este equipo.</translation>
    </message>
    <message>
        <source>The compile defaults apply to every compile card; a card can name its own instead (Compile ▸ Options ▸ Advanced), and add extra arguments of its own.</source>
        <translation>Los valores predeterminados de compilación se aplican a todas las tarjetas; una tarjeta puede nombrar los suyos (Compilar ▸ Opciones ▸ Avanzado) y añadir argumentos propios.</translation>
    </message>
    <message>
        <source>Extra pandoc arguments (every card)</source>
        <translation>Argumentos adicionales de pandoc (todas las tarjetas)</translation>
    </message>
    <message>
        <source>e.g.  --variable=geometry:margin=1in</source>
        <translation>p. ej.  --variable=geometry:margin=1in</translation>
    </message>
    <message>
        <source>Post-process command  ($file = compiled output path)</source>
        <translation>Orden de posprocesado  ($file = ruta del resultado compilado)</translation>
    </message>
    <message>
        <source>e.g.  cp $file ~/Desktop/</source>
        <translation>p. ej.  cp $file ~/Desktop/</translation>
    </message>
    <message>
        <source>Save the project to a folder first to use a defaults file.</source>
        <translation>Guarda primero el proyecto en una carpeta para usar un archivo de valores predeterminados.</translation>
    </message>
    <message>
        <source>Preview defaults:</source>
        <translation>Valores de la vista previa:</translation>
    </message>
    <message>
        <source>Compile defaults:</source>
        <translation>Valores de compilación:</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nuevo…</translation>
    </message>
    <message>
        <source>Choose a pandoc Defaults file for this project.</source>
        <translation>Elige un archivo de valores predeterminados de pandoc para este proyecto.</translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Archivos de valores predeterminados (*.yaml *.yml *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Edit Defaults File</source>
        <translation>Editar archivo de valores predeterminados</translation>
    </message>
    <message>
        <source>“%1” is not UTF-8 text, so it can&apos;t be edited here without replacing the whole file. Open it in a text editor, or save it as UTF-8 first.</source>
        <translation>«%1» no es texto UTF-8, así que no se puede editar aquí sin sustituir el archivo entero. Ábrelo en un editor de texto o guárdalo antes como UTF-8.</translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation>No hay documentos .lua en Plantillas ▸ Filtros Lua</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
    <message>
        <source>New Lua Filter Document…</source>
        <translation>Nuevo documento de filtro Lua…</translation>
    </message>
    <message>
        <source>A new .lua document under Templates ▸ Lua Filters with a commented starter, listed here and opened for editing</source>
        <translation>Un documento .lua nuevo en Plantillas ▸ Filtros Lua con un esqueleto comentado, listado aquí y abierto para editar</translation>
    </message>
    <message>
        <source>Choose File on This Computer…</source>
        <translation>Elegir archivo en este equipo…</translation>
    </message>
    <message>
        <source>Choose pandoc Lua filter (.lua) files to run on this project&apos;s compiles.</source>
        <translation>Elige los archivos de filtro Lua de pandoc (.lua) que se ejecutarán al compilar este proyecto.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Filtros Lua (*.lua *.LUA);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation>Ejecutar antes</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation>Ejecutar después</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Quitar de este proyecto</translation>
    </message>
    <message>
        <source>pandoc&apos;s default</source>
        <translation>Predeterminado de pandoc</translation>
    </message>
    <message>
        <source>When this project compiles, it runs and reads:</source>
        <translation>Cuando este proyecto se compila, ejecuta y lee:</translation>
    </message>
    <message>
        <source>Saving these settings trusts them for this project on this computer.</source>
        <translation>Guardar estos ajustes equivale a confiar en ellos para este proyecto en este equipo.</translation>
    </message>
    <message>
        <source>You trusted these for this project on this computer.</source>
        <translation>Confiaste en ellos para este proyecto en este equipo.</translation>
    </message>
    <message>
        <source>You refused these: a compile leaves them out.</source>
        <translation>Los rechazaste: una compilación los deja fuera.</translation>
    </message>
    <message>
        <source>These came with the project (or changed since you trusted it): a compile asks you before it uses them. Saving here trusts them.</source>
        <translation>Llegaron con el proyecto (o cambiaron desde que confiaste en él): una compilación te pregunta antes de usarlos. Guardar aquí confía en ellos.</translation>
    </message>
</context>
<context>
    <name>velto::CompositionSettingsMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Resaltado sintáctico</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Activar resaltado sintáctico</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Paper Grain</source>
        <translation>Textura del papel</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Choose Picture…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Vidrio esmerilado</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Desplazamiento de máquina de escribir</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Revisión de estilo</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Activar revisión de estilo</translation>
    </message>
    <message>
        <source>Edit the Custom word list in Preferences ▸ Editor.</source>
        <translation>Edite la lista de palabras personalizada en Preferencias ▸ Editor.</translation>
    </message>
    <message>
        <source>Hide Markdown Syntax</source>
        <translation>Ocultar la sintaxis Markdown</translation>
    </message>
    <message>
        <source>Render Citations</source>
        <translation>Renderizar citas</translation>
    </message>
    <message>
        <source>Render Math</source>
        <translation>Renderizar fórmulas</translation>
    </message>
    <message>
        <source>Writing Targets &amp;&amp; Sprint…</source>
        <translation>Objetivos de escritura &amp;&amp; sprint…</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Texto más grande</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Texto más pequeño</translation>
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
        <translation type="unfinished">Etiqueta</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorToolbar</name>
    <message>
        <source>Color</source>
        <translation type="unfinished">Color</translation>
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
        <translation type="unfinished">Predeterminado</translation>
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
        <translation type="unfinished">Eliminar</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardZoomBar</name>
    <message>
        <source>Corkboard — cards in binder order (Ctrl+2)</source>
        <translation>Tablero de corcho: fichas en el orden del archivador (Ctrl+2)</translation>
    </message>
    <message>
        <source>Arrange by label — one track per label (Ctrl+5)</source>
        <translation>Organizar por etiqueta: una pista por etiqueta (Ctrl+5)</translation>
    </message>
    <message>
        <source>Arrange by status — one track per status (Ctrl+6)</source>
        <translation>Organizar por estado: una pista por estado (Ctrl+6)</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tablero de corcho</translation>
    </message>
    <message>
        <source>Arrange by label</source>
        <translation>Organizar por etiqueta</translation>
    </message>
    <message>
        <source>Arrange by status</source>
        <translation>Organizar por estado</translation>
    </message>
    <message>
        <source>Track orientation</source>
        <translation>Orientación de las pistas</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamaño de las fichas</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation>Tamaño de las fichas (doble clic para restablecer)</translation>
    </message>
    <message>
        <source>Vertical pipeline — one column per value, cards stacked in binder order. Click for horizontal tracks.</source>
        <translation>Flujo vertical: una columna por valor, fichas apiladas en el orden del archivador. Haz clic para pistas horizontales.</translation>
    </message>
    <message>
        <source>Horizontal tracks — one row per value, cards on their binder slot. Click for a vertical pipeline.</source>
        <translation>Pistas horizontales: una fila por valor, fichas en su posición del archivador. Haz clic para un flujo vertical.</translation>
    </message>
    <message>
        <source>Board zoom (double-click to reset)</source>
        <translation>Zoom del tablero (doble clic para restablecer)</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <translation>Zoom del tablero</translation>
    </message>
</context>
<context>
    <name>velto::CropBar</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Listo</translation>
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
        <translation type="unfinished">Edición</translation>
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
        <translation type="unfinished">Añadir</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation type="unfinished">Ejecutar antes</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation type="unfinished">Ejecutar después</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Quitar</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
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
        <translation>Ajustes del documento: etiqueta, estado, tipo de sección, opciones de compilación, objetivo, sinopsis</translation>
    </message>
    <message>
        <source>Document settings</source>
        <translation>Ajustes del documento</translation>
    </message>
</context>
<context>
    <name>velto::DocumentInspectorPanel</name>
    <message>
        <source>No selection</source>
        <translation>Sin selección</translation>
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
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Entire draft</source>
        <translation>Borrador completo</translation>
    </message>
    <message>
        <source>Only the selection (with its subdocuments) compiles — metadata, bibliography, citations, and figures are still included.</source>
        <translation>Solo se compila la selección (con sus subdocumentos); los metadatos, la bibliografía, las citas y las figuras se siguen incluyendo.</translation>
    </message>
    <message>
        <source>Compile:</source>
        <translation>Compilar:</translation>
    </message>
    <message>
        <source>Nothing compilable is selected in the binder.</source>
        <translation>No hay nada compilable seleccionado en el archivador.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Autores:</translation>
    </message>
    <message>
        <source>Leave Title, Authors or Date blank to keep what’s already in your metadata. Type in one to override it, just for this compile.</source>
        <translation>Deja Título, Autores o Fecha en blanco para conservar lo que ya hay en tus metadatos. Escribe en uno para sustituirlo solo en esta compilación.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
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
        <translation>Solo la negrita, el enlace o el encabezado bajo el cursor muestran sus símbolos; el resto del párrafo sigue renderizado. La línea puede moverse un poco cuando un elemento se muestra y se vuelve a ocultar.</translation>
    </message>
    <message>
        <source>The symbols never come back, even where you&apos;re typing — a word-processor view. Citations and math still open under the caret. Backspacing into hidden markup deletes it one character at a time; the element then shows its source so you can fix it.</source>
        <translation>Los símbolos no vuelven nunca, ni siquiera donde escribes: una vista de procesador de textos. Las citas y fórmulas se siguen abriendo bajo el cursor. Retroceder sobre marcas ocultas las borra carácter a carácter; el elemento muestra entonces su código para que puedas arreglarlo.</translation>
    </message>
    <message>
        <source>The paragraph you&apos;re typing in shows its plain Markdown, so nothing shifts under the caret; everything else is rendered.</source>
        <translation>El párrafo en el que escribes muestra su Markdown sin formato, así que nada se mueve bajo el cursor; todo lo demás se renderiza.</translation>
    </message>
    <message>
        <source>Fixed-pitch or duospace fonts keep the editor&apos;s column rhythm best</source>
        <translation>Las fuentes de ancho fijo o duospace mantienen mejor el ritmo de columna del editor</translation>
    </message>
    <message>
        <source>Also Ctrl++ / Ctrl+− in the View menu</source>
        <translation>También Ctrl++ / Ctrl+− en el menú Ver</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Match text</source>
        <translation>Como el texto</translation>
    </message>
    <message>
        <source>Size for code and tables on its own — “Match text” tracks the editor size</source>
        <translation>Tamaño propio para código y tablas: «Como el texto» sigue el tamaño del editor</translation>
    </message>
    <message>
        <source>Monospace font:</source>
        <translation>Fuente monoespaciada:</translation>
    </message>
    <message>
        <source>Used for code spans, code blocks, and tables. Other… opens the font chooser with every installed font — including ones not flagged as fixed-width, such as Libertinus Mono; tables only line up in a monospaced one. Fonts you pick there are listed under Recently Used.</source>
        <translation>Se usa en fragmentos de código, bloques de código y tablas. Otra… abre el selector con todas las fuentes instaladas, incluidas las que no figuran como de ancho fijo, como Libertinus Mono; las tablas solo se alinean con una monoespaciada. Las fuentes que elijas ahí aparecen en Usadas recientemente.</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Place the format bar above or below the editor, or hide it</source>
        <translation>Colocar la barra de formato encima o debajo del editor, u ocultarla</translation>
    </message>
    <message>
        <source>Format bar placement</source>
        <translation>Posición de la barra de formato</translation>
    </message>
    <message>
        <source>Format bar:</source>
        <translation>Barra de formato:</translation>
    </message>
    <message>
        <source>Bold, Italic, headings, lists, links and more as buttons. Choose Above or Below to show the bar; choose None to hide it. The View menu can also quickly show or hide it.</source>
        <translation>Negrita, cursiva, encabezados, listas, enlaces y más como botones. Elige Arriba o Abajo para mostrar la barra y Ninguna para ocultarla. El menú Ver también la muestra u oculta rápidamente.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>Width of the centered text column — the measure scales with the text size</source>
        <translation>Ancho de la columna de texto centrada: la medida sigue el tamaño del texto</translation>
    </message>
    <message>
        <source>Line length limit:</source>
        <translation>Longitud de línea:</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Estrecho</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Holgado</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Amplio</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Línea completa</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaciado:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Párrafos</translation>
    </message>
    <message>
        <source>Line height, and the gap after each paragraph, in the editor only — exports take their spacing from the output template.</source>
        <translation>Altura de línea y espacio tras cada párrafo, solo en el editor: las exportaciones toman su espaciado de la plantilla de salida.</translation>
    </message>
    <message>
        <source>Hide Markdown syntax</source>
        <translation>Ocultar la sintaxis Markdown</translation>
    </message>
    <message>
        <source>The Markdown delimiters (asterisks, underscores, backticks, number signs and the like) disappear until the caret enters them</source>
        <translation>Los delimitadores de Markdown (asteriscos, guiones bajos, acentos graves, almohadillas y similares) desaparecen hasta que el cursor entra en ellos</translation>
    </message>
    <message>
        <source>The delimiters are simply not drawn — the text itself is unchanged. Off in .bib, Metadata, and Typst documents, where the punctuation is the content.</source>
        <translation>Los delimitadores simplemente no se dibujan: el texto no cambia. Desactivado en documentos .bib, de metadatos y Typst, donde la puntuación es el contenido.</translation>
    </message>
    <message>
        <source>Whole paragraph</source>
        <translation>Párrafo entero</translation>
    </message>
    <message>
        <source>Element only</source>
        <translation>Solo el elemento</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Show symbols at the caret:</source>
        <translation>Mostrar símbolos en el cursor:</translation>
    </message>
    <message>
        <source>Render citations</source>
        <translation>Renderizar citas</translation>
    </message>
    <message>
        <source>A citation key in square brackets is drawn as author and year in parentheses, from the project&apos;s .bib files</source>
        <translation>Una clave de cita entre corchetes se dibuja como autor y año entre paréntesis, a partir de los archivos .bib del proyecto</translation>
    </message>
    <message>
        <source>A key that isn&apos;t in your bibliography keeps its raw [@key] — a citation that won&apos;t compile should look like one.</source>
        <translation>Una clave que no está en tu bibliografía conserva su [@key] sin procesar: una cita que no compilará debe parecerlo.</translation>
    </message>
    <message>
        <source>Render math</source>
        <translation>Renderizar fórmulas</translation>
    </message>
    <message>
        <source>Draw $…$ and $$…$$ as typeset formulas</source>
        <translation>Dibujar $…$ y $$…$$ como fórmulas compuestas</translation>
    </message>
    <message>
        <source>Render images</source>
        <translation>Renderizar imágenes</translation>
    </message>
    <message>
        <source>Draw a ![caption](Research/figure.png) line as the picture itself, scaled to the column. Drag or paste an image into the text to add one. Click the picture to see its source line.</source>
        <translation>Dibujar una línea ![caption](Research/figure.png) como la propia imagen, escalada a la columna. Arrastra o pega una imagen en el texto para añadirla. Haz clic en la imagen para ver su línea de código.</translation>
    </message>
    <message>
        <source>Render tables in the editor</source>
        <translation>Renderizar tablas en el editor</translation>
    </message>
    <message>
        <source>Experimental — pipe tables display as real grids while you write elsewhere; click a table to edit its markdown (the file always stays plain text)</source>
        <translation>Experimental: las tablas con barras se muestran como cuadrículas reales mientras escribes en otro sitio; haz clic en una tabla para editar su Markdown (el archivo siempre sigue siendo texto plano)</translation>
    </message>
    <message>
        <source>Re-align tables when you leave them</source>
        <translation>Realinear las tablas al salir de ellas</translation>
    </message>
    <message>
        <source>Reflow a grid table&apos;s borders when the caret leaves it</source>
        <translation>Reajustar los bordes de una tabla de cuadrícula cuando el cursor sale de ella</translation>
    </message>
    <message>
        <source>A table you&apos;re editing shows its plain source, so the row you&apos;re typing in never reflows underneath you. It renders again as soon as you leave it.</source>
        <translation>Una tabla que editas muestra su código sin formato, para que la fila en la que escribes nunca se mueva. Se vuelve a renderizar en cuanto sales de ella.</translation>
    </message>
    <message>
        <source>Live rendering:</source>
        <translation>Renderizado en vivo:</translation>
    </message>
    <message>
        <source>Show as capsules</source>
        <translation>Mostrar como cápsulas</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto plano</translation>
    </message>
    <message>
        <source>File under Keywords</source>
        <translation>Archivar en Palabras clave</translation>
    </message>
    <message>
        <source>How a finished #tag is shown in the editor</source>
        <translation>Cómo se muestra una #etiqueta terminada en el editor</translation>
    </message>
    <message>
        <source>Inline #tags:</source>
        <translation>#etiquetas en el texto:</translation>
    </message>
    <message>
        <source>On paste:</source>
        <translation>Al pegar:</translation>
    </message>
    <message>
        <source>Convert rich text to Markdown on paste</source>
        <translation>Convertir el texto enriquecido en Markdown al pegar</translation>
    </message>
    <message>
        <source>A word processor or browser selection pastes as Markdown instead of plain text — Paste and Match Style still pastes plain</source>
        <translation>Una selección de un procesador de textos o navegador se pega como Markdown en lugar de texto plano; Pegar con el mismo estilo sigue pegando texto plano</translation>
    </message>
    <message>
        <source>Background color for ==highlighted== text in the editor</source>
        <translation>Color de fondo del texto ==resaltado== en el editor</translation>
    </message>
    <message>
        <source>Highlight color:</source>
        <translation>Color de resaltado:</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachar</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Atenuar</translation>
    </message>
    <message>
        <source>Completed tasks:</source>
        <translation>Tareas completadas:</translation>
    </message>
    <message>
        <source>Line numbers:</source>
        <translation>Números de línea:</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Mostrar números de línea</translation>
    </message>
    <message>
        <source>Numbers every editor line (wrapped lines included) in every text editor — notes, Typst, and .bib files</source>
        <translation>Numera cada línea del editor (incluidas las cortadas) en todos los editores de texto: notas, archivos Typst y .bib</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Encabezados:</translation>
    </message>
    <message>
        <source>Scale heading sizes by level</source>
        <translation>Escalar el tamaño de los encabezados por nivel</translation>
    </message>
    <message>
        <source>On: heading levels use different sizes. Off: headings stay body-sized. In both modes, headings stay bold and colored, and # markers stay outside the heading text.</source>
        <translation>Activado: los niveles de encabezado usan tamaños distintos. Desactivado: los encabezados mantienen el tamaño del cuerpo. En ambos modos siguen en negrita y en color, y las marcas # quedan fuera del texto del encabezado.</translation>
    </message>
    <message>
        <source>Fade the toolbar, format bar and status bar while typing</source>
        <translation>Atenuar la barra de herramientas, la de formato y la de estado al escribir</translation>
    </message>
    <message>
        <source>The window&apos;s toolbar and the bars above and below the text fade out as you type and come back when you move the pointer</source>
        <translation>La barra de herramientas de la ventana y las barras encima y debajo del texto se desvanecen al escribir y vuelven al mover el puntero</translation>
    </message>
    <message>
        <source>Also hide the binder and right panel; fit the window to the editor</source>
        <translation>Ocultar también el archivador y el panel derecho; ajustar la ventana al editor</translation>
    </message>
    <message>
        <source>While typing, temporarily hide the binder and any right-hand panel, and narrow the window to the remaining writing area. Moving the pointer or leaving the editor restores your previous layout and window size.</source>
        <translation>Al escribir, ocultar temporalmente el archivador y cualquier panel derecho, y estrechar la ventana al área de escritura restante. Mover el puntero o salir del editor restaura la disposición y el tamaño de ventana anteriores.</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>Barras de herramientas:</translation>
    </message>
    <message>
        <source>Configure…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Map Markdown span classes to editor-only styles</source>
        <translation>Asignar clases de span de Markdown a estilos solo del editor</translation>
    </message>
    <message>
        <source>Span styles:</source>
        <translation>Estilos de span:</translation>
    </message>
    <message>
        <source>Subdocuments:</source>
        <translation>Subdocumentos:</translation>
    </message>
    <message>
        <source>Selecting a document shows its subdocuments too</source>
        <translation>Al seleccionar un documento se muestran también sus subdocumentos</translation>
    </message>
    <message>
        <source>A document with items nested under it opens as one continuous text with them, as a folder does. Off: only the document itself.</source>
        <translation>Un documento con elementos anidados se abre junto con ellos como un texto continuo, igual que una carpeta. Desactivado: solo el propio documento.</translation>
    </message>
    <message>
        <source>Untitled items:</source>
        <translation>Elementos sin título:</translation>
    </message>
    <message>
        <source>Show synopsis or opening text instead of “Untitled”</source>
        <translation>Mostrar la sinopsis o el comienzo del texto en lugar de «Sin título»</translation>
    </message>
    <message>
        <source>An untitled document shows the start of its synopsis — or, with no synopsis, the first line of its text — in the binder instead of “Untitled”</source>
        <translation>Un documento sin título muestra en el archivador el comienzo de su sinopsis (o, sin sinopsis, la primera línea de su texto) en lugar de «Sin título»</translation>
    </message>
    <message>
        <source>New documents:</source>
        <translation>Documentos nuevos:</translation>
    </message>
    <message>
        <source>Title new documents with a Zettel ID</source>
        <translation>Titular los documentos nuevos con un ID Zettel</translation>
    </message>
    <message>
        <source>Ctrl+N names a new note with a fourteen-digit timestamp (year, month, day, hour, minute, second) instead of “Untitled”, so [[wikilinks]] can reference it by a stable title</source>
        <translation>Ctrl+N titula una nota nueva con una marca de tiempo de catorce cifras (año, mes, día, hora, minuto, segundo) en lugar de «Sin título», para que los [[enlaces wiki]] la referencien con un título estable</translation>
    </message>
    <message>
        <source>Scroll in sync with the editor</source>
        <translation>Desplazar a la par con el editor</translation>
    </message>
    <message>
        <source>The preview follows your position as you scroll the editor</source>
        <translation>La vista previa sigue tu posición al desplazarte por el editor</translation>
    </message>
    <message>
        <source>Open in a separate window</source>
        <translation>Abrir en una ventana aparte</translation>
    </message>
    <message>
        <source>The toolbar eye and Ctrl+Alt+P open a preview window instead of the split pane — double-click still jumps to the source in the editor</source>
        <translation>El ojo de la barra de herramientas y Ctrl+Alt+P abren una ventana de vista previa en lugar del panel dividido; el doble clic sigue saltando al código en el editor</translation>
    </message>
    <message>
        <source>Enable PDF preview</source>
        <translation>Activar la vista previa en PDF</translation>
    </message>
    <message>
        <source>Adds the Web / PDF switch and the separate PDF-window button to the preview, so you can see typeset pages. Off by default: the PDF engine can be slow and may fail on some LaTeX toolchains. Compiling and exporting to PDF are unaffected.</source>
        <translation>Añade a la vista previa el selector Web / PDF y el botón de ventana PDF aparte, para ver las páginas compuestas. Desactivado por defecto: el motor PDF puede ser lento y fallar con algunas cadenas de LaTeX. La compilación y la exportación a PDF no se ven afectadas.</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
</context>
<context>
    <name>velto::EditorPaneRow</name>
    <message>
        <source>Select a document in the binder to write in it.</source>
        <translation>Selecciona un documento en el archivador para escribir en él.</translation>
    </message>
    <message>
        <source>Choose a card to start writing

Select a document on the corkboard, or create a new card.</source>
        <translation>Elige una ficha para empezar a escribir

Selecciona un documento en el tablero de corcho o crea una ficha nueva.</translation>
    </message>
    <message>
        <source>Open the preview in its own window (Ctrl+Alt+P)</source>
        <translation>Abrir la vista previa en su propia ventana (Ctrl+Alt+P)</translation>
    </message>
    <message>
        <source>Toggle live preview (Ctrl+Alt+P) — Ctrl-click to open it in its own window</source>
        <translation>Alternar la vista previa en vivo (Ctrl+Alt+P): Ctrl-clic para abrirla en su propia ventana</translation>
    </message>
    <message>
        <source>Close the split editor</source>
        <translation>Cerrar el editor dividido</translation>
    </message>
    <message>
        <source>Close the third pane</source>
        <translation>Cerrar el tercer panel</translation>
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
        <translation type="unfinished">Predeterminado de la aplicación</translation>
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
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Suggesting records your edits as reviewable insertions and deletions; Editing writes straight into the text.</source>
        <translation>Las sugerencias registran tus ediciones como inserciones y eliminaciones revisables; la edición escribe directamente en el texto.</translation>
    </message>
    <message>
        <source>How much of each tracked change to show in the editor: Full Markup (the raw {++ ++} / {-- --} codes, coloured by author, nothing hidden), Simple Markup (final text with insertions still marked and a margin change bar), or No Markup (clean, as if accepted).</source>
        <translation>Cuánto de cada cambio controlado muestra el editor: Todas las marcas (los códigos {++ ++} / {-- --} sin procesar, coloreados por autor, nada oculto), Marcas simples (texto final con las inserciones aún marcadas y una barra de cambios en el margen) o Sin marcas (limpio, como si se hubiera aceptado).</translation>
    </message>
    <message>
        <source>Writing targets — set goals for this document, the draft and today&apos;s session</source>
        <translation>Objetivos de escritura: fija metas para este documento, el borrador y la sesión de hoy</translation>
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
        <translation type="unfinished">Visualización</translation>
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
        <translation type="unfinished">Insertar</translation>
    </message>
    <message>
        <source>Append a common construct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Reemplazar</translation>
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
        <translation type="unfinished">Guardar</translation>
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
        <translation type="unfinished">Actualizar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Listo</translation>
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
        <translation type="unfinished">Abrir con la aplicación predeterminada</translation>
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
        <translation type="unfinished">Añadir</translation>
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
        <translation type="unfinished">No hay documentos .lua en Plantillas ▸ Filtros Lua</translation>
    </message>
    <message>
        <source>Lua Filter File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation type="unfinished">Elige uno o varios archivos de filtro Lua de pandoc (.lua).</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
    </message>
</context>
<context>
    <name>velto::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Ignorar mayúsculas</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n reemplazado</numerusform>
            <numerusform>%n reemplazados</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid pattern</source>
        <translation>Patrón no válido</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 encontrado(s)</translation>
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
        <translation type="unfinished">Buscar</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Reemplazar</translation>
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
        <translation type="unfinished">Detener</translation>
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
        <translation type="unfinished">Seleccionar todo</translation>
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
        <translation>Cuerpo de texto</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Encabezado 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Encabezado 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Encabezado 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Encabezado 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Encabezado 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Encabezado 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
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
        <translation type="unfinished">Añadir todos los documentos</translation>
    </message>
    <message>
        <source>The whole board — click or drag to scroll there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Eliminar</translation>
    </message>
    <message>
        <source>The board couldn&apos;t be rendered for export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Duplicar</translation>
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
        <translation type="unfinished">Texto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished">Nota</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished">Marco</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCommands</name>
    <message>
        <source>Some board changes could not be sent to the server; they will be sent again (Sync Now tries at once).</source>
        <translation>Algunos cambios del tablero no se pudieron enviar al servidor; se volverán a enviar (Sincronizar ahora lo intenta enseguida).</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Exportar como imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>The board was too large for a full-size picture and was saved smaller; export it as PDF to keep every detail.</source>
        <translation>El tablero era demasiado grande para una imagen a tamaño completo y se guardó más pequeño; expórtalo como PDF para conservar todos los detalles.</translation>
    </message>
    <message>
        <source>Only documents of this folder, files, pictures and web links can be dropped on the board.</source>
        <translation>Solo se pueden soltar en el tablero documentos de esta carpeta, archivos, imágenes y enlaces web.</translation>
    </message>
    <message>
        <source>No files in Research</source>
        <translation>No hay archivos en investigación</translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation>Añadir todos los documentos</translation>
    </message>
    <message>
        <source>Arrange in Grid</source>
        <translation>Organizar en cuadrícula</translation>
    </message>
    <message>
        <source>Arrange as Mind Map</source>
        <translation>Organizar como mapa mental</translation>
    </message>
    <message>
        <source>Map the Manuscript</source>
        <translation>Mapear el manuscrito</translation>
    </message>
    <message>
        <source>Reset Cards</source>
        <translation>Restablecer las fichas</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Alinear bordes izquierdos</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Alinear bordes derechos</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Alinear bordes superiores</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Alinear bordes inferiores</translation>
    </message>
    <message>
        <source>Center on Vertical Axis</source>
        <translation>Centrar en el eje vertical</translation>
    </message>
    <message>
        <source>Center on Horizontal Axis</source>
        <translation>Centrar en el eje horizontal</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Wrap Selection in Frame</source>
        <translation>Enmarcar la selección</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Center on Selection</source>
        <translation>Centrar en la selección</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Predeterminado de la aplicación</translation>
    </message>
    <message>
        <source>Export as Image…</source>
        <translation>Exportar como imagen…</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Quitar marcador</translation>
    </message>
    <message>
        <source>Bookmark This Canvas</source>
        <translation>Añadir este lienzo a marcadores</translation>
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
        <translation>Estilo de escritura:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Apariencia:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>App icon:</source>
        <translation>Icono de la aplicación:</translation>
    </message>
    <message>
        <source>Show file extensions</source>
        <translation>Mostrar extensiones de archivo</translation>
    </message>
    <message>
        <source>Show .md / .typ / .bib etc. after titles in the binder</source>
        <translation>Mostrar .md / .typ / .bib, etc. tras los títulos en el archivador</translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation>Extensiones de archivo:</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Amplio</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Binder rows:</source>
        <translation>Filas del archivador:</translation>
    </message>
    <message>
        <source>How much space the binder gives each folder and document. Comfortable is the roomy sidebar; Standard trims it for a desktop display; Compact tightens it so more of a long binder fits on a laptop screen.</source>
        <translation>Cuánto espacio da el archivador a cada carpeta y documento. Amplio es la barra lateral holgada; Estándar la ajusta para una pantalla de escritorio; Compacto la estrecha para que quepa más de un archivador largo en la pantalla de un portátil.</translation>
    </message>
    <message>
        <source>Interface text size:</source>
        <translation>Tamaño del texto de la interfaz:</translation>
    </message>
    <message>
        <source>The panes around the editor, kept in step: binder and outline titles, and index-card titles on the corkboard and canvas. The editor has its own text size; the canvas also zooms with Ctrl++ and Ctrl+−.</source>
        <translation>Los paneles alrededor del editor, a la par: títulos del archivador y del esquema, y títulos de las fichas en el tablero de corcho y el lienzo. El editor tiene su propio tamaño de texto; el lienzo también se amplía con Ctrl++ y Ctrl+−.</translation>
    </message>
    <message>
        <source>Notes &amp; synopsis text size:</source>
        <translation>Tamaño del texto de notas y sinopsis:</translation>
    </message>
    <message>
        <source>The text you type beside the editor: the inspector&apos;s synopsis and notes, and the synopsis on index cards.</source>
        <translation>El texto que escribes junto al editor: la sinopsis y las notas del inspector, y la sinopsis de las fichas.</translation>
    </message>
    <message>
        <source>Hide panels in narrow windows</source>
        <translation>Ocultar paneles en ventanas estrechas</translation>
    </message>
    <message>
        <source>Auto-collapse the binder and inspector when the window gets too narrow for a comfortable editor</source>
        <translation>Contraer automáticamente el archivador y el inspector cuando la ventana es demasiado estrecha para un editor cómodo</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Ventana:</translation>
    </message>
    <message>
        <source>Quick Capture:</source>
        <translation>Captura rápida:</translation>
    </message>
    <message>
        <source>Since the project was opened</source>
        <translation>Desde que se abrió el proyecto</translation>
    </message>
    <message>
        <source>Resets daily (today&apos;s words)</source>
        <translation>Se reinicia a diario (palabras de hoy)</translation>
    </message>
    <message>
        <source>What the Session target counts. Daily history, streak, and best day are recorded either way.</source>
        <translation>Lo que cuenta el objetivo de la sesión. El historial diario, la racha y el mejor día se registran en ambos casos.</translation>
    </message>
    <message>
        <source>Writing session:</source>
        <translation>Sesión de escritura:</translation>
    </message>
    <message>
        <source>Reopen the last project</source>
        <translation>Reabrir el último proyecto</translation>
    </message>
    <message>
        <source>When Velto Writer starts, reopen the project you had open last</source>
        <translation>Al iniciar Velto Writer, reabrir el último proyecto que tenías abierto</translation>
    </message>
    <message>
        <source>On launch:</source>
        <translation>Al iniciar:</translation>
    </message>
    <message>
        <source>Index projects for desktop search</source>
        <translation>Indexar proyectos para la búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Find the documents of the projects you open from the desktop&apos;s search (GNOME Shell&apos;s overview, KRunner)</source>
        <translation>Encontrar los documentos de los proyectos que abres desde la búsqueda del escritorio (vista general de GNOME Shell, KRunner)</translation>
    </message>
    <message>
        <source>Desktop search:</source>
        <translation>Búsqueda del escritorio:</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Copias de seguridad:</translation>
    </message>
    <message>
        <source>Match system appearance</source>
        <translation>Seguir la apariencia del sistema</translation>
    </message>
    <message>
        <source>Takes effect when Velto Writer restarts. Translations are in progress — untranslated text falls back to English.</source>
        <translation>Se aplica al reiniciar Velto Writer. Las traducciones están en curso: el texto sin traducir aparece en inglés.</translation>
    </message>
    <message>
        <source>Restart Velto Writer to change the language</source>
        <translation>Reinicia Velto Writer para cambiar el idioma</translation>
    </message>
    <message>
        <source>The menus and windows switch to the new language when Velto Writer opens again. Your projects are saved first.</source>
        <translation>Los menús y las ventanas cambian al nuevo idioma cuando Velto Writer se vuelve a abrir. Tus proyectos se guardan antes.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Show Quick Capture in the system tray</source>
        <translation>Mostrar la captura rápida en la bandeja del sistema</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, where quick capture opens from</source>
        <translation>Este escritorio no muestra iconos en la bandeja, desde donde se abre la captura rápida</translation>
    </message>
    <message>
        <source>A scratchpad an icon away in any app — captures land in the open project&apos;s Inbox document or today&apos;s journal entry.</source>
        <translation>Un bloc de notas a un icono de distancia en cualquier aplicación: las capturas llegan al documento Bandeja de entrada del proyecto abierto o a la entrada del diario de hoy.</translation>
    </message>
    <message>
        <source>Inbox:</source>
        <translation>Bandeja de entrada:</translation>
    </message>
    <message>
        <source>Journal:</source>
        <translation>Diario:</translation>
    </message>
    <message>
        <source>How a capture is written: {{date}}, {{time}} and {{text}} are filled in; \n starts a new line.</source>
        <translation>Cómo se escribe una captura: se rellenan {{date}}, {{time}} y {{text}}; \n empieza una línea nueva.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Back up projects when they close</source>
        <translation>Hacer copia de los proyectos al cerrarlos</translation>
    </message>
    <message>
        <source>Keep </source>
        <translation>Conservar </translation>
    </message>
    <message>
        <source> per project</source>
        <translation> por proyecto</translation>
    </message>
    <message>
        <source>Show Backups</source>
        <translation>Mostrar copias de seguridad</translation>
    </message>
    <message>
        <source>A zip of the whole project lands in Velto Writer&apos;s backups folder each time its window (or the app) closes; the oldest are pruned. Independent of snapshots and version history.</source>
        <translation>Un zip de todo el proyecto llega a la carpeta de copias de seguridad de Velto Writer cada vez que se cierra su ventana (o la aplicación); las más antiguas se eliminan. Independiente de las instantáneas y del historial de versiones.</translation>
    </message>
</context>
<context>
    <name>velto::GoToPopUpButton</name>
    <message>
        <source>Go to another document</source>
        <translation>Ir a otro documento</translation>
    </message>
</context>
<context>
    <name>velto::GraphWindow</name>
    <message>
        <source>Graph View — %1</source>
        <translation>Vista de grafo: %1</translation>
    </message>
    <message>
        <source>Graph View</source>
        <translation>Vista de grafo</translation>
    </message>
    <message>
        <source>Click a note to open it — drag to pan, pinch or scroll to zoom. Orphans wear a ring.</source>
        <translation>Haz clic en una nota para abrirla; arrastra para desplazarte, pellizca o usa la rueda para ampliar. Las huérfanas llevan un anillo.</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Buscar notas…</translation>
    </message>
    <message>
        <source>Laying out the graph…</source>
        <translation>Organizando el grafo…</translation>
    </message>
    <message>
        <source>Tags as hubs</source>
        <translation>Etiquetas como núcleos</translation>
    </message>
    <message>
        <source>Tags join the graph as colored hubs connecting the documents that carry them</source>
        <translation>Las etiquetas entran en el grafo como núcleos de color que unen los documentos que las llevan</translation>
    </message>
    <message>
        <source>Local graph</source>
        <translation>Grafo local</translation>
    </message>
    <message>
        <source>Show only the current note and its neighborhood (Depth in Display controls)</source>
        <translation>Mostrar solo la nota actual y su entorno (profundidad en Visualización)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Forces and Display…</source>
        <translation>Fuerzas y visualización…</translation>
    </message>
    <message>
        <source>Forces and display</source>
        <translation>Fuerzas y visualización</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit the whole graph in the window</source>
        <translation>Ajustar todo el grafo a la ventana</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+−, or scroll)</source>
        <translation>Alejar (Ctrl+− o rueda)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, or scroll)</source>
        <translation>Acercar (Ctrl++ o rueda)</translation>
    </message>
    <message>
        <source>Reset zoom (Ctrl+0)</source>
        <translation>Restablecer el zoom (Ctrl+0)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Notes: %1 · links: %2</source>
        <translation>Notas: %1 · enlaces: %2</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Fuerzas</translation>
    </message>
    <message>
        <source>Repel</source>
        <translation>Repulsión</translation>
    </message>
    <message>
        <source>Link distance</source>
        <translation>Distancia de enlace</translation>
    </message>
    <message>
        <source>Center pull</source>
        <translation>Atracción al centro</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Node size</source>
        <translation>Tamaño de los nodos</translation>
    </message>
    <message>
        <source>Labels from zoom</source>
        <translation>Etiquetas a partir del zoom</translation>
    </message>
    <message>
        <source>Show orphans</source>
        <translation>Mostrar huérfanas</translation>
    </message>
    <message>
        <source>Arrows on links</source>
        <translation>Flechas en los enlaces</translation>
    </message>
    <message>
        <source>Color by folder</source>
        <translation>Color por carpeta</translation>
    </message>
    <message>
        <source>Local depth:</source>
        <translation>Profundidad local:</translation>
    </message>
</context>
<context>
    <name>velto::GroupInspector</name>
    <message>
        <source>Select a card to inspect it.</source>
        <translation>Selecciona una ficha para inspeccionarla.</translation>
    </message>
</context>
<context>
    <name>velto::HelpTip</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>velto::IndexCardText</name>
    <message>
        <source> item</source>
        <translation> elemento</translation>
    </message>
    <message>
        <source> items</source>
        <translation> elementos</translation>
    </message>
    <message>
        <source>1 word — set a target in the inspector to see progress here</source>
        <translation>1 palabra: fija un objetivo en el inspector para ver aquí el progreso</translation>
    </message>
    <message>
        <source> words — set a target in the inspector to see progress here</source>
        <translation> palabras: fija un objetivo en el inspector para ver aquí el progreso</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source> words — </source>
        <translation> palabras: </translation>
    </message>
    <message>
        <source>No synopsis</source>
        <translation>Sin sinopsis</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notas: nunca se compilan</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Excluido de la compilación</translation>
    </message>
    <message>
        <source>Show contents</source>
        <translation>Mostrar contenido</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Show folder contents (Ctrl+↓)</source>
        <translation>Mostrar el contenido de la carpeta (Ctrl+↓)</translation>
    </message>
    <message>
        <source>Show child documents (Ctrl+Shift+↓)</source>
        <translation>Mostrar los documentos hijos (Ctrl+Mayús+↓)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Contenedor (sin encabezado)</translation>
    </message>
</context>
<context>
    <name>velto::InspectorMetadataPage</name>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Notes documents never compile.</source>
        <translation>Los documentos de notas nunca se compilan.</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Incluir en la compilación</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Encabezado sin numerar</translation>
    </message>
    <message>
        <source>Compiles the title without a section number (like Acknowledgments)</source>
        <translation>Compila el título sin número de sección (como los agradecimientos)</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Encabezado fuera del índice</translation>
    </message>
    <message>
        <source>Keeps the title out of the Table of Contents (Pandoc .unlisted — also compiles it unnumbered)</source>
        <translation>Deja el título fuera del índice (Pandoc .unlisted; también lo compila sin numerar)</translation>
    </message>
    <message>
        <source>Section Markup</source>
        <translation>Marcado de sección</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Compiled immediately before this document, ahead of its title heading.</source>
        <translation>Se compila justo antes de este documento, delante de su encabezado de título.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Compiled after this document and everything nested inside it.</source>
        <translation>Se compila después de este documento y de todo lo que contiene.</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Legibilidad</translation>
    </message>
    <message>
        <source>Reading ease</source>
        <translation>Facilidad de lectura</translation>
    </message>
    <message>
        <source>Flesch Reading Ease: 100 = effortless, 30 = academic. Scholarly prose usually lands 20–45.</source>
        <translation>Facilidad de lectura de Flesch: 100 = sin esfuerzo, 30 = académico. La prosa académica suele quedar entre 20 y 45.</translation>
    </message>
    <message>
        <source>Sentence length</source>
        <translation>Longitud de las frases</translation>
    </message>
    <message>
        <source>Low variety reads monotonous — mix short sentences with long ones.</source>
        <translation>Poca variedad resulta monótona: mezcla frases cortas con largas.</translation>
    </message>
    <message>
        <source>Passive voice</source>
        <translation>Voz pasiva</translation>
    </message>
</context>
<context>
    <name>velto::InspectorNotesPage</name>
    <message>
        <source>Section Type</source>
        <translation>Tipo de sección</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Sinopsis</translation>
    </message>
    <message>
        <source>Synopsis — a caption or summary for this file</source>
        <translation>Sinopsis: un pie o un resumen de este archivo</translation>
    </message>
    <message>
        <source>Use Synopsis as Caption</source>
        <translation>Usar la sinopsis como pie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>velto::InspectorView</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Review Suggested Edits</source>
        <translation>Revisar las ediciones sugeridas</translation>
    </message>
    <message>
        <source>Suggestions (%1)</source>
        <translation>Sugerencias (%1)</translation>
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
        <translation type="unfinished">1 palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished">%1 palabras</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation type="unfinished">Copiar enlace Markdown</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Eliminar</translation>
    </message>
</context>
<context>
    <name>velto::JournalSettingsTab</name>
    <message>
        <source>Journal</source>
        <translation type="unfinished">Diario</translation>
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
        <translation type="unfinished">Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation type="unfinished">Exportar de nuevo</translation>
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
        <translation type="unfinished">Cancelar</translation>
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
        <translation type="unfinished">Listo</translation>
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
        <translation type="unfinished">Listo</translation>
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
        <translation type="unfinished">Buscar…</translation>
    </message>
    <message>
        <source>Find and Replace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished">Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished">Buscar anterior</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation type="unfinished">Usar selección para buscar</translation>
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
        <translation type="unfinished">Dividir en:</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importar</translation>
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
        <translation>%1 elementos seleccionados</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Tipo de sección</translation>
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
        <translation type="unfinished">Filtrar</translation>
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
        <translation type="unfinished">Actualizar</translation>
    </message>
    <message>
        <source>Add a name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Añadir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Listo</translation>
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
        <translation type="unfinished">Ir a</translation>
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
        <translation type="unfinished">Cambiar nombre</translation>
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
        <translation type="unfinished">Mostrar contenido</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation type="unfinished">Abrir en el editor</translation>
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
        <translation type="unfinished">Sin título</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation type="unfinished">Sin etiqueta</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation type="unfinished">Sin estado</translation>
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
        <translation type="unfinished">Esquema</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Sin título</translation>
    </message>
</context>
<context>
    <name>velto::OutputTab</name>
    <message>
        <source>Typst renders PDFs in seconds without LaTeX. Citations (citeproc), cross-references, numbering, and TOC work; raw LaTeX blocks are dropped. Choose “Typst (.typ)” as the format to export editable Typst source instead.</source>
        <translation>Typst genera PDF en segundos sin LaTeX. Las citas (citeproc), las referencias cruzadas, la numeración y el índice funcionan; los bloques LaTeX sin procesar se descartan. Elige «Typst (.typ)» como formato para exportar en su lugar código Typst editable.</translation>
    </message>
    <message>
        <source>Renderer:</source>
        <translation>Renderizador:</translation>
    </message>
    <message>
        <source>Insert binder titles as headings</source>
        <translation>Insertar los títulos del archivador como encabezados</translation>
    </message>
    <message>
        <source>Skip a document’s first heading if it repeats its title</source>
        <translation>Omitir el primer encabezado de un documento si repite su título</translation>
    </message>
    <message>
        <source>When a document’s body opens with a heading identical to its binder title — same level and text — that heading is dropped so the title isn’t printed twice. A heading that differs in level or wording is kept.</source>
        <translation>Cuando el cuerpo de un documento empieza con un encabezado idéntico a su título en el archivador (mismo nivel y texto), ese encabezado se quita para que el título no salga dos veces. Uno con distinto nivel o redacción se conserva.</translation>
    </message>
    <message>
        <source>Number sections</source>
        <translation>Numerar las secciones</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Standalone Typst document</source>
        <translation>Documento Typst independiente</translation>
    </message>
    <message>
        <source>Includes Pandoc&apos;s document setup (page, text, and title rules). Turn this off to export only the body and use your own Typst template.</source>
        <translation>Incluye la configuración del documento de Pandoc (reglas de página, texto y título). Desactívalo para exportar solo el cuerpo y usar tu propia plantilla Typst.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capítulo</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Which LaTeX division the binder&apos;s first level becomes — chapters need a book or report class</source>
        <translation>En qué división de LaTeX se convierte el primer nivel del archivador: los capítulos necesitan una clase book o report</translation>
    </message>
    <message>
        <source>Top level is:</source>
        <translation>El nivel superior es:</translation>
    </message>
    <message>
        <source>Unnumbered, with numbering from the level below</source>
        <translation>Sin numerar, con numeración desde el nivel inferior</translation>
    </message>
    <message>
        <source>Proposal style: “Project Description” carries no number, and the sections inside it number 1, 2, 3 — not 1.1, 1.2. Top-level headings compile as \chapter*/\section* and sections number from 1 again, independent of the part they sit in.</source>
        <translation>Estilo de propuesta: «Descripción del proyecto» no lleva número y sus secciones se numeran 1, 2, 3, no 1.1, 1.2. Los encabezados de nivel superior se compilan como \chapter*/\section* y las secciones vuelven a numerarse desde 1, sea cual sea la parte en la que estén.</translation>
    </message>
    <message>
        <source>The engine&apos;s default font</source>
        <translation>La fuente predeterminada del motor</translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation>Fuente del texto:</translation>
    </message>
    <message>
        <source>Split into one file per section</source>
        <translation>Dividir en un archivo por sección</translation>
    </message>
    <message>
        <source>A master file plus a sections/ folder — the master carries the preamble and \input lines, each chapter is its own editable file. This is what makes a long document workable in Overleaf.</source>
        <translation>Un archivo maestro y una carpeta sections/: el maestro lleva el preámbulo y las líneas \input, y cada capítulo es un archivo editable propio. Así un documento largo se puede trabajar en Overleaf.</translation>
    </message>
    <message>
        <source>Top level (chapters)</source>
        <translation>Nivel superior (capítulos)</translation>
    </message>
    <message>
        <source>Two levels down</source>
        <translation>Dos niveles más abajo</translation>
    </message>
    <message>
        <source>Three levels down</source>
        <translation>Tres niveles más abajo</translation>
    </message>
    <message>
        <source>Every document</source>
        <translation>Cada documento</translation>
    </message>
    <message>
        <source>How far down the binder to break the document up — a paper usually wants one file per section, a thesis one per chapter</source>
        <translation>Hasta qué nivel del archivador dividir el documento: un artículo suele querer un archivo por sección y una tesis uno por capítulo</translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation>Dividir en:</translation>
    </message>
    <message>
        <source>Submission bundle (figures and .bib as separate files)</source>
        <translation>Paquete de envío (figuras y .bib como archivos aparte)</translation>
    </message>
    <message>
        <source>A dated folder holding the manuscript, every figure as its own numbered file, a caption list, the bibliography as one References.bib, and a README recording how it was produced</source>
        <translation>Una carpeta con fecha que contiene el manuscrito, cada figura como archivo numerado propio, una lista de pies, la bibliografía en un único References.bib y un README que registra cómo se generó</translation>
    </message>
    <message>
        <source>Also include:</source>
        <translation>Incluir también:</translation>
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
        <translation>Código Markdown</translation>
    </message>
    <message>
        <source>Extra deliverables compiled into the same folder beside the format chosen above — one bundle with everything a journal upload needs</source>
        <translation>Entregables adicionales compilados en la misma carpeta junto al formato elegido arriba: un paquete con todo lo que pide el envío a una revista</translation>
    </message>
    <message>
        <source>Check cross-references and citations first</source>
        <translation>Revisar antes las referencias cruzadas y las citas</translation>
    </message>
    <message>
        <source>Runs Check Manuscript (Ctrl+Alt+K) before compiling — a broken @fig: reference prints as “??” in the output</source>
        <translation>Ejecuta Revisar manuscrito (Ctrl+Alt+K) antes de compilar: una referencia @fig: rota sale como «??» en el resultado</translation>
    </message>
    <message>
        <source>Snapshot the manuscript</source>
        <translation>Tomar una instantánea del manuscrito</translation>
    </message>
    <message>
        <source>Keeps the text that produced this file, labelled with the format and date, so Compare Manuscript can answer “what changed since we submitted?”. An unchanged manuscript is skipped.</source>
        <translation>Conserva el texto que produjo este archivo, etiquetado con el formato y la fecha, para que Comparar manuscrito pueda responder «¿qué cambió desde que lo enviamos?». Un manuscrito sin cambios se omite.</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>In the document</source>
        <translation>En el documento</translation>
    </message>
    <message>
        <source>Separate review file</source>
        <translation>Archivo de revisión aparte</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Editorial comments are left out unless you ask for them — a submission should never carry them by accident</source>
        <translation>Los comentarios editoriales se omiten salvo que los pidas: un envío nunca debería llevarlos por accidente</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Remove (accept all)</source>
        <translation>Quitar (aceptar todo)</translation>
    </message>
    <message>
        <source>Show as tracked changes</source>
        <translation>Mostrar como cambios controlados</translation>
    </message>
    <message>
        <source>Original (reject all)</source>
        <translation>Original (rechazar todo)</translation>
    </message>
    <message>
        <source>Tracked changes:</source>
        <translation>Cambios controlados:</translation>
    </message>
    <message>
        <source>The defaults file decides every option for this card (Advanced).</source>
        <translation>El archivo de valores predeterminados decide cada opción de esta tarjeta (Avanzado).</translation>
    </message>
    <message>
        <source>Options the defaults file sets are left to it (see Advanced).</source>
        <translation>Las opciones que fija el archivo de valores predeterminados se le dejan a él (ver Avanzado).</translation>
    </message>
    <message>
        <source> Plain Markdown has no include syntax, so the master lists the files and the pandoc command that builds them — choose Quarto (.qmd) for real includes.</source>
        <translation> El Markdown simple no tiene sintaxis de inclusión, así que el maestro enumera los archivos y la orden de pandoc que los une: elige Quarto (.qmd) para inclusiones reales.</translation>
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
        <translation type="unfinished">Abrir</translation>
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
        <translation type="unfinished">Actualizar</translation>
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
        <translation>Volver a renderizar la vista previa (recoge las figuras, estilos y archivos cambiados en el disco)</translation>
    </message>
    <message>
        <source>Current document only</source>
        <translation>Solo el documento actual</translation>
    </message>
    <message>
        <source>Whole manuscript — resolves @fig:/@tbl:/@eq: references across all documents</source>
        <translation>Manuscrito completo: resuelve las referencias @fig:/@tbl:/@eq: en todos los documentos</translation>
    </message>
    <message>
        <source>Preview scope: the current document, or the whole manuscript (resolves @fig:/@tbl:/@eq: references across documents)</source>
        <translation>Alcance de la vista previa: el documento actual o el manuscrito completo (resuelve las referencias @fig:/@tbl:/@eq: entre documentos)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Reset zoom to 100%</source>
        <translation>Restablecer el zoom al 100 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Preview style: %1 — choose the font and layout used by the HTML preview</source>
        <translation>Estilo de vista previa: %1; elige la fuente y el diseño de la vista previa HTML</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental). PDF: paged, print-fidelity typeset pages.</source>
        <translation>Web: HTML seleccionable; haz doble clic para saltar al código (la exportación HTML de Typst es experimental). PDF: páginas compuestas fieles a la impresión.</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental)</source>
        <translation>Web: HTML seleccionable; haz doble clic para saltar al código (la exportación HTML de Typst es experimental)</translation>
    </message>
    <message>
        <source>PDF: paged, print-fidelity typeset pages</source>
        <translation>PDF: páginas compuestas fieles a la impresión</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type. PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits to update them.</source>
        <translation>Web: la vista previa HTML, actualizada mientras escribes. PDF: las páginas impresas reales, renderizadas con el motor PDF; pulsa Actualizar tras editar.</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type</source>
        <translation>Web: la vista previa HTML, actualizada mientras escribes</translation>
    </message>
    <message>
        <source>PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits</source>
        <translation>PDF: las páginas impresas reales, renderizadas con el motor PDF; pulsa Actualizar tras editar</translation>
    </message>
    <message>
        <source>Rendering with Quarto — resolves cross-references, renders Mermaid, and includes code output when present. Click to turn off; re-runs on refresh, not while you type.</source>
        <translation>Renderizado con Quarto: resuelve las referencias cruzadas, dibuja Mermaid e incluye la salida del código si la hay. Haz clic para desactivarlo; se repite al actualizar, no mientras escribes.</translation>
    </message>
    <message>
        <source>Render with Quarto to resolve references such as @fig-example and draw Mermaid diagrams. Code cells run when present.</source>
        <translation>Renderizar con Quarto para resolver referencias como @fig-example y dibujar diagramas Mermaid. Las celdas de código se ejecutan si las hay.</translation>
    </message>
    <message>
        <source>Code cells run only in a project you trust; until then Quarto renders them without running them.</source>
        <translation>Las celdas de código solo se ejecutan en un proyecto de confianza; hasta entonces Quarto las renderiza sin ejecutarlas.</translation>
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
        <translation>Terminar la búsqueda</translation>
    </message>
</context>
<context>
    <name>velto::ProjectHealthSheet</name>
    <message>
        <source>Project Health</source>
        <translation>Estado del proyecto</translation>
    </message>
    <message>
        <source>Safety, sync, and readiness for “%1”.</source>
        <translation>Seguridad, sincronización y preparación de «%1».</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Velto Cloud</source>
        <translation>Velto Cloud</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Copias de seguridad automáticas</translation>
    </message>
    <message>
        <source>Recovered conflict copies</source>
        <translation>Copias de conflicto recuperadas</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrito</translation>
    </message>
    <message>
        <source>Manuscript check</source>
        <translation>Revisión del manuscrito</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>Assets &amp; files</source>
        <translation>Recursos y archivos</translation>
    </message>
    <message>
        <source>Linked files</source>
        <translation>Archivos vinculados</translation>
    </message>
    <message>
        <source>Project on disk</source>
        <translation>Proyecto en el disco</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Archivos más grandes</translation>
    </message>
    <message>
        <source>External tools</source>
        <translation>Herramientas externas</translation>
    </message>
    <message>
        <source>Pandoc</source>
        <translation>Pandoc</translation>
    </message>
    <message>
        <source>PDF engines</source>
        <translation>Motores PDF</translation>
    </message>
    <message>
        <source>This view reports status only; it never changes your manuscript.</source>
        <translation>Esta vista solo informa del estado; nunca cambia tu manuscrito.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Show…</source>
        <translation>Mostrar…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Nothing over 256 KB — no cleanup needed.</source>
        <translation>Nada de más de 256 KB: no hace falta limpiar.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Select jumps to the file in the binder — deleting it there removes it from the project (and, for shared projects, from the server and every device).</source>
        <translation>Seleccionar salta al archivo en el archivador: eliminarlo ahí lo quita del proyecto (y, en los proyectos compartidos, del servidor y de todos los dispositivos).</translation>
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
        <translation type="unfinished">Editor</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation type="unfinished">Lienzo</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished">Diario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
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
        <translation type="unfinished">Ahora no</translation>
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
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation>Salir de Velto Writer</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>A thought, a quote, a BibTeX entry…</source>
        <translation>Una idea, una cita, una entrada BibTeX…</translation>
    </message>
    <message>
        <source>Clear the text</source>
        <translation>Borrar el texto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Journal Calendar</source>
        <translation>Calendario del diario</translation>
    </message>
    <message>
        <source>Open the Journal Calendar in the project window</source>
        <translation>Abrir el calendario del diario en la ventana del proyecto</translation>
    </message>
    <message>
        <source>Add Files to Research</source>
        <translation>Añadir archivos a investigación</translation>
    </message>
    <message>
        <source>Add files to the project&apos;s Research folder…</source>
        <translation>Añadir archivos a la carpeta de investigación del proyecto…</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Bandeja de entrada</translation>
    </message>
    <message>
        <source>Add to References</source>
        <translation>Añadir a las referencias</translation>
    </message>
    <message>
        <source>Add to today&apos;s journal entry (created if there isn&apos;t one)</source>
        <translation>Añadir a la entrada del diario de hoy (se crea si no existe)</translation>
    </message>
    <message>
        <source>Open a project to write in its journal</source>
        <translation>Abre un proyecto para escribir en su diario</translation>
    </message>
    <message>
        <source>Add to the project&apos;s Inbox document</source>
        <translation>Añadir al documento Bandeja de entrada del proyecto</translation>
    </message>
    <message>
        <source>Add to the Inbox — kept for the next project you open</source>
        <translation>Añadir a la bandeja de entrada: se guarda para el próximo proyecto que abras</translation>
    </message>
    <message>
        <source>Add these BibTeX entries to the project&apos;s References file; keys already there are skipped</source>
        <translation>Añadir estas entradas BibTeX al archivo de referencias del proyecto; las claves que ya están se omiten</translation>
    </message>
    <message>
        <source>Open a project to add BibTeX to its References</source>
        <translation>Abre un proyecto para añadir BibTeX a sus referencias</translation>
    </message>
    <message>
        <source>Paste BibTeX entries to add them to the project&apos;s References</source>
        <translation>Pega entradas BibTeX para añadirlas a las referencias del proyecto</translation>
    </message>
    <message>
        <source>Added 1 reference</source>
        <translation>Se añadió 1 referencia</translation>
    </message>
    <message>
        <source>Added %1 references</source>
        <translation>Se añadieron %1 referencias</translation>
    </message>
    <message>
        <source>Added %1, skipped %2 already there</source>
        <translation>Se añadieron %1; se omitieron %2 que ya estaban</translation>
    </message>
    <message>
        <source>Already in References: %1</source>
        <translation>Ya en las referencias: %1</translation>
    </message>
    <message>
        <source>That BibTeX couldn&apos;t be read — check its braces and commas.</source>
        <translation>Ese BibTeX no se pudo leer: revisa sus llaves y comas.</translation>
    </message>
    <message>
        <source>Add to Research</source>
        <translation>Añadir a investigación</translation>
    </message>
    <message>
        <source>Choose files to copy into “%1” ▸ Research.</source>
        <translation>Elige los archivos que se copiarán en «%1» ▸ Investigación.</translation>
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
        <translation type="unfinished">Captura rápida</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation type="unfinished">Salir de Velto Writer</translation>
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
        <translation type="unfinished">Sin título</translation>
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
        <translation type="unfinished">1 palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished">%1 palabras</translation>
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
        <translation>No se pudo citar esta selección</translation>
    </message>
    <message>
        <source>Select text in the preview and try again.</source>
        <translation>Selecciona texto en la vista previa y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Citation key matched from the bibliography by title</source>
        <translation>Clave de cita encontrada en la bibliografía por el título</translation>
    </message>
    <message>
        <source>Find in PDF</source>
        <translation>Buscar en el PDF</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Highlight the selected passage in the PDF (select a highlighted passage and click again to remove it). Saved into the PDF file itself, so it shows in other PDF readers too.</source>
        <translation>Resaltar el pasaje seleccionado en el PDF (selecciona un pasaje resaltado y vuelve a hacer clic para quitarlo). Se guarda en el propio archivo PDF, así que también se ve en otros lectores de PDF.</translation>
    </message>
    <message>
        <source>Attach a note to the selected passage — saved in the PDF as a comment, readable in other PDF readers</source>
        <translation>Adjuntar una nota al pasaje seleccionado: se guarda en el PDF como comentario, legible en otros lectores de PDF</translation>
    </message>
    <message>
        <source>Your notes and highlights in this PDF</source>
        <translation>Tus notas y resaltados en este PDF</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citar</translation>
    </message>
    <message>
        <source>Insert the selected passage into the document as a block quote with its citation and page</source>
        <translation>Insertar el pasaje seleccionado en el documento como cita en bloque con su referencia y página</translation>
    </message>
    <message>
        <source>Cite</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Insert a citation at the caret — the matched reference, or pick one (with the page, if a passage is selected)</source>
        <translation>Insertar una cita en el cursor: la referencia encontrada o una que elijas (con la página, si hay un pasaje seleccionado)</translation>
    </message>
    <message>
        <source>Select text in the Office preview, then insert it as a block quote with its matched citation</source>
        <translation>Selecciona texto en la vista previa de Office y luego insértalo como cita en bloque con su referencia</translation>
    </message>
    <message>
        <source>Close the reading pane</source>
        <translation>Cerrar el panel de lectura</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>The preview has no selected text. Select a passage in the preview first. If this file&apos;s preview doesn&apos;t show its text, open it in its Office app to copy the passage.</source>
        <translation>La vista previa no tiene texto seleccionado. Selecciona antes un pasaje en la vista previa. Si la vista previa de este archivo no muestra su texto, ábrelo en su aplicación de Office para copiar el pasaje.</translation>
    </message>
    <message>
        <source>Cite %1</source>
        <translation>Citar %1</translation>
    </message>
    <message>
        <source>No references yet — add a .bib file to the project</source>
        <translation>Aún no hay referencias: añade un archivo .bib al proyecto</translation>
    </message>
    <message>
        <source>Or choose another</source>
        <translation>O elige otra</translation>
    </message>
    <message>
        <source>Choose a reference</source>
        <translation>Elegir una referencia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>No notes or highlights yet.
Select a passage, then use the highlighter or the note button.</source>
        <translation>Aún no hay notas ni resaltados.
Selecciona un pasaje y usa el resaltador o el botón de nota.</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>p. %1</source>
        <translation>p. %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>velto::RenameLineEdit</name>
    <message>
        <source>Name</source>
        <translation type="unfinished">Nombre</translation>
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
        <translation type="unfinished">Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>velto::ResearchFileViewer</name>
    <message>
        <source>Copy Markdown Link</source>
        <translation type="unfinished">Copiar enlace Markdown</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Abrir con la aplicación predeterminada</translation>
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
        <translation type="unfinished">Añadir</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Reemplazar</translation>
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
        <translation type="unfinished">Sin título</translation>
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
        <translation>Preferencias</translation>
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
        <translation type="unfinished">Cambiar nombre…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Mostrar en el gestor de archivos</translation>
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
        <translation>Elegir cómo se ordenan los documentos</translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation>Ordenar por </translation>
    </message>
    <message>
        <source>Document Binder</source>
        <translation>Archivador de documentos</translation>
    </message>
    <message>
        <source>No open text files.</source>
        <translation>No hay archivos de texto abiertos.</translation>
    </message>
    <message>
        <source>No files match this search.</source>
        <translation>Ningún archivo coincide con esta búsqueda.</translation>
    </message>
    <message>
        <source>Matches in Document Binder</source>
        <translation>Coincidencias en el archivador de documentos</translation>
    </message>
    <message>
        <source>No matches in open files.</source>
        <translation>No hay coincidencias en los archivos abiertos.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>No headings in this file.</source>
        <translation>No hay encabezados en este archivo.</translation>
    </message>
    <message>
        <source>%1 · line %2</source>
        <translation>%1 · línea %2</translation>
    </message>
    <message>
        <source>Untitled heading</source>
        <translation>Encabezado sin título</translation>
    </message>
    <message>
        <source>Standalone File</source>
        <translation>Archivo independiente</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Show the file in the file manager</source>
        <translation>Mostrar el archivo en el gestor de archivos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Filter open files and search their text</source>
        <translation>Filtrar los archivos abiertos y buscar en su texto</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Borrar filtro</translation>
    </message>
    <message>
        <source>Search open files (Ctrl+Shift+F)</source>
        <translation>Buscar en los archivos abiertos (Ctrl+Mayús+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New file (click) — or open an existing one (arrow)</source>
        <translation>Archivo nuevo (clic) o abrir uno existente (flecha)</translation>
    </message>
    <message>
        <source>New or open a file</source>
        <translation>Crear o abrir un archivo</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Nuevo archivo…</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotNamerAlert</name>
    <message>
        <source>Take Snapshot</source>
        <translation type="unfinished">Tomar instantánea</translation>
    </message>
    <message>
        <source>A named copy of this document, kept in the project. Browse Snapshots (%1) compares and restores it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished">Etiqueta</translation>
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
        <translation type="unfinished">Listo</translation>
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
        <translation>1 palabra</translation>
    </message>
    <message>
        <source> words</source>
        <translation> palabras</translation>
    </message>
    <message>
        <source> min read</source>
        <translation> min de lectura</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
</context>
<context>
    <name>velto::StoragePane</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Remove Stale Temporary Files</source>
        <translation>Eliminar archivos temporales antiguos</translation>
    </message>
    <message>
        <source>Velto Writer storage</source>
        <translation>Almacenamiento de Velto Writer</translation>
    </message>
    <message>
        <source>Measuring Velto storage…</source>
        <translation>Midiendo el almacenamiento de Velto…</translation>
    </message>
    <message>
        <source>Storage details aren’t available yet.</source>
        <translation>Los detalles del almacenamiento aún no están disponibles.</translation>
    </message>
    <message>
        <source>App support and backups</source>
        <translation>Datos de la aplicación y copias de seguridad</translation>
    </message>
    <message>
        <source>Regenerable cache</source>
        <translation>Caché regenerable</translation>
    </message>
    <message>
        <source>Temporary render files</source>
        <translation>Archivos de renderizado temporales</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Más de 30 días</translation>
    </message>
    <message>
        <source>Projects and external tools aren’t included. This view measures only Velto’s own support files, cache, and generated render scratch files.</source>
        <translation>No se incluyen los proyectos ni las herramientas externas. Esta vista solo mide los archivos propios de Velto, su caché y los archivos temporales de renderizado que genera.</translation>
    </message>
    <message>
        <source>Automatic cleanup</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>At launch, Velto removes only its own temporary compile and preview files older than 30 days. Project folders and other apps’ files are never scanned or changed.</source>
        <translation>Al iniciar, Velto solo elimina sus propios archivos temporales de compilación y vista previa de más de 30 días. Nunca examina ni cambia las carpetas de proyecto ni los archivos de otras aplicaciones.</translation>
    </message>
    <message>
        <source>Advanced…</source>
        <translation>Avanzado…</translation>
    </message>
    <message>
        <source>Remove stale Velto temporary files?</source>
        <translation>¿Eliminar los archivos temporales antiguos de Velto?</translation>
    </message>
    <message>
        <source>Only Velto-generated compile and preview scratch files older than 30 days will be removed.</source>
        <translation>Solo se eliminarán los archivos temporales de compilación y vista previa generados por Velto con más de 30 días.</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Eliminar archivos</translation>
    </message>
    <message>
        <source>No stale Velto temporary files needed removal.</source>
        <translation>No había archivos temporales antiguos de Velto que eliminar.</translation>
    </message>
    <message>
        <source>Removed </source>
        <translation>Eliminados: </translation>
    </message>
    <message>
        <source> file(s), freeing </source>
        <translation> archivo(s), liberando </translation>
    </message>
</context>
<context>
    <name>velto::StyleTab</name>
    <message>
        <source>Bibliography:</source>
        <translation>Bibliografía:</translation>
    </message>
    <message>
        <source>The CSL style used by every renderer and the preview — download styles from the Zotero style repository</source>
        <translation>El estilo CSL que usan todos los renderizadores y la vista previa: descarga estilos del repositorio de estilos de Zotero</translation>
    </message>
    <message>
        <source>Citation style:</source>
        <translation>Estilo de citas:</translation>
    </message>
    <message>
        <source>A .docx whose styles format the compiled Word document — e.g. a journal or thesis template. In Word: modify a document’s styles, save it, choose it here.</source>
        <translation>Un .docx cuyos estilos dan formato al documento de Word compilado, por ejemplo una plantilla de revista o de tesis. En Word: modifica los estilos de un documento, guárdalo y elígelo aquí.</translation>
    </message>
    <message>
        <source>Word template:</source>
        <translation>Plantilla de Word:</translation>
    </message>
    <message>
        <source>Custom pandoc Lua filters, run after pandoc-crossref. Saved with the compile profile, so different profiles can carry different filters. A filter whose file has moved is skipped.</source>
        <translation>Filtros Lua de pandoc propios, que se ejecutan después de pandoc-crossref. Se guardan con el perfil de compilación, así que cada perfil puede llevar filtros distintos. Un filtro cuyo archivo se ha movido se omite.</translation>
    </message>
    <message>
        <source>Lua filters:</source>
        <translation>Filtros Lua:</translation>
    </message>
    <message>
        <source>Drag to set the exact order pandoc runs filters, citeproc, and pandoc-crossref for this project — e.g. put pandoc-ling above citeproc so example refs resolve first. Writes the project&apos;s compile Defaults file, shared with Project Settings ▸ Compile.</source>
        <translation>Arrastra para fijar el orden exacto en que pandoc ejecuta los filtros, citeproc y pandoc-crossref en este proyecto; por ejemplo, pon pandoc-ling encima de citeproc para que las referencias de ejemplos se resuelvan antes. Escribe el archivo de valores predeterminados del proyecto, compartido con Ajustes del proyecto ▸ Compilación.</translation>
    </message>
    <message>
        <source>This project uses a compile Defaults file (Project Settings), which controls filter order — including placement relative to citeproc. These profile filters run after the file&apos;s filters.</source>
        <translation>Este proyecto usa un archivo de valores predeterminados de compilación (Ajustes del proyecto), que controla el orden de los filtros, incluida su posición respecto a citeproc. Los filtros de este perfil se ejecutan después de los del archivo.</translation>
    </message>
    <message>
        <source>Filter order:</source>
        <translation>Orden de los filtros:</translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation>Metadatos de formato (YAML)</translation>
    </message>
    <message>
        <source>Quarto/pandoc keys merged into the front matter — e.g. fontsize, geometry, mainfont, classoption, toc-depth, or a quarto `format:` block.</source>
        <translation>Claves de Quarto/pandoc que se fusionan en el preámbulo, por ejemplo fontsize, geometry, mainfont, classoption, toc-depth o un bloque `format:` de quarto.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Set up…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Common Styles</source>
        <translation>Estilos habituales</translation>
    </message>
    <message>
        <source>Choose CSL File…</source>
        <translation>Elegir archivo CSL…</translation>
    </message>
    <message>
        <source>Choose Citation Style (CSL)</source>
        <translation>Elegir estilo de citas (CSL)</translation>
    </message>
    <message>
        <source>Citation styles (*.csl *.xml);;All files (*)</source>
        <translation>Estilos de citas (*.csl *.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>pandoc default styles</source>
        <translation>Estilos predeterminados de pandoc</translation>
    </message>
    <message>
        <source>Choose Word Template…</source>
        <translation>Elegir plantilla de Word…</translation>
    </message>
    <message>
        <source>Choose Word Template — a .docx whose styles will format the compiled document</source>
        <translation>Elegir plantilla de Word: un .docx cuyos estilos darán formato al documento compilado</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documentos de Word (*.docx)</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Add Lua Filter…</source>
        <translation>Añadir filtro Lua…</translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation>Elige uno o varios archivos de filtro Lua de pandoc (.lua).</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Filtros Lua (*.lua *.LUA);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>velto::SuggestingPane</name>
    <message>
        <source>Full Markup</source>
        <translation>Todas las marcas</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Marcas simples</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Sin marcas</translation>
    </message>
    <message>
        <source>How much of each tracked change to show. Full Markup: the complete raw {++ ++} / {-- --} markup in every paragraph, coloured by author — nothing hidden. Simple Markup: the final text with insertions still marked and a margin change bar. No Markup: clean, as if every change were accepted. In Simple and No Markup, the paragraph you&apos;re editing reveals its raw source.</source>
        <translation>Cuánto de cada cambio controlado se muestra. Todas las marcas: el marcado {++ ++} / {-- --} completo en cada párrafo, coloreado por autor, nada oculto. Marcas simples: el texto final con las inserciones aún marcadas y una barra de cambios en el margen. Sin marcas: limpio, como si se aceptara cada cambio. Con marcas simples o sin marcas, el párrafo que editas muestra su código fuente.</translation>
    </message>
    <message>
        <source>Markup:</source>
        <translation>Marcas:</translation>
    </message>
    <message>
        <source>Word / character</source>
        <translation>Palabra / carácter</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>How finely an edit is recorded as a suggestion</source>
        <translation>Con qué detalle se registra una edición como sugerencia</translation>
    </message>
    <message>
        <source>Granularity:</source>
        <translation>Granularidad:</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Save a snapshot when Suggesting starts</source>
        <translation>Guardar una instantánea al empezar las sugerencias</translation>
    </message>
    <message>
        <source>Capture the document the moment you turn tracking on, so you can always compare against it</source>
        <translation>Capturar el documento en el momento en que activas el control, para poder compararlo siempre</translation>
    </message>
    <message>
        <source>Changes are colored by author — each reviewer&apos;s edits in their own color, insertions underlined and deletions struck through. Your color follows the name set in Writing ▸ Your name.</source>
        <translation>Los cambios se colorean por autor: las ediciones de cada revisor en su color, inserciones subrayadas y eliminaciones tachadas. Tu color sigue el nombre definido en Escritura ▸ Tu nombre.</translation>
    </message>
    <message>
        <source>Tracked changes are tinted by who made them, using the shared author palette — the same colors as the web.</source>
        <translation>Los cambios controlados se tiñen según quién los hizo, con la paleta de autores compartida: los mismos colores que en la web.</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colores:</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Listo</translation>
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
        <translation>Las palabras clave y las #etiquetas del texto alimentan este índice.</translation>
    </message>
    <message>
        <source>Tags: %1 · mentions: %2 — click a document to jump to it</source>
        <translation>Etiquetas: %1 · menciones: %2; haz clic en un documento para ir a él</translation>
    </message>
    <message>
        <source> · keyword</source>
        <translation> · palabra clave</translation>
    </message>
    <message>
        <source>Keyword on %1 — opens the document</source>
        <translation>Palabra clave de %1: abre el documento</translation>
    </message>
    <message>
        <source>Jump to “#%1” in %2</source>
        <translation>Ir a «#%1» en %2</translation>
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
        <translation type="unfinished">Filtrar</translation>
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
        <translation type="unfinished">Actualizar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Listo</translation>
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
        <translation type="unfinished">Borrar</translation>
    </message>
</context>
<context>
    <name>velto::TargetsPopover</name>
    <message>
        <source>Writing Targets</source>
        <translation>Objetivos de escritura</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Este documento</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>whole manuscript</source>
        <translation>manuscrito completo</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Writing Sprint</source>
        <translation>Sprint de escritura</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>focused, timed</source>
        <translation>concentrado, cronometrado</translation>
    </message>
    <message>
        <source>Goals aren&apos;t saved for a single file — the history below belongs to projects. Open this file in a project to keep its targets.</source>
        <translation>Los objetivos no se guardan para un archivo suelto: el historial de abajo pertenece a los proyectos. Abre este archivo en un proyecto para conservar sus objetivos.</translation>
    </message>
    <message>
        <source>1 word so far</source>
        <translation>1 palabra hasta ahora</translation>
    </message>
    <message>
        <source>%1 words so far</source>
        <translation>%1 palabras hasta ahora</translation>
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
        <translation type="unfinished">Metadatos de formato (YAML)</translation>
    </message>
    <message>
        <source>The binder structure lives in the template file. To change it, create a project from this template, adjust the binder, and use File ▸ Export Project as Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Save to Velto Cloud…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Elegir…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Duplicar</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished">Editar…</translation>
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
        <translation type="unfinished">Fuente del texto:</translation>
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
        <translation type="unfinished">Otra…</translation>
    </message>
</context>
<context>
    <name>velto::ToolSetupSheet</name>
    <message>
        <source>Set Up External Tools</source>
        <translation>Configurar herramientas externas</translation>
    </message>
    <message>
        <source>Looking for the tools…</source>
        <translation>Buscando las herramientas…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>Copies the full tool-resolution state — paths, settings, probes — for a bug report</source>
        <translation>Copia el estado completo de la búsqueda de herramientas (rutas, ajustes, sondeos) para un informe de error</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Install everything at once</source>
        <translation>Instalar todo de una vez</translation>
    </message>
    <message>
        <source>Install Tools…</source>
        <translation>Instalar herramientas…</translation>
    </message>
    <message>
        <source>Opens a terminal and runs the command — it asks for your password.</source>
        <translation>Abre un terminal y ejecuta la orden: te pedirá la contraseña.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copiar orden</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Copiado ✓</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Choose Installed Binary…</source>
        <translation>Elegir ejecutable instalado…</translation>
    </message>
    <message>
        <source>Point Velto Writer at a copy you&apos;ve already installed</source>
        <translation>Indicar a Velto Writer una copia que ya tienes instalada</translation>
    </message>
    <message>
        <source>Choose the tool executable or mise shim itself — not the mise or pixi manager.</source>
        <translation>Elige el ejecutable de la herramienta o el propio shim de mise, no el gestor mise o pixi.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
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
        <translation type="unfinished">Elegir…</translation>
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
        <translation type="unfinished">Automática (la mejor instalada)</translation>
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
        <translation type="unfinished">Pegar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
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
        <translation>Escritura larga y estructurada
en Markdown y Typst.</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Nuevo proyecto…</translation>
    </message>
    <message>
        <source>Start a project from a template — or, from the menu, a single file</source>
        <translation>Empezar un proyecto a partir de una plantilla o, desde el menú, un archivo suelto</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>A single Markdown or Typst file, with no project around it — choose the format in the save panel</source>
        <translation>Un único archivo Markdown o Typst, sin proyecto alrededor: elige el formato en el panel de guardado</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open a Velto project, or a single Markdown, Typst, or text file</source>
        <translation>Abrir un proyecto de Velto o un archivo suelto de Markdown, Typst o texto</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Create a project from a Scrivener project or a folder of Markdown files</source>
        <translation>Crear un proyecto a partir de un proyecto de Scrivener o de una carpeta de archivos Markdown</translation>
    </message>
    <message>
        <source>Import &amp;Scrivener Project…</source>
        <translation>Importar proyecto de &amp;Scrivener…</translation>
    </message>
    <message>
        <source>A new project from a .scriv: its Draft becomes the Draft, its Research the Research folder; synopses, labels and status come too</source>
        <translation>Un proyecto nuevo a partir de un .scriv: su borrador pasa a ser el borrador y su investigación la carpeta de investigación; las sinopsis, etiquetas y estados también vienen</translation>
    </message>
    <message>
        <source>Import &amp;Markdown Folder…</source>
        <translation>Importar carpeta de &amp;Markdown…</translation>
    </message>
    <message>
        <source>A new project from a folder of Markdown files: files and subfolders become the Draft; figures and PDFs go to Research</source>
        <translation>Un proyecto nuevo a partir de una carpeta de archivos Markdown: los archivos y subcarpetas pasan a ser el borrador; las figuras y los PDF van a investigación</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear the recent projects list</source>
        <translation>Borrar la lista de proyectos recientes</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Remove from Recents</source>
        <translation>Quitar de recientes</translation>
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
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Archivador</translation>
    </message>
    <message>
        <source>Show or hide the binder</source>
        <translation>Mostrar u ocultar el archivador</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back to the previously viewed document (Ctrl+[)</source>
        <translation>Volver al documento visto anteriormente (Ctrl+[)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Adelante (Ctrl+])</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Modo composición</translation>
    </message>
    <message>
        <source>Write in the distraction-free room (F11) — Shift-click for a window instead of full screen</source>
        <translation>Escribir en el espacio sin distracciones (F11): Mayús-clic para una ventana en lugar de pantalla completa</translation>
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
        <translation type="unfinished">Estado</translation>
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
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Attributed to your comments and suggested edits, so co-authors sharing this project can tell whose is whose. Stored in the project&apos;s side files and nowhere else.</source>
        <translation>Se atribuye a tus comentarios y ediciones sugeridas, para que los coautores de este proyecto sepan qué es de quién. Se guarda en los archivos auxiliares del proyecto y en ningún otro sitio.</translation>
    </message>
    <message>
        <source>Enable live co-editing</source>
        <translation>Activar la coedición en vivo</translation>
    </message>
    <message>
        <source>Sync edits live with collaborators on shared server projects. Off keeps this project local-only until you turn it back on.</source>
        <translation>Sincronizar las ediciones en vivo con los colaboradores en proyectos compartidos del servidor. Desactivado, este proyecto queda solo en local hasta que lo vuelvas a activar.</translation>
    </message>
    <message>
        <source>Show collaborators&apos; cursors</source>
        <translation>Mostrar los cursores de los colaboradores</translation>
    </message>
    <message>
        <source>Draw each connected co-author&apos;s caret and name tag where they&apos;re typing, live</source>
        <translation>Dibujar en vivo el cursor y la etiqueta con el nombre de cada coautor conectado donde esté escribiendo</translation>
    </message>
    <message>
        <source>Highlight collaborators&apos; selections</source>
        <translation>Resaltar las selecciones de los colaboradores</translation>
    </message>
    <message>
        <source>Tint the text another co-author has selected in their presence colour</source>
        <translation>Teñir el texto que otro coautor ha seleccionado con su color de presencia</translation>
    </message>
    <message>
        <source>Turns off the on-screen presence layers only — you stay connected and your edits still sync in real time. Authorship colours are turned on per window in View ▸ Show Authorship Colours.</source>
        <translation>Solo desactiva las capas de presencia en pantalla: sigues conectado y tus ediciones se sincronizan en tiempo real. Los colores de autoría se activan por ventana en Ver ▸ Mostrar colores de autoría.</translation>
    </message>
    <message>
        <source>Live co-editing:</source>
        <translation>Coedición en vivo:</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Revisar la ortografía</translation>
    </message>
    <message>
        <source>Correct spelling automatically</source>
        <translation>Corregir la ortografía automáticamente</translation>
    </message>
    <message>
        <source>Smart quotes, dashes, and text replacement</source>
        <translation>Comillas y guiones tipográficos, y sustitución de texto</translation>
    </message>
    <message>
        <source>Off by default — curly quotes break markdown code spans, and pandoc typesets smart punctuation at compile time anyway</source>
        <translation>Desactivado por defecto: las comillas tipográficas rompen los fragmentos de código Markdown, y pandoc compone la puntuación tipográfica al compilar de todos modos</translation>
    </message>
    <message>
        <source>While typing:</source>
        <translation>Al escribir:</translation>
    </message>
    <message>
        <source>Your own words and phrases to flag — one per line, or comma-separated. Matched whole-word, ignoring case. Switch the category on in Write ▸ Style Check.</source>
        <translation>Tus propias palabras y expresiones que marcar: una por línea o separadas por comas. Palabras completas, sin distinguir mayúsculas. Activa la categoría en Escribir ▸ Revisión de estilo.</translation>
    </message>
    <message>
        <source>Style Check — custom terms:</source>
        <translation>Revisión de estilo: términos propios:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Automatic (best installed)</source>
        <translation>Automática (la mejor instalada)</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Off: no speech engine is installed (speech-dispatcher with espeak-ng, or flite).</source>
        <translation>Desactivado: no hay ningún motor de voz instalado (speech-dispatcher con espeak-ng, o flite).</translation>
    </message>
    <message>
        <source>Review ▸ Read Aloud reads once a speech engine is installed.</source>
        <translation>Revisar ▸ Leer en voz alta funciona en cuanto haya un motor de voz instalado.</translation>
    </message>
    <message>
        <source>Read aloud:</source>
        <translation>Leer en voz alta:</translation>
    </message>
    <message>
        <source>Normalize list markers to “-”</source>
        <translation>Unificar las marcas de lista en «-»</translation>
    </message>
    <message>
        <source>* and + unordered list markers become -</source>
        <translation>Las marcas de lista * y + pasan a ser -</translation>
    </message>
    <message>
        <source>Fix skipped heading levels</source>
        <translation>Corregir niveles de encabezado saltados</translation>
    </message>
    <message>
        <source>A heading may step down at most one level — # followed by ### becomes ## (whole-document clean-ups only)</source>
        <translation>Un encabezado solo puede bajar un nivel: # seguido de ### pasa a ser ## (solo al limpiar el documento entero)</translation>
    </message>
    <message>
        <source>Hard-wrap paragraphs at the line-length limit</source>
        <translation>Cortar los párrafos en el límite de longitud de línea</translation>
    </message>
    <message>
        <source>Plain prose paragraphs re-wrap at the editor&apos;s characters-per-line setting; headings, lists, quotes, tables, and code are untouched, and hard line breaks stay put</source>
        <translation>Los párrafos de prosa se vuelven a cortar según el ajuste de caracteres por línea del editor; los encabezados, listas, citas, tablas y código no se tocan, y los saltos de línea forzados se mantienen</translation>
    </message>
    <message>
        <source>Straighten curly quotes</source>
        <translation>Enderezar las comillas tipográficas</translation>
    </message>
    <message>
        <source>“ ” ‘ ’ become straight quotes and … becomes ... — pandoc re-typesets smart punctuation at compile time, so plain source loses nothing</source>
        <translation>“ ” ‘ ’ pasan a ser comillas rectas y … pasa a ser ...: pandoc vuelve a componer la puntuación tipográfica al compilar, así que el texto fuente no pierde nada</translation>
    </message>
    <message>
        <source>Clean Up Text also:</source>
        <translation>Limpiar texto también:</translation>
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
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>velto::ZoomControl</name>
    <message>
        <source>Zoom out (Ctrl+−)</source>
        <translation>Alejar (Ctrl+−)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom the view — the text size in Preferences and your exports are unchanged</source>
        <translation>Ampliar la vista: el tamaño del texto en Preferencias y tus exportaciones no cambian</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+=)</source>
        <translation>Acercar (Ctrl+=)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>View zoom — click for actual size (Ctrl+0)</source>
        <translation>Zoom de la vista: haz clic para el tamaño real (Ctrl+0)</translation>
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
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
