<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AIContextSources</name>
    <message>
        <source>Research: %1</source>
        <translation>Investigación: %1</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>(the server sent an HTML error page)</source>
        <translation>(el servidor envió una página de error HTML)</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the local model — %1. Is Ollama, LM Studio or Unsloth running?</source>
        <translation>No se pudo contactar con el modelo local — %1. ¿Está en marcha Ollama, LM Studio o Unsloth?</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t available: %1</source>
        <translation>El modelo del dispositivo no está disponible: %1</translation>
    </message>
    <message>
        <source>The model replied with an error (%1). %2</source>
        <translation>El modelo respondió con un error (%1). %2</translation>
    </message>
    <message>
        <source>The local model sent a reply with no text. %1</source>
        <translation>El modelo local envió una respuesta sin texto. %1</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t seem to be installed on this computer. Install it, or choose another provider in %2.</source>
        <translation>%1 no parece estar instalado en este equipo. Instálelo o elija otro proveedor en %2.</translation>
    </message>
    <message>
        <source>Linux refused to run %1 (permission denied). Usually one of:
• the file isn&apos;t executable — `chmod +x %1` in a terminal;
• it lies on a drive mounted without the right to run programs (noexec);
• it&apos;s a script whose interpreter isn&apos;t where the app can see it — give the full path in %2.</source>
        <translation>Linux se negó a ejecutar %1 (permiso denegado). Normalmente es por una de estas causas:
• el archivo no es ejecutable — `chmod +x %1` en una terminal;
• está en una unidad montada sin permiso para ejecutar programas (noexec);
• es un script cuyo intérprete no está donde la aplicación puede verlo — indique la ruta completa en %2.</translation>
    </message>
    <message>
        <source>The writing assistant is off. Turn it on in %1.</source>
        <translation>El asistente de escritura está desactivado. Actívelo en %1.</translation>
    </message>
    <message>
        <source>No API key for that provider. Add one in %1, or switch to the Claude app or a local model.</source>
        <translation>No hay clave de API para ese proveedor. Añada una en %1 o cambie a la aplicación de Claude o a un modelo local.</translation>
    </message>
    <message>
        <source>The model returned nothing.</source>
        <translation>El modelo no devolvió nada.</translation>
    </message>
    <message>
        <source>The local model didn&apos;t finish within 10 minutes. Expanding a long passage on a local model can be slow — try a shorter selection, a smaller or faster model, or a simpler instruction.</source>
        <translation>El modelo local no terminó en 10 minutos. Ampliar un pasaje largo con un modelo local puede ser lento: pruebe con una selección más corta, un modelo más pequeño o rápido, o una instrucción más sencilla.</translation>
    </message>
    <message>
        <source>This provider opens the Claude app instead of answering here — use Send to Claude.</source>
        <translation>Este proveedor abre la aplicación de Claude en lugar de responder aquí: use «Enviar a Claude».</translation>
    </message>
    <message>
        <source>Couldn&apos;t build the link to the Claude app.</source>
        <translation>No se pudo crear el enlace a la aplicación de Claude.</translation>
    </message>
    <message>
        <source>This build can&apos;t run the Claude command line (the Flatpak sandbox forbids it). Use the Claude app, a local model, or an API key.</source>
        <translation>Esta versión no puede ejecutar la línea de órdenes de Claude (el entorno aislado de Flatpak lo impide). Use la aplicación de Claude, un modelo local o una clave de API.</translation>
    </message>
    <message>
        <source>Velto Writer won&apos;t send the API key over plain http to a server on another computer. Use an https:// address, or remove the key in %1.</source>
        <translation>Velto Writer no enviará la clave de API por http sin cifrar a un servidor de otro equipo. Use una dirección https:// o quite la clave en %1.</translation>
    </message>
    <message>
        <source>The instructions are too long to hand to the %1 command (more than 128 KB). Shorten the instruction and try again.</source>
        <translation>Las instrucciones son demasiado largas para la orden %1 (más de 128 KB). Acorte la instrucción y vuelva a intentarlo.</translation>
    </message>
</context>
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
    <name>AgentCommands</name>
    <message>
        <source>The claude command reported an error without a message.</source>
        <translation>La orden claude informó de un error sin mensaje.</translation>
    </message>
    <message>
        <source>The claude command returned an error before sending anything — usually it isn&apos;t signed in. Run `claude` once in a terminal and sign in (or `claude login`), then try again.</source>
        <translation>La orden claude devolvió un error antes de enviar nada; normalmente es que no tiene la sesión iniciada. Ejecute `claude` una vez en una terminal e inicie sesión (o `claude login`) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>(No tokens were used, which usually means the command isn&apos;t signed in — run `claude` once in a terminal.)</source>
        <translation>(No se usaron tokens, lo que suele indicar que la orden no tiene la sesión iniciada: ejecute `claude` una vez en una terminal).</translation>
    </message>
    <message>
        <source>The claude command exited without a message. Run it once in a terminal to check it&apos;s signed in.</source>
        <translation>La orden claude terminó sin mensaje. Ejecútela una vez en una terminal para comprobar que tiene la sesión iniciada.</translation>
    </message>
    <message>
        <source>Sign in to Codex first: run `codex login` in a terminal (it uses your ChatGPT account).</source>
        <translation>Inicie sesión primero en Codex: ejecute `codex login` en una terminal (usa su cuenta de ChatGPT).</translation>
    </message>
    <message>
        <source>The codex command exited without a message.</source>
        <translation>La orden codex terminó sin mensaje.</translation>
    </message>
    <message>
        <source>The Claude Code command line</source>
        <translation>La línea de órdenes de Claude Code</translation>
    </message>
    <message>
        <source>OpenAI&apos;s Codex command line</source>
        <translation>La línea de órdenes Codex de OpenAI</translation>
    </message>
    <message>
        <source>Claude reported an error.</source>
        <translation>Claude informó de un error.</translation>
    </message>
    <message>
        <source>The %1 command didn&apos;t answer within 10 minutes, so it was stopped.</source>
        <translation>La orden %1 no respondió en 10 minutos, así que se detuvo.</translation>
    </message>
</context>
<context>
    <name>AnalysisScripts</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>No se pudo leer %1 como texto.</translation>
    </message>
</context>
<context>
    <name>AssistantJobs</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Sinopsis</translation>
    </message>
    <message>
        <source>Answered from the documents selected in the binder (Ctrl-click several, or select a folder) or the whole manuscript — and if the text doesn&apos;t say, the answer says so.</source>
        <translation>Se responde a partir de los documentos seleccionados en el archivador (Ctrl-clic para varios, o seleccione una carpeta) o de todo el manuscrito; si el texto no lo dice, la respuesta lo indica.</translation>
    </message>
    <message>
        <source>Drafts a journal-style abstract from the manuscript, or from the documents selected in the binder. Copy it; nothing is inserted.</source>
        <translation>Redacta un resumen al estilo de una revista a partir del manuscrito o de los documentos seleccionados en el archivador. Cópielo; no se inserta nada.</translation>
    </message>
    <message>
        <source>Summarizes the selected document, folder or documents — or the whole manuscript — in up to three sentences; one document or folder can take it as its synopsis.</source>
        <translation>Resume el documento, la carpeta o los documentos seleccionados —o todo el manuscrito— en hasta tres frases; un documento o una carpeta puede tomarlo como sinopsis.</translation>
    </message>
    <message>
        <source>Reads the selected document — or several selected in the binder (Ctrl-click), together — as a referee would, and returns objections tied to passages, added as comments you can resolve.</source>
        <translation>Lee el documento seleccionado —o varios seleccionados en el archivador (Ctrl-clic) juntos— como lo haría un revisor y devuelve objeciones ligadas a pasajes, añadidas como comentarios que puede resolver.</translation>
    </message>
    <message>
        <source>Send to Claude</source>
        <translation>Enviar a Claude</translation>
    </message>
    <message>
        <source>Draft Abstract</source>
        <translation>Redactar resumen</translation>
    </message>
    <message>
        <source>Summarize Document</source>
        <translation>Resumir documento</translation>
    </message>
    <message>
        <source>Review Document</source>
        <translation>Revisar documento</translation>
    </message>
    <message numerus="yes">
        <source>the %n selected documents</source>
        <translation>
            <numerusform>el documento seleccionado</numerusform>
            <numerusform>los %n documentos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>this document</source>
        <translation>este documento</translation>
    </message>
    <message>
        <source>the manuscript (up to ~40,000 characters)</source>
        <translation>el manuscrito (hasta unos 40.000 caracteres)</translation>
    </message>
    <message>
        <source>the selected document</source>
        <translation>el documento seleccionado</translation>
    </message>
    <message>
        <source>Sends %1 to %2 — stays on this computer.</source>
        <translation>Envía %1 a %2; se queda en este equipo.</translation>
    </message>
    <message>
        <source>Sends %1 to %2.</source>
        <translation>Envía %1 a %2.</translation>
    </message>
    <message>
        <source>Context: the whole manuscript.</source>
        <translation>Contexto: todo el manuscrito.</translation>
    </message>
    <message>
        <source>Context: the selected document — “%1”.</source>
        <translation>Contexto: el documento seleccionado — «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Context: the %n selected documents.</source>
        <translation>
            <numerusform>Contexto: el documento seleccionado.</numerusform>
            <numerusform>Contexto: los %n documentos seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered from the first %1k characters — the manuscript is longer than that.</source>
        <translation>Respondido a partir de los primeros %1k caracteres; el manuscrito es más largo.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n comment(s) — see the inspector.</source>
        <translation>
            <numerusform>Se añadió %n comentario; véalo en el inspector.</numerusform>
            <numerusform>Se añadieron %n comentarios; véalos en el inspector.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the points quoted the document closely enough to anchor.</source>
        <translation>Ninguno de los puntos cita el documento con la precisión suficiente para anclarlo.</translation>
    </message>
</context>
<context>
    <name>AssistantReadiness</name>
    <message>
        <source>Linux has no on-device system model. Choose “Local model” in %1 and run a local server such as Ollama or llama.cpp.</source>
        <translation>Linux no tiene un modelo en el dispositivo. Elija «Modelo local» en %1 y ejecute un servidor local como Ollama o llama.cpp.</translation>
    </message>
    <message>
        <source>Linux has no system language model. Choose “Local model” in %1 and run a local server such as Ollama or llama.cpp.</source>
        <translation>Linux no tiene un modelo de lenguaje del sistema. Elija «Modelo local» en %1 y ejecute un servidor local como Ollama o llama.cpp.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Claude command line itself. Use the Claude app, a local model, or an API key.</source>
        <translation>Esta versión Flatpak no puede iniciar por sí misma la línea de órdenes de Claude. Use la aplicación de Claude, un modelo local o una clave de API.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the `claude` command. Install Claude Code, or set its path in %1.</source>
        <translation>No se encontró la orden `claude`. Instale Claude Code o indique su ruta en %1.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Codex command line itself. Use a local model or an API key.</source>
        <translation>Esta versión Flatpak no puede iniciar por sí misma la línea de órdenes de Codex. Use un modelo local o una clave de API.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the `codex` command. Install OpenAI&apos;s Codex CLI and sign in with `codex login`, or set its path in %1.</source>
        <translation>No se encontró la orden `codex`. Instale la CLI Codex de OpenAI e inicie sesión con `codex login`, o indique su ruta en %1.</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>the reply was larger than 10 MB</source>
        <translation>la respuesta superaba los 10 MB</translation>
    </message>
    <message>
        <source>add the API URL and model in %1</source>
        <translation>añada la URL de la API y el modelo en %1</translation>
    </message>
</context>
<context>
    <name>AssistantSettingsTexts</name>
    <message>
        <source>Off by default. Nothing is ever sent automatically — every request is a command you choose, and every suggestion is shown before it changes a word.</source>
        <translation>Desactivado de forma predeterminada. Nunca se envía nada automáticamente: cada petición es una orden que usted elige y cada sugerencia se muestra antes de cambiar una palabra.</translation>
    </message>
    <message>
        <source>Uses the Claude account already signed in on this computer, through the Claude Code command line — no API key, no per-token bill, and answers come straight back into Velto.</source>
        <translation>Usa la cuenta de Claude que ya tiene la sesión iniciada en este equipo, mediante la línea de órdenes de Claude Code: sin clave de API, sin cobro por token, y las respuestas vuelven directamente a Velto.</translation>
    </message>
    <message>
        <source>Uses the ChatGPT account already signed in to OpenAI&apos;s Codex command line on this computer — no API key, no per-token bill, and answers come straight back into Velto.</source>
        <translation>Usa la cuenta de ChatGPT que ya tiene la sesión iniciada en la línea de órdenes Codex de OpenAI en este equipo: sin clave de API, sin cobro por token, y las respuestas vuelven directamente a Velto.</translation>
    </message>
    <message>
        <source>Ollama, LM Studio, Unsloth or any OpenAI-compatible server running on this computer. Nothing leaves the machine; works offline. An API key is optional — only for servers that require one.</source>
        <translation>Ollama, LM Studio, Unsloth o cualquier servidor compatible con OpenAI que funcione en este equipo. Nada sale de la máquina; funciona sin conexión. La clave de API es opcional: solo para servidores que la exijan.</translation>
    </message>
    <message>
        <source>Any OpenAI-compatible API endpoint. Velto Writer only sends text when you request it, using the server URL, model, and optional key you provide.</source>
        <translation>Cualquier punto de acceso de API compatible con OpenAI. Velto Writer solo envía texto cuando usted lo pide, con la URL del servidor, el modelo y la clave opcional que indique.</translation>
    </message>
    <message>
        <source>Linux has no on-device system model. Choose “Local model” to run one on this computer through a server such as Ollama or llama.cpp.</source>
        <translation>Linux no tiene un modelo del sistema en el dispositivo. Elija «Modelo local» para ejecutar uno en este equipo mediante un servidor como Ollama o llama.cpp.</translation>
    </message>
    <message>
        <source>Anthropic&apos;s API, using your own key. Text you act on is sent to Anthropic, and billed per token.</source>
        <translation>La API de Anthropic, con su propia clave. El texto sobre el que actúa se envía a Anthropic y se factura por token.</translation>
    </message>
    <message>
        <source>OpenAI&apos;s API, using your own key. Text you act on is sent to OpenAI, and billed per token.</source>
        <translation>La API de OpenAI, con su propia clave. El texto sobre el que actúa se envía a OpenAI y se factura por token.</translation>
    </message>
    <message>
        <source>Google&apos;s Gemini API, using your own key. Text you act on is sent to Google, and billed per token.</source>
        <translation>La API Gemini de Google, con su propia clave. El texto sobre el que actúa se envía a Google y se factura por token.</translation>
    </message>
    <message>
        <source>Opens the Claude app with your text and the instruction already written — no API key, no extra cost, using the plan you have. The answer appears in Claude; paste it back to review it here.</source>
        <translation>Abre la aplicación de Claude con su texto y la instrucción ya escritos: sin clave de API, sin coste adicional, con el plan que tenga. La respuesta aparece en Claude; péguela aquí para revisarla.</translation>
    </message>
    <message>
        <source>Velto Writer opens Claude with your text and the instruction already written — press Return there to send it. Copy the answer, come back, and Paste it: Velto Writer shows it as a diff against your own words before anything is replaced.

A link can carry a request but not a reply, so each send starts a new chat and results don&apos;t return automatically. For that, use a local model or an API key.</source>
        <translation>Velto Writer abre Claude con su texto y la instrucción ya escritos: pulse Intro allí para enviarla. Copie la respuesta, vuelva y péguela: Velto Writer la muestra como diferencias frente a sus propias palabras antes de reemplazar nada.

Un enlace puede llevar una petición pero no una respuesta, así que cada envío abre un chat nuevo y los resultados no vuelven solos. Para eso, use un modelo local o una clave de API.</translation>
    </message>
    <message>
        <source>Detected automatically at %1. Leave this field blank to keep auto-detecting, or enter a different command path.</source>
        <translation>Detectado automáticamente en %1. Deje este campo vacío para seguir detectándolo o escriba otra ruta de orden.</translation>
    </message>
    <message>
        <source>Leave blank to auto-detect. Enter a full command path only when Codex is installed somewhere unusual.</source>
        <translation>Déjelo vacío para detectarlo automáticamente. Escriba una ruta completa solo si Codex está instalado en un lugar inusual.</translation>
    </message>
    <message>
        <source>Leave blank to auto-detect. Enter a full command path only when Claude Code is installed somewhere unusual.</source>
        <translation>Déjelo vacío para detectarlo automáticamente. Escriba una ruta completa solo si Claude Code está instalado en un lugar inusual.</translation>
    </message>
    <message>
        <source>Signed in as whoever you are in Codex (`codex login` uses your ChatGPT account) — no key, no per-token bill, and answers come back into Velto. Leave blank to keep auto-detecting.</source>
        <translation>Con la sesión de quien sea usted en Codex (`codex login` usa su cuenta de ChatGPT): sin clave, sin cobro por token, y las respuestas vuelven a Velto. Déjelo vacío para seguir detectándolo.</translation>
    </message>
    <message>
        <source>Install OpenAI&apos;s Codex CLI (`npm install -g @openai/codex`), run `codex login`, or give the full path to the `codex` binary — `which codex` in a terminal will tell you.</source>
        <translation>Instale la CLI Codex de OpenAI (`npm install -g @openai/codex`), ejecute `codex login` o indique la ruta completa del binario `codex`: `which codex` en una terminal se la dirá.</translation>
    </message>
    <message>
        <source>Signed in as whoever you are in Claude Code — no key, no per-token bill, and answers come back into Velto. Leave blank to keep auto-detecting.</source>
        <translation>Con la sesión de quien sea usted en Claude Code: sin clave, sin cobro por token, y las respuestas vuelven a Velto. Déjelo vacío para seguir detectándolo.</translation>
    </message>
    <message>
        <source>Install Claude Code (`npm install -g @anthropic-ai/claude-code`) and sign in, or give the full path to the `claude` binary — `which claude` in a terminal will tell you.</source>
        <translation>Instale Claude Code (`npm install -g @anthropic-ai/claude-code`) e inicie sesión, o indique la ruta completa del binario `claude`: `which claude` en una terminal se la dirá.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Codex command line itself — use another provider.</source>
        <translation>Esta versión Flatpak no puede iniciar por sí misma la línea de órdenes de Codex: use otro proveedor.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Claude command line itself — use another provider.</source>
        <translation>Esta versión Flatpak no puede iniciar por sí misma la línea de órdenes de Claude: use otro proveedor.</translation>
    </message>
    <message>
        <source>The address of your local OpenAI-compatible server. Ollama normally uses port 11434; LM Studio uses 1234; Unsloth Studio shows its port in Settings ▸ API.</source>
        <translation>La dirección de su servidor local compatible con OpenAI. Ollama suele usar el puerto 11434; LM Studio, el 1234; Unsloth Studio muestra su puerto en Settings ▸ API.</translation>
    </message>
    <message>
        <source>The exact model name reported by your server, such as llama3.1, qwen2.5, or mistral.</source>
        <translation>El nombre exacto del modelo que indica su servidor, como llama3.1, qwen2.5 o mistral.</translation>
    </message>
    <message>
        <source>This key is stored in your keyring and sent only to this local server as a bearer token.</source>
        <translation>Esta clave se guarda en su llavero y solo se envía a este servidor local como token bearer.</translation>
    </message>
    <message>
        <source>Optional. Ollama needs no key. Unsloth issues one per app in Settings ▸ API, and LM Studio can require one. Velto Writer stores it in your keyring and sends it only to this server.</source>
        <translation>Opcional. Ollama no necesita clave. Unsloth emite una por aplicación en Settings ▸ API, y LM Studio puede exigir una. Velto Writer la guarda en su llavero y solo la envía a este servidor.</translation>
    </message>
    <message>
        <source>The base URL for an OpenAI-compatible API. For example https://api.example.com/v1. Include /v1 when your provider specifies it; Velto Writer uses its chat-completions endpoint.</source>
        <translation>La URL base de una API compatible con OpenAI, por ejemplo https://api.example.com/v1. Incluya /v1 cuando su proveedor lo indique; Velto Writer usa su punto de acceso de chat-completions.</translation>
    </message>
    <message>
        <source>The model identifier from your provider&apos;s documentation or dashboard, for example: provider-model-name.</source>
        <translation>El identificador del modelo según la documentación o el panel de su proveedor, por ejemplo: provider-model-name.</translation>
    </message>
    <message>
        <source>This key is stored in your keyring and sent only to this API endpoint.</source>
        <translation>Esta clave se guarda en su llavero y solo se envía a este punto de acceso de la API.</translation>
    </message>
    <message>
        <source>Optional for APIs that accept requests without a key. If required, Velto Writer sends it as an Authorization bearer token and keeps it in your keyring.</source>
        <translation>Opcional para las API que aceptan peticiones sin clave. Si hace falta, Velto Writer la envía como token bearer de Authorization y la guarda en su llavero.</translation>
    </message>
    <message>
        <source>A key for %1 is stored in your keyring.</source>
        <translation>Hay una clave de %1 guardada en su llavero.</translation>
    </message>
    <message>
        <source>Stored in your keyring, never in the project or in settings. Each provider keeps its own key.</source>
        <translation>Se guarda en su llavero, nunca en el proyecto ni en los ajustes. Cada proveedor tiene su propia clave.</translation>
    </message>
    <message>
        <source>No keyring is running, so the key can&apos;t be stored. Start your desktop&apos;s keyring (GNOME Keyring or KWallet) and save it again.</source>
        <translation>No hay ningún llavero en funcionamiento, así que la clave no se puede guardar. Inicie el llavero de su escritorio (GNOME Keyring o KWallet) y vuelva a guardarla.</translation>
    </message>
    <message>
        <source>Sends a tiny real request to check the handshake — most useful for a local model, the Claude command line, or an API key.</source>
        <translation>Envía una petición real mínima para comprobar la conexión: lo más útil para un modelo local, la línea de órdenes de Claude o una clave de API.</translation>
    </message>
    <message>
        <source>When on, Rewrite Selection defaults to Suggest Edits — the AI&apos;s changes arrive as tracked suggestions you accept or reject, rather than replacing your text outright</source>
        <translation>Si está activado, Reescribir la selección usa por defecto Sugerir ediciones: los cambios de la IA llegan como sugerencias controladas que usted acepta o rechaza, en lugar de sustituir su texto directamente</translation>
    </message>
    <message>
        <source>Quick instructions offered in Rewrite Selection. Add, edit, or delete them here.</source>
        <translation>Instrucciones rápidas que ofrece Reescribir la selección. Añádalas, edítelas o elimínelas aquí.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not save “%1”: %2.</source>
        <translation>No se pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is a symbolic link.</source>
        <translation>No se pudo guardar «%1»: es un enlace simbólico.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is not a regular file.</source>
        <translation>No se pudo guardar «%1»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not save “%1”: a file of that name already exists.</source>
        <translation>No se pudo guardar «%1»: ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Could not save “%1”: its folder could not be created.</source>
        <translation>No se pudo guardar «%1»: no se pudo crear su carpeta.</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>No se pudo leer «%1».</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>No se pudo leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not read “%1”: it is not a regular file.</source>
        <translation>No se pudo leer «%1»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not save the file: it has no name.</source>
        <translation>No se pudo guardar el archivo: no tiene nombre.</translation>
    </message>
    <message>
        <source>“%1” changed meanwhile and was left as it is.</source>
        <translation>«%1» cambió entretanto y se dejó como estaba.</translation>
    </message>
</context>
<context>
    <name>AuditFinding</name>
    <message>
        <source>Broken cross-reference</source>
        <translation>Referencia cruzada rota</translation>
    </message>
    <message>
        <source>Never referenced</source>
        <translation>Nunca referenciada</translation>
    </message>
    <message>
        <source>Duplicate label</source>
        <translation>Etiqueta duplicada</translation>
    </message>
    <message>
        <source>Citation not in bibliography</source>
        <translation>Cita que no está en la bibliografía</translation>
    </message>
    <message>
        <source>In the bibliography, never cited</source>
        <translation>En la bibliografía, nunca citada</translation>
    </message>
    <message>
        <source>Duplicate bibliography entry</source>
        <translation>Entrada bibliográfica duplicada</translation>
    </message>
    <message>
        <source>Bibliography entry missing fields</source>
        <translation>Entrada bibliográfica con campos que faltan</translation>
    </message>
    <message>
        <source>Inconsistent term</source>
        <translation>Término incoherente</translation>
    </message>
    <message>
        <source>Acronym used before defined</source>
        <translation>Sigla usada antes de definirse</translation>
    </message>
    <message>
        <source>Acronym defined twice</source>
        <translation>Sigla definida dos veces</translation>
    </message>
    <message>
        <source>Heading level skipped</source>
        <translation>Nivel de encabezado omitido</translation>
    </message>
    <message>
        <source>Section with no text</source>
        <translation>Sección sin texto</translation>
    </message>
    <message>
        <source>Figure never used</source>
        <translation>Figura nunca usada</translation>
    </message>
    <message>
        <source>Figure older than its source</source>
        <translation>Figura más antigua que su origen</translation>
    </message>
</context>
<context>
    <name>AuditFindings</name>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — define once, at first use.</source>
        <translation>
            <numerusform>Definida %n vez (%1): defínala una sola vez, en su primer uso.</numerusform>
            <numerusform>Definida %n veces (%1): defínala una sola vez, en su primer uso.</numerusform>
        </translation>
    </message>
    <message>
        <source>First used here, but only defined later (in %1). Move the definition to first use.</source>
        <translation>Se usa aquí por primera vez, pero se define más adelante (en %1). Mueva la definición al primer uso.</translation>
    </message>
    <message>
        <source>@%1 doesn&apos;t match any cross-reference label in the manuscript.</source>
        <translation>@%1 no coincide con ninguna etiqueta de referencia cruzada del manuscrito.</translation>
    </message>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — references resolve to the first.</source>
        <translation>
            <numerusform>Definida %n vez (%1): las referencias apuntan a la primera.</numerusform>
            <numerusform>Definida %n veces (%1): las referencias apuntan a la primera.</numerusform>
        </translation>
    </message>
    <message>
        <source>This cross-reference label is never referenced with @%1.</source>
        <translation>Esta etiqueta de referencia cruzada nunca se referencia con @%1.</translation>
    </message>
    <message>
        <source>@%1 isn&apos;t a key in this project&apos;s bibliography.</source>
        <translation>@%1 no es una clave de la bibliografía de este proyecto.</translation>
    </message>
    <message>
        <source>%1 — in the .bib, but nothing cites it.</source>
        <translation>%1: está en el .bib, pero nada lo cita.</translation>
    </message>
    <message>
        <source>Same title as “%1” — the reference list will show it twice.</source>
        <translation>Mismo título que «%1»: la lista de referencias lo mostrará dos veces.</translation>
    </message>
    <message>
        <source>Missing %1 — the citation will render incompletely.</source>
        <translation>Falta %1: la cita se mostrará incompleta.</translation>
    </message>
    <message>
        <source>“%1” has a heading and no text under it.</source>
        <translation>«%1» tiene un encabezado y ningún texto debajo.</translation>
    </message>
    <message>
        <source>Jumps from level %1 to %2 — level %3 is missing.</source>
        <translation>Salta del nivel %1 al %2: falta el nivel %3.</translation>
    </message>
    <message>
        <source>In the project, referenced by no document.</source>
        <translation>Está en el proyecto, pero ningún documento la referencia.</translation>
    </message>
    <message>
        <source>%1 was changed after this was last generated — the manuscript may be showing an old plot.</source>
        <translation>%1 cambió después de la última vez que se generó esto: puede que el manuscrito muestre un gráfico antiguo.</translation>
    </message>
    <message>
        <source>Spelled more than one way: %1.</source>
        <translation>Escrito de más de una forma: %1.</translation>
    </message>
</context>
<context>
    <name>BibliographyHealth</name>
    <message>
        <source>No bibliography entries found — add references to the Bibliography folder first.</source>
        <translation>No se encontraron entradas bibliográficas: añada primero referencias a la carpeta Bibliography.</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n reference(s) against Crossref…</source>
        <translation>
            <numerusform>Comprobando %n referencia con Crossref…</numerusform>
            <numerusform>Comprobando %n referencias con Crossref…</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Crossref — the bibliography health check needs a network connection. Missing-DOI checks were still run.</source>
        <translation>No se pudo contactar con Crossref: la comprobación de la bibliografía necesita conexión de red. Las comprobaciones de DOI que faltan sí se hicieron.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) — report in Research</source>
        <translation>
            <numerusform>%n hallazgo: informe en Research</numerusform>
            <numerusform>%n hallazgos: informe en Research</numerusform>
        </translation>
    </message>
    <message>
        <source>Bibliography is healthy — report in Research</source>
        <translation>La bibliografía está en buen estado: informe en Research</translation>
    </message>
    <message>
        <source>%1 — a RETRACTION has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1: se ha publicado una RETRACTACIÓN de %2 (%3). Compruébelo antes de citar.</translation>
    </message>
    <message>
        <source>%1 — a withdrawal has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1: se ha publicado una retirada de %2 (%3). Compruébelo antes de citar.</translation>
    </message>
    <message>
        <source>%1 — an expression of concern has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1: se ha publicado una expresión de preocupación sobre %2 (%3). Compruébelo antes de citar.</translation>
    </message>
    <message>
        <source>Bibliography Health Report</source>
        <translation>Informe del estado de la bibliografía</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n DOIs checked against Crossref</source>
        <translation>
            <numerusform>%n DOI comprobado en Crossref</numerusform>
            <numerusform>%n DOI comprobados en Crossref</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>No problems found — every checked DOI resolves, nothing is retracted, and no cited preprint has a published successor. ✓</source>
        <translation>No se encontraron problemas: cada DOI comprobado se resuelve, nada se ha retractado y ningún preprint citado tiene una versión publicada. ✓</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>Conviene revisar</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>%1 — no %2 field (%3). Most journals require DOIs in the reference list.</source>
        <translation>%1: no hay campo %2 (%3). La mayoría de las revistas exigen DOI en la lista de referencias.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — not checked (run cap of %n DOIs reached).</source>
        <translation>
            <numerusform>%1: sin comprobar (se alcanzó el límite de %n DOI por pasada).</numerusform>
            <numerusform>%1: sin comprobar (se alcanzó el límite de %n DOI por pasada).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — cites the PREPRINT; the published version exists: %2 (%3). Consider citing the journal version.</source>
        <translation>%1: cita el PREPRINT; existe la versión publicada: %2 (%3). Considere citar la versión de la revista.</translation>
    </message>
    <message>
        <source>%1 — DOI %2 is not registered at Crossref. Check it for a typo (%3).</source>
        <translation>%1: el DOI %2 no está registrado en Crossref. Compruebe que no tenga erratas (%3).</translation>
    </message>
    <message>
        <source>%1 — couldn&apos;t reach Crossref for %2 (offline?).</source>
        <translation>%1: no se pudo contactar con Crossref para %2 (¿sin conexión?).</translation>
    </message>
</context>
<context>
    <name>BibliographyMenu</name>
    <message numerus="yes">
        <source>Bibliography — %n reference(s)</source>
        <translation>
            <numerusform>Bibliografía — %n referencia</numerusform>
            <numerusform>Bibliografía — %n referencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BinderCreation</name>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
</context>
<context>
    <name>BinderItem</name>
    <message>
        <source>A binder item in the manifest has a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Un elemento del archivador en el manifiesto tiene un valor del tipo incorrecto en «%1».</translation>
    </message>
</context>
<context>
    <name>BinderPlacement</name>
    <message>
        <source>Folders can live at the top level of the binder, inside the Draft, and inside Research and Templates — but not inside References or Trash. Inside the Draft you can also nest documents Scrivener-style: a document with children works like a folder and keeps its own text (use “%1”, or Ctrl+Shift+Right to indent).</source>
        <translation>Las carpetas pueden estar en el nivel superior del archivador, dentro del borrador y dentro de Research y Plantillas, pero no dentro de Referencias ni de la Papelera. Dentro del borrador también puede anidar documentos al estilo de Scrivener: un documento con hijos funciona como una carpeta y conserva su propio texto (use «%1» o Ctrl+Mayús+Derecha para sangrar).</translation>
    </message>
    <message>
        <source>Only documents can sit above the draft folder — a folder there would become the draft. To make a folder the draft, right-click it and choose %1.</source>
        <translation>Sobre la carpeta del borrador solo puede haber documentos: una carpeta ahí se convertiría en el borrador. Para convertir una carpeta en el borrador, haga clic derecho en ella y elija «%1».</translation>
    </message>
</context>
<context>
    <name>BinderRenaming</name>
    <message>
        <source>“%1” could not be renamed: this window cannot rename its file.</source>
        <translation>No se pudo cambiar el nombre de «%1»: esta ventana no puede cambiar el nombre de su archivo.</translation>
    </message>
    <message>
        <source>Could not convert %1: %2</source>
        <translation>No se pudo convertir %1: %2</translation>
    </message>
    <message>
        <source>A file named %1 already exists.</source>
        <translation>Ya existe un archivo llamado %1.</translation>
    </message>
</context>
<context>
    <name>BinderRowFace</name>
    <message>
        <source>Stale figure — its script or data changed since it was drawn (Run Stale Scripts)</source>
        <translation>Figura desactualizada: su script o sus datos cambiaron desde que se generó (Ejecutar scripts desactualizados)</translation>
    </message>
</context>
<context>
    <name>BinderTextDocument</name>
    <message>
        <source>Another version of %1 is on disk and could not be kept.</source>
        <translation>Hay otra versión de %1 en el disco y no se pudo conservar.</translation>
    </message>
</context>
<context>
    <name>BinderTrash</name>
    <message>
        <source>The draft and the special folders are a fixed part of the project — %1 can&apos;t be deleted. Its contents can be moved to the Trash individually.</source>
        <translation>El borrador y las carpetas especiales son una parte fija del proyecto: %1 no se puede eliminar. Su contenido se puede mover a la Papelera elemento por elemento.</translation>
    </message>
</context>
<context>
    <name>BoardCards</name>
    <message>
        <source>Couldn&apos;t set the canvas background: %1</source>
        <translation>No se pudo establecer el fondo del lienzo: %1</translation>
    </message>
</context>
<context>
    <name>BoardFiles</name>
    <message>
        <source>Could not copy %1 onto the board.</source>
        <translation>No se pudo copiar %1 en el tablero.</translation>
    </message>
    <message>
        <source>Could not save onto the board: %1</source>
        <translation>No se pudo guardar en el tablero: %1</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t look like a web address.</source>
        <translation>%1 no parece una dirección web.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available on disk yet (it may still be downloading from the cloud drive).</source>
        <translation>%1 todavía no está disponible en el disco (puede que aún se esté descargando de la unidad en la nube).</translation>
    </message>
    <message>
        <source>Could not move to Research: %1</source>
        <translation>No se pudo mover a Research: %1</translation>
    </message>
</context>
<context>
    <name>BoardHeaderRules</name>
    <message>
        <source>Click to rename “%1”</source>
        <translation>Haga clic para cambiar el nombre de «%1»</translation>
    </message>
    <message>
        <source>Open “%1” in the corkboard</source>
        <translation>Abrir «%1» en el tablero de corcho</translation>
    </message>
    <message>
        <source>Open “%1” in the editor</source>
        <translation>Abrir «%1» en el editor</translation>
    </message>
    <message>
        <source>Back to the top-level board</source>
        <translation>Volver al tablero superior</translation>
    </message>
    <message>
        <source>Unlock the outline folder so it can follow binder selection</source>
        <translation>Desbloquear la carpeta del esquema para que siga la selección del archivador</translation>
    </message>
    <message>
        <source>Lock the outline to this folder while the editor follows selection</source>
        <translation>Fijar el esquema en esta carpeta mientras el editor sigue la selección</translation>
    </message>
    <message>
        <source>Unlock outline folder</source>
        <translation>Desbloquear carpeta del esquema</translation>
    </message>
    <message>
        <source>Lock outline folder</source>
        <translation>Bloquear carpeta del esquema</translation>
    </message>
    <message>
        <source>Unlock the editor to show the selected corkboard card</source>
        <translation>Desbloquear el editor para mostrar la tarjeta seleccionada del tablero</translation>
    </message>
    <message>
        <source>Unlock editor selection</source>
        <translation>Desbloquear la selección del editor</translation>
    </message>
    <message>
        <source>Lock the editor to %1; corkboard selection will not replace it</source>
        <translation>Bloquear el editor en %1; la selección del tablero no lo reemplazará</translation>
    </message>
    <message>
        <source>Lock editor to %1</source>
        <translation>Bloquear el editor en %1</translation>
    </message>
</context>
<context>
    <name>BoardItem</name>
    <message>
        <source>A board object has a missing or invalid &quot;%1&quot;.</source>
        <translation>A un objeto del tablero le falta «%1» o no es válido.</translation>
    </message>
</context>
<context>
    <name>BoardNoteConversion</name>
    <message>
        <source>Could not create the document file — the note was left unchanged.</source>
        <translation>No se pudo crear el archivo del documento: la nota se dejó sin cambios.</translation>
    </message>
</context>
<context>
    <name>BuiltInTemplates</name>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <source>Novel</source>
        <translation>Novela</translation>
    </message>
    <message>
        <source>Quarto Report</source>
        <translation>Informe Quarto</translation>
    </message>
    <message>
        <source>Typst Article</source>
        <translation>Artículo Typst</translation>
    </message>
    <message>
        <source>Velto Showcase</source>
        <translation>Recorrido por Velto</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Fiction</source>
        <translation>Ficción</translation>
    </message>
    <message>
        <source>Non-fiction</source>
        <translation>No ficción</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>My Templates</source>
        <translation>Mis plantillas</translation>
    </message>
    <message>
        <source>An empty project.</source>
        <translation>Un proyecto vacío.</translation>
    </message>
    <message>
        <source>A short argument with an introduction, body and conclusion.</source>
        <translation>Una argumentación breve con introducción, desarrollo y conclusión.</translation>
    </message>
    <message>
        <source>Parts and chapters, with folders for characters and places.</source>
        <translation>Partes y capítulos, con carpetas para personajes y lugares.</translation>
    </message>
    <message>
        <source>A report with executable code cells, rendered by Quarto.</source>
        <translation>Un informe con celdas de código ejecutables, generado con Quarto.</translation>
    </message>
    <message>
        <source>An article typeset with Typst.</source>
        <translation>Un artículo compuesto con Typst.</translation>
    </message>
    <message>
        <source>A tour of the writing tools: review markup, citations and research files.</source>
        <translation>Un recorrido por las herramientas de escritura: marcas de revisión, citas y archivos de investigación.</translation>
    </message>
    <message>
        <source>Part One</source>
        <translation>Primera parte</translation>
    </message>
    <message>
        <source>Chapter 1</source>
        <translation>Capítulo 1</translation>
    </message>
    <message>
        <source>Chapter 2</source>
        <translation>Capítulo 2</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personajes</translation>
    </message>
    <message>
        <source>Protagonist</source>
        <translation>Protagonista</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Wants:</source>
        <translation>Deseos:</translation>
    </message>
    <message>
        <source>Fears:</source>
        <translation>Miedos:</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>State the question and why it matters.</source>
        <translation>Plantea la pregunta y por qué importa.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumentación</translation>
    </message>
    <message>
        <source>Make one point per paragraph.</source>
        <translation>Una idea por párrafo.</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Conclusión</translation>
    </message>
    <message>
        <source>Answer the question you asked.</source>
        <translation>Responde a la pregunta que planteaste.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Cuerpo</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>This project shows what the editor can do. {++Suggested text++}{&gt;&gt;@Editor&lt;&lt;} appears like this.</source>
        <translation>Este proyecto muestra lo que puede hacer el editor. {++Texto sugerido++}{&gt;&gt;@Editor&lt;&lt;} se ve así.</translation>
    </message>
    <message>
        <source>Citations</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>Cite a source as [@example2024].</source>
        <translation>Cita una fuente así: [@example2024].</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
</context>
<context>
    <name>CSLStyles</name>
    <message>
        <source>APA (7th edition)</source>
        <translation>APA (7.ª edición)</translation>
    </message>
    <message>
        <source>Chicago (author–date)</source>
        <translation>Chicago (autor-fecha)</translation>
    </message>
    <message>
        <source>Chicago (notes &amp; bibliography)</source>
        <translation>Chicago (notas y bibliografía)</translation>
    </message>
    <message>
        <source>MLA (9th edition)</source>
        <translation>MLA (9.ª edición)</translation>
    </message>
    <message>
        <source>American Geophysical Union</source>
        <translation>American Geophysical Union</translation>
    </message>
    <message>
        <source>IEEE</source>
        <translation>IEEE</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Vancouver</source>
        <translation>Vancouver</translation>
    </message>
    <message>
        <source>The file couldn’t be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>CardCommandText</name>
    <message>
        <source>%1 exports are written directly — no pandoc run.</source>
        <translation>Las exportaciones %1 se escriben directamente, sin pasar por pandoc.</translation>
    </message>
    <message>
        <source>This card renders with Quarto; the pandoc command it would run is:</source>
        <translation>Esta tarjeta se genera con Quarto; la orden de pandoc que ejecutaría es:</translation>
    </message>
    <message>
        <source>This card renders the PDF with Typst; the pandoc command it would run is:</source>
        <translation>Esta tarjeta genera el PDF con Typst; la orden de pandoc que ejecutaría es:</translation>
    </message>
    <message>
        <source>then the post-process command:</source>
        <translation>después, la orden de posprocesado:</translation>
    </message>
    <message>
        <source>Velto can’t read this file to see what it sets — pandoc will look for it when you compile.</source>
        <translation>Velto no puede leer este archivo para ver qué define; pandoc lo buscará al compilar.</translation>
    </message>
    <message>
        <source>The file sets no top-level options.</source>
        <translation>El archivo no define opciones de nivel superior.</translation>
    </message>
    <message>
        <source>It sets: %1. Switches for these are left to the file.</source>
        <translation>Define: %1. Los conmutadores de estas opciones se dejan al archivo.</translation>
    </message>
</context>
<context>
    <name>ChatPrompt</name>
    <message>
        <source>Answered using: </source>
        <translation>Respondido con: </translation>
    </message>
    <message>
        <source>No matching passages in the project — answered without project context.</source>
        <translation>No hay pasajes coincidentes en el proyecto; se respondió sin contexto del proyecto.</translation>
    </message>
</context>
<context>
    <name>ClosingPrompt</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Waiting for the Disk</source>
        <translation>Esperando al disco</translation>
    </message>
    <message>
        <source>The last changes are still on their way to the disk, which has not answered for %1 s. The window closes as soon as they are saved.</source>
        <translation>Los últimos cambios aún van camino del disco, que lleva %1 s sin responder. La ventana se cerrará en cuanto se guarden.</translation>
    </message>
    <message>
        <source>Text Not Saved</source>
        <translation>Texto sin guardar</translation>
    </message>
    <message>
        <source>%1 could not be saved, and no copy of it could be kept anywhere: its unsaved text is only in this window.</source>
        <translation>No se pudo guardar %1 ni conservar una copia en ningún sitio: su texto sin guardar solo está en esta ventana.</translation>
    </message>
    <message>
        <source>%1 could not be saved, and no copy of them could be kept anywhere: their unsaved text is only in this window.</source>
        <translation>No se pudieron guardar %1 ni conservar una copia en ningún sitio: su texto sin guardar solo está en esta ventana.</translation>
    </message>
    <message>
        <source>Save again once there is room, or copy the text somewhere safe before you quit.</source>
        <translation>Vuelva a guardar cuando haya espacio, o copie el texto a un lugar seguro antes de salir.</translation>
    </message>
    <message>
        <source>Save again once there is room, or copy the text somewhere safe before you close the window.</source>
        <translation>Vuelva a guardar cuando haya espacio, o copie el texto a un lugar seguro antes de cerrar la ventana.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Guardar de nuevo</translation>
    </message>
    <message>
        <source>Copy the Text</source>
        <translation>Copiar el texto</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The text is on the clipboard: paste it somewhere that can keep it, such as another disk or an e-mail, before you go on.</source>
        <translation>El texto está en el portapapeles: péguelo en algún sitio que pueda conservarlo, como otro disco o un correo electrónico, antes de continuar.</translation>
    </message>
</context>
<context>
    <name>CloudAccountError</name>
    <message>
        <source>Sign in to Velto Cloud first.</source>
        <translation>Inicie sesión primero en Velto Cloud.</translation>
    </message>
    <message>
        <source>The server&apos;s answer couldn&apos;t be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>No se pudo leer la caja de la clave de recuperación.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1.</source>
        <translation>El servidor respondió HTTP %1.</translation>
    </message>
</context>
<context>
    <name>CloudAccountPane</name>
    <message>
        <source>Velto Cloud isn&apos;t started in this program.</source>
        <translation>Velto Cloud no está iniciado en este programa.</translation>
    </message>
</context>
<context>
    <name>CloudAccountRules</name>
    <message>
        <source>New here? The same step creates your account. Signing in sends only your email address to the server.</source>
        <translation>¿Es nuevo? El mismo paso crea su cuenta. Al iniciar sesión solo se envía su dirección de correo al servidor.</translation>
    </message>
    <message>
        <source>New here? The same step creates your account. Signing in sends only your email address to %1.</source>
        <translation>¿Es nuevo? El mismo paso crea su cuenta. Al iniciar sesión solo se envía su dirección de correo a %1.</translation>
    </message>
    <message>
        <source>We emailed a 6-digit code to %1. Enter it here — or open the link in that message on any device.</source>
        <translation>Le hemos enviado un código de 6 dígitos a %1. Escríbalo aquí, o abra el enlace de ese mensaje en cualquier dispositivo.</translation>
    </message>
    <message>
        <source>We emailed a 6-digit code to %1.</source>
        <translation>Le hemos enviado un código de 6 dígitos a %1.</translation>
    </message>
    <message>
        <source>Development server — your code is %1.</source>
        <translation>Servidor de desarrollo: su código es %1.</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>No keyring on this computer can keep your sign-in, so it is kept for this session only — you&apos;ll sign in again after Velto Writer quits.</source>
        <translation>Ningún llavero de este equipo puede guardar su inicio de sesión, así que solo se conserva durante esta sesión: tendrá que volver a iniciar sesión cuando Velto Writer se cierre.</translation>
    </message>
    <message>
        <source>No keyring on this computer can keep this project&apos;s key, so it is kept for this session only — after Velto Writer quits, the project stops syncing until you open its share link again.</source>
        <translation>Ningún llavero de este equipo puede guardar la clave de este proyecto, así que solo se conserva durante esta sesión: cuando Velto Writer se cierre, el proyecto dejará de sincronizarse hasta que vuelva a abrir su enlace para compartir.</translation>
    </message>
</context>
<context>
    <name>CloudCompile</name>
    <message>
        <source>Sign in to Velto Cloud, or open a project shared through it, to compile on the server.</source>
        <translation>Inicie sesión en Velto Cloud, o abra un proyecto compartido a través de él, para compilar en el servidor.</translation>
    </message>
    <message>
        <source>Sending the manuscript…</source>
        <translation>Enviando el manuscrito…</translation>
    </message>
    <message>
        <source>The project could not be packed for the server.</source>
        <translation>No se pudo empaquetar el proyecto para el servidor.</translation>
    </message>
</context>
<context>
    <name>CloudConflicts</name>
    <message numerus="yes">
        <source>Another device&apos;s version of %n document(s) was saved separately by the sync service. Your text is unchanged; the other versions are in %1.</source>
        <translation>
            <numerusform>El servicio de sincronización guardó aparte la versión de otro dispositivo de %n documento. Su texto no ha cambiado; las otras versiones están en %1.</numerusform>
            <numerusform>El servicio de sincronización guardó aparte las versiones de otro dispositivo de %n documentos. Su texto no ha cambiado; las otras versiones están en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The binder from another device was saved as a separate copy. Its documents have been added back to the binder; check their order.</source>
        <translation>El archivador de otro dispositivo se guardó como copia aparte. Sus documentos se han vuelto a añadir al archivador; compruebe su orden.</translation>
    </message>
</context>
<context>
    <name>CloudDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>End-to-end encrypt this project</source>
        <translation>Cifrar este proyecto de extremo a extremo</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>Passphrase again</source>
        <translation>Repita la frase de contraseña</translation>
    </message>
    <message>
        <source>Hint (optional — shown when unlocking; never the passphrase itself)</source>
        <translation>Pista (opcional; se muestra al desbloquear; nunca la propia frase de contraseña)</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Open Shared Project</source>
        <translation>Abrir proyecto compartido</translation>
    </message>
    <message>
        <source>Paste the project’s share link. You’ll co-author it live, and a working copy is kept on this computer.</source>
        <translation>Pegue el enlace para compartir del proyecto. Será coautor en directo y se guardará una copia de trabajo en este equipo.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>That doesn’t look like a Velto Writer share link. A share link looks like https://your-server/p/ID#key.</source>
        <translation>Eso no parece un enlace para compartir de Velto Writer. Un enlace para compartir tiene este aspecto: https://your-server/p/ID#key.</translation>
    </message>
    <message>
        <source>Project name: %1</source>
        <translation>Nombre del proyecto: %1</translation>
    </message>
</context>
<context>
    <name>CloudNetwork</name>
    <message>
        <source>Only a server on this computer may be reached over plain http; a server elsewhere needs an https address.</source>
        <translation>Solo un servidor de este equipo puede alcanzarse por http sin cifrar; un servidor en otro lugar necesita una dirección https.</translation>
    </message>
    <message>
        <source>The server sent more than this request can take, so its answer was dropped.</source>
        <translation>El servidor envió más de lo que esta solicitud admite, así que su respuesta se descartó.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Se canceló la solicitud.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>El servidor tardó demasiado en responder.</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>El servidor rechazó la conexión.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>El servidor cerró la conexión.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>No se encontró la dirección del servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified, so no connection was made.</source>
        <translation>No se pudo verificar el certificado del servidor, así que no se estableció la conexión.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>Falló la conexión con el servidor.</translation>
    </message>
    <message>
        <source>The file to send could not be read.</source>
        <translation>No se pudo leer el archivo que se iba a enviar.</translation>
    </message>
</context>
<context>
    <name>CloudProjectRows</name>
    <message>
        <source>On this computer</source>
        <translation>En este equipo</translation>
    </message>
    <message>
        <source>Not on this computer — click to download</source>
        <translation>No está en este equipo: haga clic para descargarlo</translation>
    </message>
    <message>
        <source>Needs its key — unlock with your recovery passphrase, or open the share link here once</source>
        <translation>Necesita su clave: desbloquéelo con su frase de recuperación o abra aquí una vez el enlace para compartir</translation>
    </message>
    <message>
        <source>Needs its key — open the share link on this computer once</source>
        <translation>Necesita su clave: abra una vez el enlace para compartir en este equipo</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>Creado %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Quitar de este equipo</translation>
    </message>
    <message>
        <source>Download and Open</source>
        <translation>Descargar y abrir</translation>
    </message>
    <message>
        <source>Unlock with Passphrase…</source>
        <translation>Desbloquear con frase de contraseña…</translation>
    </message>
    <message>
        <source>Remove from My Cloud List</source>
        <translation>Quitar de mi lista de la nube</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud…</source>
        <translation>Eliminar de Velto Cloud…</translation>
    </message>
</context>
<context>
    <name>CloudPublishing</name>
    <message>
        <source>Creating the project on Velto Cloud…</source>
        <translation>Creando el proyecto en Velto Cloud…</translation>
    </message>
    <message>
        <source>Uploading documents (%1 of %2)…</source>
        <translation>Subiendo documentos (%1 de %2)…</translation>
    </message>
    <message>
        <source>Uploading research files (%1 of %2)…</source>
        <translation>Subiendo archivos de investigación (%1 de %2)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Terminando…</translation>
    </message>
    <message>
        <source>Save to Velto Cloud</source>
        <translation>Guardar en Velto Cloud</translation>
    </message>
    <message>
        <source>The project is created in your Velto Cloud account and opens here. It syncs to every device signed in to the account, and you can share it from the project window.</source>
        <translation>El proyecto se crea en su cuenta de Velto Cloud y se abre aquí. Se sincroniza con todos los dispositivos que hayan iniciado sesión en la cuenta, y puede compartirlo desde la ventana del proyecto.</translation>
    </message>
    <message>
        <source>The project is created on this self-hosted server and opens here. It syncs through its share links — keep the owner link safe.</source>
        <translation>El proyecto se crea en este servidor propio y se abre aquí. Se sincroniza mediante sus enlaces para compartir: guarde a buen recaudo el enlace de propietario.</translation>
    </message>
    <message>
        <source>Move “%1” to Velto Cloud?</source>
        <translation>¿Mover «%1» a Velto Cloud?</translation>
    </message>
    <message>
        <source>A copy of the project goes to your Velto Cloud account and this window switches to it, syncing from now on. The original at %1 stays where it is, untouched.</source>
        <translation>Una copia del proyecto pasa a su cuenta de Velto Cloud y esta ventana cambia a ella, sincronizando a partir de ahora. El original en %1 se queda donde está, intacto.</translation>
    </message>
    <message>
        <source>A copy of the project goes to this self-hosted server and this window switches to it, syncing through its owner link. The original at %1 stays where it is, untouched.</source>
        <translation>Una copia del proyecto pasa a este servidor propio y esta ventana cambia a ella, sincronizando mediante su enlace de propietario. El original en %1 se queda donde está, intacto.</translation>
    </message>
    <message>
        <source>Encrypted projects are sealed on your devices; the server stores only ciphertext. Web features that read the text (compile, publish, server-side merge) are off for them, and the key lives only in your share link and this computer&apos;s keyring — lose both and nobody can open it.</source>
        <translation>Los proyectos cifrados se sellan en sus dispositivos; el servidor solo guarda texto cifrado. Las funciones web que leen el texto (compilar, publicar, fusionar en el servidor) están desactivadas para ellos, y la clave solo está en su enlace para compartir y en el llavero de este equipo: si pierde ambos, nadie podrá abrirlo.</translation>
    </message>
    <message>
        <source>This project is already a shared project — it&apos;s on the server it came from.</source>
        <translation>Este proyecto ya es un proyecto compartido: está en el servidor del que procede.</translation>
    </message>
    <message>
        <source>Files Kept on This Computer</source>
        <translation>Archivos guardados en este equipo</translation>
    </message>
    <message>
        <source>Sign in to your Velto Cloud account first (%1, or “Account…” in the welcome window), then try again.</source>
        <translation>Inicie sesión primero en su cuenta de Velto Cloud (%1, o «Cuenta…» en la ventana de bienvenida) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>CloudServer</name>
    <message>
        <source>Enter the address of a server.</source>
        <translation>Escriba la dirección de un servidor.</translation>
    </message>
    <message>
        <source>A server address begins with https:// (or nothing).</source>
        <translation>Una dirección de servidor empieza por https:// (o por nada).</translation>
    </message>
    <message>
        <source>That is not a server address.</source>
        <translation>Eso no es una dirección de servidor.</translation>
    </message>
    <message>
        <source>No HTTP answer.</source>
        <translation>Sin respuesta HTTP.</translation>
    </message>
    <message>
        <source>HTTP %1 — not a Velto Cloud server.</source>
        <translation>HTTP %1: no es un servidor de Velto Cloud.</translation>
    </message>
</context>
<context>
    <name>CloudTrash</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 and %n other(s)</source>
        <translation>
            <numerusform>%1, %2 y %n más</numerusform>
            <numerusform>%1, %2 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>No project is open to put it back into.</source>
        <translation>No hay ningún proyecto abierto donde devolverlo.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash beside the project.</source>
        <translation>%1 ya no está en la papelera junto al proyecto.</translation>
    </message>
    <message>
        <source>%1 could not be moved back into the project.</source>
        <translation>No se pudo devolver %1 al proyecto.</translation>
    </message>
    <message>
        <source>%1 was deleted for good on Velto Cloud (emptied from the Trash elsewhere). This computer’s copy is kept in “%2”: %3 puts it back.</source>
        <translation>%1 se eliminó definitivamente en Velto Cloud (se vació de la papelera en otro lugar). La copia de este equipo se guarda en «%2»: %3 la devuelve.</translation>
    </message>
    <message>
        <source>%1 were deleted for good on Velto Cloud (emptied from the Trash elsewhere). This computer’s copies are kept in “%2”: %3 puts them back.</source>
        <translation>%1 se eliminaron definitivamente en Velto Cloud (se vaciaron de la papelera en otro lugar). Las copias de este equipo se guardan en «%2»: %3 las devuelve.</translation>
    </message>
    <message>
        <source>%1 (%2) was deleted on Velto Cloud. This computer’s copy was moved to the trash beside the project instead of being erased: “%3”. %4 puts it back.</source>
        <translation>%1 (%2) se eliminó en Velto Cloud. La copia de este equipo se movió a la papelera junto al proyecto en lugar de borrarse: «%3». %4 la devuelve.</translation>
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
    <message>
        <source>Can&apos;t Undo: Another Writer Changed These Words</source>
        <translation>No se puede deshacer: otra persona cambió estas palabras</translation>
    </message>
    <message>
        <source>Edit the Custom word list in %1.</source>
        <translation>Edite la lista de palabras personalizada en %1.</translation>
    </message>
</context>
<context>
    <name>CommentExport</name>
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
        <source>Remove (accept all)</source>
        <translation>Quitar (aceptar todos)</translation>
    </message>
    <message>
        <source>Show as tracked changes</source>
        <translation>Mostrar como control de cambios</translation>
    </message>
    <message>
        <source>Original (reject all)</source>
        <translation>Original (rechazar todos)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>%1 (on removed text)</source>
        <translation>%1 (sobre texto eliminado)</translation>
    </message>
    <message>
        <source>No open comments.</source>
        <translation>No hay comentarios abiertos.</translation>
    </message>
</context>
<context>
    <name>CompileDiagnostics</name>
    <message numerus="yes">
        <source>Cross-reference(s) %1 point(s) at nothing: no figure, table, or equation in the compiled documents carries that label ({#%2}). Either the anchor was renamed or removed, or the label is on a Quarto code cell (#| label: %2), which only the Quarto engine can number — choose Quarto in the Export sheet for that.</source>
        <translation>
            <numerusform>La referencia cruzada %1 no apunta a nada: ninguna figura, tabla o ecuación de los documentos compilados lleva esa etiqueta ({#%2}). O bien se cambió el nombre del ancla o se quitó, o la etiqueta está en una celda de código de Quarto (#| label: %2), que solo el motor de Quarto puede numerar: elija Quarto en la hoja Exportar para ello.</numerusform>
            <numerusform>Las referencias cruzadas %1 no apuntan a nada: ninguna figura, tabla o ecuación de los documentos compilados lleva esa etiqueta ({#%2}). O bien se cambió el nombre del ancla o se quitó, o la etiqueta está en una celda de código de Quarto (#| label: %2), que solo el motor de Quarto puede numerar: elija Quarto en la hoja Exportar para ello.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>In “%1”, line %2:</source>
        <translation>En «%1», línea %2:</translation>
    </message>
    <message numerus="yes">
        <source>The file was written, but %n citation(s) were not found in the bibliography: %1. They stand in the output as the key with a question mark. Check the key against the project&apos;s bibliography, and that the compile reads it (a Defaults file that sets its own “bibliography” replaces the project&apos;s).</source>
        <translation>
            <numerusform>El archivo se escribió, pero %n cita no se encontró en la bibliografía: %1. Aparece en el resultado como la clave con un signo de interrogación. Compruebe la clave con la bibliografía del proyecto y que la compilación la lee (un archivo Defaults que define su propia «bibliography» sustituye la del proyecto).</numerusform>
            <numerusform>El archivo se escribió, pero %n citas no se encontraron en la bibliografía: %1. Aparecen en el resultado como la clave con un signo de interrogación. Compruebe las claves con la bibliografía del proyecto y que la compilación la lee (un archivo Defaults que define su propia «bibliography» sustituye la del proyecto).</numerusform>
        </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>The file was written, but %1 can&apos;t show this formula, which stands in it as TeX: %2.</source>
        <translation>El archivo se escribió, pero %1 no puede mostrar esta fórmula, que aparece en él como TeX: %2.</translation>
    </message>
    <message>
        <source>The file was written, but %1 can&apos;t show these %3 formulas, which stand in it as TeX: %2.</source>
        <translation>El archivo se escribió, pero %1 no puede mostrar estas %3 fórmulas, que aparecen en él como TeX: %2.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>pandoc warned:</source>
        <translation>pandoc advirtió:</translation>
    </message>
</context>
<context>
    <name>CompileFormats</name>
    <message>
        <source>Word (.docx)</source>
        <translation>Word (.docx)</translation>
    </message>
    <message>
        <source>OpenDocument (.odt)</source>
        <translation>OpenDocument (.odt)</translation>
    </message>
    <message>
        <source>Rich Text (.rtf)</source>
        <translation>Texto enriquecido (.rtf)</translation>
    </message>
    <message>
        <source>LaTeX (.tex)</source>
        <translation>LaTeX (.tex)</translation>
    </message>
    <message>
        <source>Typst (.typ)</source>
        <translation>Typst (.typ)</translation>
    </message>
    <message>
        <source>Slides (Reveal.js)</source>
        <translation>Diapositivas (Reveal.js)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>Quarto (.qmd)</source>
        <translation>Quarto (.qmd)</translation>
    </message>
</context>
<context>
    <name>CompileJobRunner</name>
    <message>
        <source>The server answered HTTP %1.</source>
        <translation>El servidor respondió HTTP %1.</translation>
    </message>
    <message>
        <source>The compile job expired on the server before it finished.</source>
        <translation>La tarea de compilación caducó en el servidor antes de terminar.</translation>
    </message>
    <message>
        <source>The document could not be compiled.</source>
        <translation>No se pudo compilar el documento.</translation>
    </message>
</context>
<context>
    <name>CompileMenuActions</name>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Export Selected Document</source>
        <translation>Exportar documento seleccionado</translation>
    </message>
    <message>
        <source>Compile Project</source>
        <translation>Compilar proyecto</translation>
    </message>
</context>
<context>
    <name>CompileRecords</name>
    <message>
        <source>Typst source</source>
        <translation>Código fuente Typst</translation>
    </message>
    <message>
        <source>The document could not be compiled.</source>
        <translation>No se pudo compilar el documento.</translation>
    </message>
    <message>
        <source>A newer compile replaced this one.</source>
        <translation>Una compilación más reciente sustituyó a esta.</translation>
    </message>
    <message>
        <source>Sign in to Velto Cloud to compile on the server.</source>
        <translation>Inicie sesión en Velto Cloud para compilar en el servidor.</translation>
    </message>
    <message>
        <source>The server sent an unexpected answer.</source>
        <translation>El servidor envió una respuesta inesperada.</translation>
    </message>
    <message>
        <source>The folder for the compiled file could not be made.</source>
        <translation>No se pudo crear la carpeta para el archivo compilado.</translation>
    </message>
    <message>
        <source>Waiting for a free compile slot…</source>
        <translation>Esperando un hueco libre para compilar…</translation>
    </message>
    <message>
        <source>Converting the manuscript (pandoc)…</source>
        <translation>Convirtiendo el manuscrito (pandoc)…</translation>
    </message>
    <message>
        <source>Typesetting (LaTeX)…</source>
        <translation>Componiendo (LaTeX)…</translation>
    </message>
    <message>
        <source>Typesetting (Typst)…</source>
        <translation>Componiendo (Typst)…</translation>
    </message>
    <message>
        <source>Typesetting…</source>
        <translation>Componiendo…</translation>
    </message>
    <message>
        <source>Compiling on the server…</source>
        <translation>Compilando en el servidor…</translation>
    </message>
</context>
<context>
    <name>CompileRoutes</name>
    <message>
        <source>Your manuscript contains Chinese/Japanese/Korean text, which the LaTeX engines typeset with the xeCJK package — your TeX installation doesn&apos;t include it. Two fixes:
• Install it once in a terminal:  sudo apt install texlive-lang-cjk
• Or compile with the Typst renderer (Ctrl+Alt+3) — no LaTeX needed, CJK works out of the box.</source>
        <translation>Su manuscrito contiene texto chino, japonés o coreano, que los motores de LaTeX componen con el paquete xeCJK, y su instalación de TeX no lo incluye. Dos soluciones:
• Instálelo una vez en una terminal:  sudo apt install texlive-lang-cjk
• O compile con el renderizador Typst (Ctrl+Alt+3): no necesita LaTeX y el CJK funciona directamente.</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder. Check the free space and permissions of %1.</source>
        <translation>Velto Writer no pudo crear su carpeta temporal privada. Compruebe el espacio libre y los permisos de %1.</translation>
    </message>
    <message>
        <source>The export could not be written to the temporary folder.</source>
        <translation>No se pudo escribir la exportación en la carpeta temporal.</translation>
    </message>
    <message>
        <source>quarto-to: %1 needs its quarto extension installed in this project folder. In a terminal:</source>
        <translation>quarto-to: %1 necesita su extensión de Quarto instalada en esta carpeta del proyecto. En una terminal:</translation>
    </message>
    <message>
        <source>The Quarto document could not be written into the project folder.</source>
        <translation>No se pudo escribir el documento de Quarto en la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Quarto finished but wrote no file.</source>
        <translation>Quarto terminó pero no escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The Typst source could not be written into the project folder.</source>
        <translation>No se pudo escribir el código fuente de Typst en la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Could not convert a Typst document for this output format: %1</source>
        <translation>No se pudo convertir un documento de Typst a este formato de salida: %1</translation>
    </message>
    <message>
        <source>pandoc finished but wrote no file.</source>
        <translation>pandoc terminó, pero no escribió ningún archivo.</translation>
    </message>
</context>
<context>
    <name>CompileSetup</name>
    <message>
        <source>Quarto isn&apos;t installed, so nothing was compiled. Install it from %1 (the .deb package installs on Debian and Ubuntu with “sudo apt install ./quarto-*.deb”), or set its path in %2.</source>
        <translation>Quarto no está instalado, así que no se compiló nada. Instálelo desde %1 (el paquete .deb se instala en Debian y Ubuntu con «sudo apt install ./quarto-*.deb») o indique su ruta en %2.</translation>
    </message>
    <message>
        <source>Typst isn&apos;t installed, so nothing was compiled. Install it (“cargo install --locked typst-cli”, or a release from github.com/typst/typst), or set its path in %1.</source>
        <translation>Typst no está instalado, así que no se compiló nada. Instálelo («cargo install --locked typst-cli», o una versión de github.com/typst/typst) o indique su ruta en %1.</translation>
    </message>
</context>
<context>
    <name>CompileSheet</name>
    <message>
        <source>%1 copy</source>
        <translation>%1 copia</translation>
    </message>
</context>
<context>
    <name>CompileSnapshots</name>
    <message>
        <source>Compiled to %1 — %2</source>
        <translation>Compilado a %1 — %2</translation>
    </message>
</context>
<context>
    <name>CompileToolsAndLicenses</name>
    <message>
        <source>typesets formulas in the editor and the preview</source>
        <translation>compone fórmulas en el editor y la vista previa</translation>
    </message>
    <message>
        <source>finds the parts of speech the editor colours</source>
        <translation>encuentra las categorías gramaticales que colorea el editor</translation>
    </message>
    <message>
        <source>draws diagrams in the preview</source>
        <translation>dibuja diagramas en la vista previa</translation>
    </message>
    <message>
        <source>The core converter — turns your Markdown into Word, LaTeX, HTML and EPUB, and (with a TeX engine) PDF. Needed for most exports and the rendered preview.</source>
        <translation>El conversor central: convierte su Markdown en Word, LaTeX, HTML y EPUB y (con un motor TeX) en PDF. Necesario para la mayoría de las exportaciones y la vista previa.</translation>
    </message>
    <message>
        <source>— or download from %1</source>
        <translation>— o descárguelo de %1</translation>
    </message>
    <message>
        <source>Then point Velto Writer at it in %1.</source>
        <translation>Luego indíqueselo a Velto Writer en %1.</translation>
    </message>
    <message>
        <source>A pandoc filter that numbers figures, tables and equations and resolves @fig:/@tbl:/@eq: cross-references. Optional, but recommended for academic writing.</source>
        <translation>Un filtro de pandoc que numera figuras, tablas y ecuaciones y resuelve las referencias cruzadas @fig:/@tbl:/@eq:. Opcional, pero recomendado para la escritura académica.</translation>
    </message>
    <message>
        <source>— or %1</source>
        <translation>— o %1</translation>
    </message>
    <message>
        <source>  (match your pandoc version)</source>
        <translation>  (que coincida con su versión de pandoc)</translation>
    </message>
    <message>
        <source>Velto Writer uses it automatically once it sits beside pandoc.</source>
        <translation>Velto Writer lo usa automáticamente en cuanto está junto a pandoc.</translation>
    </message>
    <message>
        <source>A publishing system you can select as an alternative renderer, with native cross-references and its own templates. Optional.</source>
        <translation>Un sistema de publicación que puede elegir como renderizador alternativo, con referencias cruzadas propias y sus propias plantillas. Opcional.</translation>
    </message>
    <message>
        <source>— the .deb package at %1</source>
        <translation>— el paquete .deb en %1</translation>
    </message>
    <message>
        <source>Choose Quarto as the renderer in %1.</source>
        <translation>Elija Quarto como renderizador en %1.</translation>
    </message>
    <message>
        <source>A fast, modern typesetting engine — Velto Writer&apos;s quickest route to PDF, and a native document format. No TeX installation required.</source>
        <translation>Un motor de composición rápido y moderno: la vía más rápida de Velto Writer al PDF y un formato de documento propio. No necesita TeX.</translation>
    </message>
    <message>
        <source>— the release at %1</source>
        <translation>— la versión publicada en %1</translation>
    </message>
    <message>
        <source>A LaTeX distribution gives pandoc and Quarto a real LaTeX PDF engine (xelatex and friends). Install it for LaTeX-based PDFs.</source>
        <translation>Una distribución de LaTeX da a pandoc y Quarto un motor PDF LaTeX de verdad (xelatex y compañía). Instálela para PDF basados en LaTeX.</translation>
    </message>
    <message>
        <source>(if you have Quarto)</source>
        <translation>(si tiene Quarto)</translation>
    </message>
    <message>
        <source>Velto Writer finds the engine automatically once TeX is on your PATH.</source>
        <translation>Velto Writer encuentra el motor automáticamente en cuanto TeX está en su PATH.</translation>
    </message>
    <message>
        <source>Runs the formula typesetter, the parts-of-speech tagger and the diagram library of the editor and the preview.</source>
        <translation>Ejecuta el compositor de fórmulas, el etiquetador gramatical y la biblioteca de diagramas del editor y la vista previa.</translation>
    </message>
    <message>
        <source>Formulas stay as TeX text and diagrams as code without it.</source>
        <translation>Sin él, las fórmulas quedan como texto TeX y los diagramas como código.</translation>
    </message>
    <message>
        <source>Recognises the text of scanned pages and pictures in the Research folder.</source>
        <translation>Reconoce el texto de páginas escaneadas e imágenes de la carpeta Investigación.</translation>
    </message>
    <message>
        <source>Add languages with the tesseract-ocr-&lt;language&gt; packages.</source>
        <translation>Añada idiomas con los paquetes tesseract-ocr-&lt;idioma&gt;.</translation>
    </message>
</context>
<context>
    <name>CompositionPaper</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Tinta</translation>
    </message>
</context>
<context>
    <name>CompositionRoom</name>
    <message>
        <source>%1 of %2 words toward the %3 goal</source>
        <translation>%1 de %2 palabras hacia el objetivo de %3</translation>
    </message>
</context>
<context>
    <name>CompositionSettings</name>
    <message>
        <source>No Focus</source>
        <translation>Sin enfoque</translation>
    </message>
    <message>
        <source>Focus: Paragraph</source>
        <translation>Enfoque: párrafo</translation>
    </message>
    <message>
        <source>Focus: Sentence</source>
        <translation>Enfoque: frase</translation>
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
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>That conflict copy could not be read.</source>
        <translation>No se pudo leer esa copia en conflicto.</translation>
    </message>
    <message>
        <source>The document this copy came from is no longer in the binder. The copy is still on disk — use Show in Folder to open it.</source>
        <translation>El documento del que procede esta copia ya no está en el archivador. La copia sigue en el disco: use Mostrar en la carpeta para abrirla.</translation>
    </message>
    <message>
        <source>Several documents of the project have the name of this copy, and the copy does not say which one it came from. The copy is still on disk — use Show in Folder to open it.</source>
        <translation>Varios documentos del proyecto tienen el nombre de esta copia, y la copia no dice de cuál procede. La copia sigue en el disco: use Mostrar en la carpeta para abrirla.</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Ya está al día</translation>
    </message>
    <message>
        <source>Edits recovered</source>
        <translation>Cambios recuperados</translation>
    </message>
</context>
<context>
    <name>ConflictStore</name>
    <message>
        <source>The conflicting version could not be saved.</source>
        <translation>No se pudo guardar la versión en conflicto.</translation>
    </message>
    <message>
        <source>The conflicting version could not be saved: %1</source>
        <translation>No se pudo guardar la versión en conflicto: %1</translation>
    </message>
</context>
<context>
    <name>Corkboard</name>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tablero de corcho</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Sin estado</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>+ status</source>
        <translation>+ estado</translation>
    </message>
    <message>
        <source>+ label</source>
        <translation>+ etiqueta</translation>
    </message>
</context>
<context>
    <name>DOILookup</name>
    <message>
        <source>Couldn&apos;t reach %1 — %2</source>
        <translation>No se pudo contactar con %1: %2</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a DOI. A DOI starts with “10.” — e.g. %1.</source>
        <translation>Eso no parece un DOI. Un DOI empieza por «10.», por ejemplo %1.</translation>
    </message>
    <message>
        <source>No record found for that DOI. Check it against the publisher&apos;s page.</source>
        <translation>No se encontró ningún registro para ese DOI. Compruébelo en la página de la editorial.</translation>
    </message>
    <message>
        <source>%1 replied with something that isn&apos;t a BibTeX entry.</source>
        <translation>%1 respondió con algo que no es una entrada BibTeX.</translation>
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
    <name>DesktopKeys</name>
    <message>
        <source>window managers send windows to another workspace</source>
        <translation>los gestores de ventanas envían ventanas a otro espacio de trabajo</translation>
    </message>
    <message>
        <source>Previous Change and Next Change are Alt+PgUp and Alt+PgDown; in outline mode Alt+Up and Alt+Down move an item</source>
        <translation>Cambio anterior y Cambio siguiente son Alt+RePág y Alt+AvPág; en modo esquema, Alt+Arriba y Alt+Abajo mueven un elemento</translation>
    </message>
    <message>
        <source>Collapse All and Expand All are Alt+Left and Alt+Right</source>
        <translation>Contraer todo y Expandir todo son Alt+Izquierda y Alt+Derecha</translation>
    </message>
    <message>
        <source>window managers move the window</source>
        <translation>los gestores de ventanas mueven la ventana</translation>
    </message>
    <message>
        <source>Shift-click the Composition Mode button for a writing room in a window; middle-click a binder document to show it in the split editor; drag the board with the middle button or with Space held</source>
        <translation>Mayús-clic en el botón Modo composición para una sala de escritura en una ventana; clic central en un documento del archivador para mostrarlo en el editor dividido; arrastre el tablero con el botón central o con la barra espaciadora pulsada</translation>
    </message>
    <message>
        <source>Xfce opens the file manager</source>
        <translation>Xfce abre el gestor de archivos</translation>
    </message>
    <message>
        <source>Shift+F11 switches the writing room between full screen and a window</source>
        <translation>Mayús+F11 alterna la sala de escritura entre pantalla completa y ventana</translation>
    </message>
    <message>
        <source>GNOME records the screen</source>
        <translation>GNOME graba la pantalla</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager is Ctrl+Alt+Shift+F</source>
        <translation>Mostrar carpeta de investigación en el gestor de archivos es Ctrl+Alt+Mayús+F</translation>
    </message>
    <message>
        <source>they open the Edit, Review and Help menus</source>
        <translation>abren los menús Edición, Revisión y Ayuda</translation>
    </message>
    <message>
        <source>Edit Equation is Ctrl+Shift+M, Run Research Script is F5, Project Health is Ctrl+Alt+H</source>
        <translation>Editar ecuación es Ctrl+Mayús+M, Ejecutar script de investigación es F5, Estado del proyecto es Ctrl+Alt+H</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Velto Writer project</source>
        <translation>Proyecto de Velto Writer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>DesktopSearchStore</name>
    <message>
        <source>There is no folder for the desktop search index.</source>
        <translation>No hay ninguna carpeta para el índice de búsqueda del escritorio.</translation>
    </message>
    <message>
        <source>Could not make the folder of the desktop search index.</source>
        <translation>No se pudo crear la carpeta del índice de búsqueda del escritorio.</translation>
    </message>
    <message>
        <source>Could not remove a project from the desktop search index.</source>
        <translation>No se pudo quitar un proyecto del índice de búsqueda del escritorio.</translation>
    </message>
    <message>
        <source>Could not empty the desktop search index.</source>
        <translation>No se pudo vaciar el índice de búsqueda del escritorio.</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>The trash folder could not be created.</source>
        <translation>No se pudo crear la carpeta de la papelera.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>No se pudo mover %1 a la papelera.</translation>
    </message>
    <message>
        <source>The trash has no free name for %1.</source>
        <translation>La papelera no tiene ningún nombre libre para %1.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Nothing to revert</source>
        <translation>Nada que revertir</translation>
    </message>
    <message>
        <source>%1 couldn’t be reverted: its last saved version could not be read. Your unsaved changes are still there.</source>
        <translation>No se pudo revertir %1: no se pudo leer su última versión guardada. Sus cambios sin guardar siguen ahí.</translation>
    </message>
    <message>
        <source>Reverted to last save</source>
        <translation>Revertido al último guardado</translation>
    </message>
</context>
<context>
    <name>DocumentHeaderRules</name>
    <message>
        <source>Double-click to rename (Ctrl+R)</source>
        <translation>Doble clic para cambiar el nombre (Ctrl+R)</translation>
    </message>
    <message>
        <source>%1 · no heading</source>
        <translation>%1 · sin encabezado</translation>
    </message>
    <message>
        <source>Unnumbered</source>
        <translation>Sin numerar</translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation>No listado</translation>
    </message>
</context>
<context>
    <name>DocumentSnapshots</name>
    <message>
        <source>Snapshot taken</source>
        <translation>Instantánea tomada</translation>
    </message>
</context>
<context>
    <name>DocumentStore</name>
    <message>
        <source>The file %1 lies outside the project folder (through a link or its name), so it is never read or written here.</source>
        <translation>El archivo %1 está fuera de la carpeta del proyecto (por un enlace o por su nombre), así que aquí nunca se lee ni se escribe.</translation>
    </message>
</context>
<context>
    <name>DocumentSyncEvents</name>
    <message>
        <source>A document</source>
        <translation>Un documento</translation>
    </message>
    <message>
        <source>%1 was also changed on another device. Velto kept one version and saved the other in %2.</source>
        <translation>%1 también se cambió en otro dispositivo. Velto conservó una versión y guardó la otra en %2.</translation>
    </message>
    <message>
        <source>A different version of %1 arrived while you had unsaved edits. Your text was kept; the incoming version is recoverable via %2</source>
        <translation>Llegó otra versión de %1 mientras tenía ediciones sin guardar. Se conservó su texto; la versión recibida se puede recuperar en %2</translation>
    </message>
</context>
<context>
    <name>DocumentWriteLock</name>
    <message>
        <source>The folder of %1 could not be opened to write it safely.</source>
        <translation>No se pudo abrir la carpeta de %1 para escribirlo de forma segura.</translation>
    </message>
    <message>
        <source>%1 is being written by another program; try again in a moment.</source>
        <translation>Otro programa está escribiendo %1; inténtelo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>E2EE</name>
    <message>
        <source>The encrypted data couldn&apos;t be opened with this project&apos;s key.</source>
        <translation>No se pudieron abrir los datos cifrados con la clave de este proyecto.</translation>
    </message>
</context>
<context>
    <name>EditingLocks</name>
    <message>
        <source>%1 is editing this document on %2 (editing now).</source>
        <translation>%1 está editando este documento en %2 (ahora mismo).</translation>
    </message>
    <message>
        <source>%1 is editing this document on %2 (edited %3 min ago).</source>
        <translation>%1 está editando este documento en %2 (editado hace %3 min).</translation>
    </message>
    <message>
        <source>%1 has this document open on %2 — no recent edits.</source>
        <translation>%1 tiene este documento abierto en %2, sin cambios recientes.</translation>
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
    <name>EditorPrinting</name>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
</context>
<context>
    <name>EncryptedDocSession</name>
    <message>
        <source>The document&apos;s text could not be fetched from the server.</source>
        <translation>No se pudo obtener del servidor el texto del documento.</translation>
    </message>
</context>
<context>
    <name>EquationText</name>
    <message>
        <source>Fraction</source>
        <translation>Fracción</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Superíndice</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subíndice</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Partial derivative</source>
        <translation>Derivada parcial</translation>
    </message>
    <message>
        <source>Matrix (2×2)</source>
        <translation>Matriz (2×2)</translation>
    </message>
    <message>
        <source>Times ten</source>
        <translation>Por diez elevado a</translation>
    </message>
    <message>
        <source>Approximately</source>
        <translation>Aproximadamente</translation>
    </message>
    <message>
        <source>Greek: alpha</source>
        <translation>Griego: alfa</translation>
    </message>
    <message>
        <source>Greek: rho</source>
        <translation>Griego: ro</translation>
    </message>
</context>
<context>
    <name>ExportCard</name>
    <message>
        <source>Manuscript PDF</source>
        <translation>PDF del manuscrito</translation>
    </message>
    <message>
        <source>Clean PDF, changes accepted</source>
        <translation>PDF limpio, cambios aceptados</translation>
    </message>
    <message>
        <source>Word for reviewers</source>
        <translation>Word para revisores</translation>
    </message>
    <message>
        <source>.docx with comments and tracked changes</source>
        <translation>.docx con comentarios y control de cambios</translation>
    </message>
    <message>
        <source>Journal submission</source>
        <translation>Envío a una revista</translation>
    </message>
    <message>
        <source>PDF, figures and .bib in one folder</source>
        <translation>PDF, figuras y .bib en una carpeta</translation>
    </message>
    <message>
        <source>Thesis</source>
        <translation>Tesis</translation>
    </message>
    <message>
        <source>Chapters, contents, numbered</source>
        <translation>Capítulos, índice, numerados</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Single HTML page with contents</source>
        <translation>Una sola página HTML con índice</translation>
    </message>
    <message>
        <source>Typst</source>
        <translation>Typst</translation>
    </message>
    <message>
        <source>Editable standalone .typ source</source>
        <translation>Código fuente .typ independiente y editable</translation>
    </message>
    <message>
        <source>Quarto PDF</source>
        <translation>PDF con Quarto</translation>
    </message>
    <message>
        <source>PDF rendered with Quarto</source>
        <translation>PDF generado con Quarto</translation>
    </message>
    <message>
        <source>Quarto Word</source>
        <translation>Word con Quarto</translation>
    </message>
    <message>
        <source>Word document rendered with Quarto</source>
        <translation>Documento de Word generado con Quarto</translation>
    </message>
    <message>
        <source>Quarto HTML</source>
        <translation>HTML con Quarto</translation>
    </message>
    <message>
        <source>HTML document rendered with Quarto</source>
        <translation>Documento HTML generado con Quarto</translation>
    </message>
    <message>
        <source>Quarto Slides</source>
        <translation>Diapositivas con Quarto</translation>
    </message>
    <message>
        <source>Reveal.js slides rendered with Quarto</source>
        <translation>Diapositivas Reveal.js generadas con Quarto</translation>
    </message>
    <message>
        <source>Quarto EPUB</source>
        <translation>EPUB con Quarto</translation>
    </message>
    <message>
        <source>EPUB rendered with Quarto</source>
        <translation>EPUB generado con Quarto</translation>
    </message>
    <message>
        <source>Typst PDF</source>
        <translation>PDF con Typst</translation>
    </message>
    <message>
        <source>Typeset PDF rendered with Typst</source>
        <translation>PDF compuesto con Typst</translation>
    </message>
</context>
<context>
    <name>ExportCardEditing</name>
    <message>
        <source>inline</source>
        <translation>en línea</translation>
    </message>
    <message>
        <source>reviewDocument</source>
        <translation>documento de revisión aparte</translation>
    </message>
    <message>
        <source>both</source>
        <translation>ambos</translation>
    </message>
    <message>
        <source>part</source>
        <translation>parte</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>capítulo</translation>
    </message>
    <message>
        <source>section</source>
        <translation>sección</translation>
    </message>
    <message>
        <source>standalone</source>
        <translation>independiente</translation>
    </message>
    <message>
        <source>body only</source>
        <translation>solo el cuerpo</translation>
    </message>
    <message>
        <source>via Typst</source>
        <translation>con Typst</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>contents</source>
        <translation>índice</translation>
    </message>
    <message>
        <source>numbered sections</source>
        <translation>secciones numeradas</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation>sin numerar</translation>
    </message>
    <message>
        <source>top level: %1</source>
        <translation>nivel superior: %1</translation>
    </message>
    <message>
        <source>changes accepted</source>
        <translation>cambios aceptados</translation>
    </message>
    <message>
        <source>tracked changes shown</source>
        <translation>control de cambios visible</translation>
    </message>
    <message>
        <source>comments: %1</source>
        <translation>comentarios: %1</translation>
    </message>
    <message>
        <source>submission folder</source>
        <translation>carpeta de envío</translation>
    </message>
    <message>
        <source>manuscript check first</source>
        <translation>primero, revisión del manuscrito</translation>
    </message>
</context>
<context>
    <name>ExportCardPreview</name>
    <message>
        <source>tracked changes shown</source>
        <translation>control de cambios visible</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) accepted</source>
        <translation>
            <numerusform>%n cambio aceptado</numerusform>
            <numerusform>%n cambios aceptados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) left out</source>
        <translation>
            <numerusform>%n comentario omitido</numerusform>
            <numerusform>%n comentarios omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>numbered sections</source>
        <translation>secciones numeradas</translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) as Word revisions</source>
        <translation>
            <numerusform>%n cambio controlado como revisión de Word</numerusform>
            <numerusform>%n cambios controlados como revisiones de Word</numerusform>
        </translation>
    </message>
    <message>
        <source>changes accepted</source>
        <translation>cambios aceptados</translation>
    </message>
    <message>
        <source>comments left out</source>
        <translation>comentarios omitidos</translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) as bubbles</source>
        <translation>
            <numerusform>%n comentario como globo</numerusform>
            <numerusform>%n comentarios como globos</numerusform>
        </translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>a suggested wording</source>
        <translation>una redacción sugerida</translation>
    </message>
    <message>
        <source>Reviewer</source>
        <translation>Revisor</translation>
    </message>
    <message>
        <source>A reviewer&apos;s note appears here.</source>
        <translation>Aquí aparece la nota de un revisor.</translation>
    </message>
    <message>
        <source>Import the reviewed file back with %1</source>
        <translation>Importe de nuevo el archivo revisado con %1</translation>
    </message>
    <message>
        <source>source</source>
        <translation>fuente</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>One folder, ready to zip and upload.</source>
        <translation>Una carpeta, lista para comprimir y subir.</translation>
    </message>
    <message>
        <source>Top level compiles as parts · </source>
        <translation>El nivel superior se compila como partes · </translation>
    </message>
    <message>
        <source>Top level compiles as chapters · </source>
        <translation>El nivel superior se compila como capítulos · </translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrito</translation>
    </message>
    <message>
        <source>single self-contained .html</source>
        <translation>un único .html autónomo</translation>
    </message>
    <message>
        <source>sidebar contents</source>
        <translation>índice en la barra lateral</translation>
    </message>
    <message>
        <source>math and citations rendered</source>
        <translation>fórmulas y citas representadas</translation>
    </message>
    <message>
        <source>PDF via Typst</source>
        <translation>PDF con Typst</translation>
    </message>
    <message>
        <source>PDF via Quarto</source>
        <translation>PDF con Quarto</translation>
    </message>
    <message>
        <source>PDF via %1</source>
        <translation>PDF con %1</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>partes</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>capítulos</translation>
    </message>
    <message>
        <source>contents</source>
        <translation>índice</translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) shown</source>
        <translation>
            <numerusform>%n cambio controlado visible</numerusform>
            <numerusform>%n cambios controlados visibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in a separate review file</source>
        <translation>
            <numerusform>%n comentario en un archivo de revisión aparte</numerusform>
            <numerusform>%n comentarios en un archivo de revisión aparte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document and a review file</source>
        <translation>
            <numerusform>%n comentario en el documento y en un archivo de revisión</numerusform>
            <numerusform>%n comentarios en el documento y en un archivo de revisión</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document</source>
        <translation>
            <numerusform>%n comentario en el documento</numerusform>
            <numerusform>%n comentarios en el documento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…y %n más</numerusform>
            <numerusform>…y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n at the top level</source>
        <translation>
            <numerusform>%n en el nivel superior</numerusform>
            <numerusform>%n en el nivel superior</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…%n more</source>
        <translation>
            <numerusform>…%n más</numerusform>
            <numerusform>…%n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s) + .bib in a folder</source>
        <translation>
            <numerusform>%n figura + .bib en una carpeta</numerusform>
            <numerusform>%n figuras + .bib en una carpeta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportMedia</name>
    <message>
        <source>The document was exported, but its figures couldn’t be written next to it (the folder “%1” could not be made). Try exporting to a folder you can write to.</source>
        <translation>El documento se exportó, pero sus figuras no se pudieron escribir junto a él (no se pudo crear la carpeta «%1»). Pruebe a exportar a una carpeta en la que pueda escribir.</translation>
    </message>
</context>
<context>
    <name>ExternalBibliographies</name>
    <message>
        <source>Couldn’t attach: %1. Choose .bib or CSL JSON files.</source>
        <translation>No se pudo adjuntar: %1. Elija archivos .bib o CSL JSON.</translation>
    </message>
    <message>
        <source>Skipped: %1. Choose readable .bib or CSL JSON files.</source>
        <translation>Omitidos: %1. Elija archivos .bib o CSL JSON legibles.</translation>
    </message>
    <message>
        <source>%1 (not CSL JSON)</source>
        <translation>%1 (no es CSL JSON)</translation>
    </message>
</context>
<context>
    <name>FigureList</name>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Leyendo el manuscrito…</translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n figura</numerusform>
            <numerusform>%n figuras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n tabla</numerusform>
            <numerusform>%n tablas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 never referenced</source>
        <translation>%1 sin referencias</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>%1 already exists in that folder.</source>
        <translation>%1 ya existe en esa carpeta.</translation>
    </message>
    <message>
        <source>The file name leads out of the project folder.</source>
        <translation>El nombre del archivo sale de la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>The folder for %1 could not be created.</source>
        <translation>No se pudo crear la carpeta para %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>No se pudo copiar %1.</translation>
    </message>
    <message>
        <source>The copy of %1 is incomplete.</source>
        <translation>La copia de %1 está incompleta.</translation>
    </message>
    <message>
        <source>%1 was copied to its new place but the old file could not be removed.</source>
        <translation>%1 se copió a su nuevo lugar, pero no se pudo eliminar el archivo antiguo.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Markdown, text and Typst files (%1)</source>
        <translation>Archivos Markdown, de texto y Typst (%1)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Formato de archivo:</translation>
    </message>
    <message>
        <source>Open Velto Project</source>
        <translation>Abrir proyecto de Velto</translation>
    </message>
</context>
<context>
    <name>FilterOrder</name>
    <message>
        <source>“%1” is not UTF-8 text, so its filter order can&apos;t be saved here without replacing the whole file. Open it in a text editor, or save it as UTF-8 first.</source>
        <translation>«%1» no es texto UTF-8, así que su orden de filtros no se puede guardar aquí sin sustituir el archivo entero. Ábralo en un editor de texto o guárdelo antes como UTF-8.</translation>
    </message>
</context>
<context>
    <name>FindReplaceTexts</name>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n documento</numerusform>
            <numerusform>%n documentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s)</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 selected, in %3</source>
        <translation>%1 de %2 seleccionadas, en %3</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>Se reemplazaron %1 en %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se cambió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s) had changed since the search and were left as they were.</source>
        <translation>
            <numerusform>%n coincidencia había cambiado desde la búsqueda y se dejó como estaba.</numerusform>
            <numerusform>%n coincidencias habían cambiado desde la búsqueda y se dejaron como estaban.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderLayout</name>
    <message>
        <source>Could not relocate %1: %2</source>
        <translation>No se pudo reubicar %1: %2</translation>
    </message>
    <message>
        <source>Links to moved files were not updated in every document. %1</source>
        <translation>Los enlaces a los archivos movidos no se actualizaron en todos los documentos. %1</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source>The new place lies outside the project folder.</source>
        <translation>El nuevo lugar está fuera de la carpeta del proyecto.</translation>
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
    <name>GroupViewMode</name>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tablero de corcho</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Saving changes</source>
        <translation>Guardando cambios</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>1 file is not on Velto Cloud: </source>
        <translation>1 archivo no está en Velto Cloud: </translation>
    </message>
    <message>
        <source>%1 files are not on Velto Cloud: </source>
        <translation>%1 archivos no están en Velto Cloud: </translation>
    </message>
    <message>
        <source>1 file deleted on Velto Cloud is kept beside the project</source>
        <translation>1 archivo eliminado en Velto Cloud se guarda junto al proyecto</translation>
    </message>
    <message>
        <source>%1 files deleted on Velto Cloud are kept beside the project</source>
        <translation>%1 archivos eliminados en Velto Cloud se guardan junto al proyecto</translation>
    </message>
    <message>
        <source>Every file of the binder is on Velto Cloud</source>
        <translation>Todos los archivos del archivador están en Velto Cloud</translation>
    </message>
    <message>
        <source>Not checked in this session</source>
        <translation>No comprobado en esta sesión</translation>
    </message>
    <message>
        <source>No reference or citation problems found</source>
        <translation>No se encontraron problemas de referencias ni de citas</translation>
    </message>
    <message>
        <source>Problems: %1 · to review: %2</source>
        <translation>Problemas: %1 · por revisar: %2</translation>
    </message>
    <message>
        <source>To review: %1</source>
        <translation>Por revisar: %1</translation>
    </message>
    <message>
        <source>None found — PDF export unavailable (HTML, DOCX, and Markdown still compile)</source>
        <translation>No se encontró ninguno: la exportación a PDF no está disponible (HTML, DOCX y Markdown se siguen compilando)</translation>
    </message>
    <message>
        <source>Checking linked files…</source>
        <translation>Comprobando archivos vinculados…</translation>
    </message>
    <message>
        <source>Linked files missing on disk: %1 (e.g. %2)</source>
        <translation>Archivos vinculados que faltan en el disco: %1 (p. ej. %2)</translation>
    </message>
    <message>
        <source>Linked files missing on disk: %1</source>
        <translation>Archivos vinculados que faltan en el disco: %1</translation>
    </message>
    <message>
        <source>All present · links outside the project: %1</source>
        <translation>Todos presentes · enlaces fuera del proyecto: %1</translation>
    </message>
    <message>
        <source>All linked files present</source>
        <translation>Todos los archivos vinculados están presentes</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Midiendo…</translation>
    </message>
    <message>
        <source>external links: %1</source>
        <translation>enlaces externos: %1</translation>
    </message>
    <message>
        <source>Turned off in Preferences</source>
        <translation>Desactivado en Preferencias</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Aún no hay copia de seguridad</translation>
    </message>
    <message>
        <source>Kept: %1 · latest %2</source>
        <translation>Guardadas: %1 · la última %2</translation>
    </message>
    <message>
        <source>Waiting for review: %1</source>
        <translation>Pendientes de revisión: %1</translation>
    </message>
    <message>
        <source>None — nothing was discarded</source>
        <translation>Ninguna: no se descartó nada</translation>
    </message>
    <message>
        <source>Select a document to browse its snapshots</source>
        <translation>Seleccione un documento para examinar sus instantáneas</translation>
    </message>
    <message>
        <source>For this document: %1</source>
        <translation>Para este documento: %1</translation>
    </message>
    <message>
        <source>None for this document</source>
        <translation>Ninguna para este documento</translation>
    </message>
    <message>
        <source>Not available — compiling is unavailable</source>
        <translation>No disponible: no se puede compilar</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizado %1</translation>
    </message>
    <message>
        <source>Not saved: the disk refuses the writes</source>
        <translation>Sin guardar: el disco rechaza la escritura</translation>
    </message>
    <message>
        <source>Waiting for the disk</source>
        <translation>Esperando al disco</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>The bundled %1 resource is missing.</source>
        <translation>Falta el recurso incluido %1.</translation>
    </message>
</context>
<context>
    <name>HttpChatDialects</name>
    <message>
        <source>that endpoint isn&apos;t a valid URL</source>
        <translation>ese punto de acceso no es una URL válida</translation>
    </message>
    <message>
        <source>This API requires a key. Add it under %1 for the selected provider.</source>
        <translation>Esta API necesita una clave. Añádala en %1 para el proveedor seleccionado.</translation>
    </message>
    <message>
        <source>The server&apos;s reply wasn&apos;t valid JSON.</source>
        <translation>La respuesta del servidor no era JSON válido.</translation>
    </message>
    <message>
        <source>It hit the length limit before writing an answer — likely a reasoning model spending the whole budget on internal thinking. Try a non-thinking model, or a shorter request.</source>
        <translation>Alcanzó el límite de longitud antes de escribir una respuesta; probablemente un modelo de razonamiento que gasta todo el presupuesto en pensar. Pruebe un modelo sin razonamiento o una petición más corta.</translation>
    </message>
    <message>
        <source>Check the model name is one your server actually runs, then try again.</source>
        <translation>Compruebe que el nombre del modelo es uno que su servidor ejecuta de verdad y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import Word Document</source>
        <translation>Importar documento de Word</translation>
    </message>
    <message>
        <source>Import Scrivener Project</source>
        <translation>Importar proyecto de Scrivener</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Markdown</source>
        <translation>Importar Markdown</translation>
    </message>
    <message>
        <source>Markdown (*.md *.markdown *.mdown *.mkd *.txt *.qmd)</source>
        <translation>Markdown (*.md *.markdown *.mdown *.mkd *.txt *.qmd)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose &amp;Folder</source>
        <translation>Elegir &amp;carpeta</translation>
    </message>
    <message>
        <source>Import the selected folder whole, or the folder shown</source>
        <translation>Importar entera la carpeta seleccionada, o la carpeta mostrada</translation>
    </message>
    <message>
        <source>Import Script</source>
        <translation>Importar script</translation>
    </message>
    <message>
        <source>Scripts (*.py *.r *.R *.qmd *.md *.txt);;All files (*)</source>
        <translation>Scripts (*.py *.r *.R *.qmd *.md *.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ImportFiles</name>
    <message>
        <source>“%1” could not be created: %2.</source>
        <translation>No se pudo crear «%1»: %2.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>No se pudo escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>No se pudo leer «%1».</translation>
    </message>
    <message>
        <source>“%1” could not be written: the import was cancelled.</source>
        <translation>No se escribió «%1»: la importación se canceló.</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>— in “%1”</source>
        <translation>— en «%1»</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>**Comment** by %1</source>
        <translation>**Comentario** de %1</translation>
    </message>
    <message>
        <source>**On:** %1</source>
        <translation>**Sobre:** %1</translation>
    </message>
    <message>
        <source>**Placed after:** %1</source>
        <translation>**Colocado tras:** %1</translation>
    </message>
    <message>
        <source>**Comment:** %1</source>
        <translation>**Comentario:** %1</translation>
    </message>
    <message>
        <source>**Reply** by %1</source>
        <translation>**Respuesta** de %1</translation>
    </message>
    <message>
        <source>**Why:** %1</source>
        <translation>**Motivo:** %1</translation>
    </message>
    <message>
        <source>**Insertion** by %1</source>
        <translation>**Inserción** de %1</translation>
    </message>
    <message>
        <source>**Deletion** by %1</source>
        <translation>**Eliminación** de %1</translation>
    </message>
    <message>
        <source>**Replacement** by %1</source>
        <translation>**Sustitución** de %1</translation>
    </message>
    <message>
        <source>**After:** %1</source>
        <translation>**Tras:** %1</translation>
    </message>
    <message>
        <source>**Was:** %1</source>
        <translation>**Antes:** %1</translation>
    </message>
    <message>
        <source>**Proposed:** %1</source>
        <translation>**Propuesto:** %1</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDocuments</name>
    <message>
        <source>What Import Review couldn&apos;t bring in, one document per import, each item with the reason. Nothing here compiles. Delete an entry once you&apos;ve dealt with it.</source>
        <translation>Lo que la importación de la revisión no pudo traer: un documento por importación, cada elemento con su motivo. Nada de esto se compila. Borre una entrada cuando la haya resuelto.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importado el %1.</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>No importado (%1)</translation>
    </message>
</context>
<context>
    <name>ImportedProject</name>
    <message>
        <source>Import Scrivener Project</source>
        <translation>Importar proyecto de Scrivener</translation>
    </message>
    <message>
        <source>Import Markdown Folder</source>
        <translation>Importar carpeta de Markdown</translation>
    </message>
    <message>
        <source>%1 already exists — choose another name.</source>
        <translation>%1 ya existe: elija otro nombre.</translation>
    </message>
    <message>
        <source>Close this project first, or use %1 to add to it.</source>
        <translation>Cierre antes este proyecto, o use %1 para añadirle contenido.</translation>
    </message>
</context>
<context>
    <name>InboxCapture</name>
    <message>
        <source>Captured to Inbox</source>
        <translation>Guardado en la bandeja de entrada</translation>
    </message>
</context>
<context>
    <name>InspectorMetadataRules</name>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>sencillo</translation>
    </message>
    <message>
        <source>dense</source>
        <translation>denso</translation>
    </message>
    <message>
        <source>very dense</source>
        <translation>muy denso</translation>
    </message>
    <message>
        <source>low variety</source>
        <translation>poca variedad</translation>
    </message>
    <message>
        <source>medium variety</source>
        <translation>variedad media</translation>
    </message>
    <message>
        <source>high variety</source>
        <translation>mucha variedad</translation>
    </message>
    <message>
        <source>%1 words avg · %2</source>
        <translation>%1 palabras de media · %2</translation>
    </message>
    <message>
        <source>%1% of sentences</source>
        <translation>%1 % de las frases</translation>
    </message>
</context>
<context>
    <name>InspectorRules</name>
    <message>
        <source>1 word in this folder</source>
        <translation>1 palabra en esta carpeta</translation>
    </message>
    <message>
        <source>%1 words in this folder</source>
        <translation>%1 palabras en esta carpeta</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>%1 · %2 min read</source>
        <translation>%1 · %2 min de lectura</translation>
    </message>
</context>
<context>
    <name>InspectorTabs</name>
    <message>
        <source>Synopsis &amp; Notes</source>
        <translation>Sinopsis y notas</translation>
    </message>
    <message>
        <source>Metadata &amp; Compile</source>
        <translation>Metadatos y compilación</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>File History</source>
        <translation>Historial del archivo</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Comentarios y sugerencias</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliografía</translation>
    </message>
</context>
<context>
    <name>ItemFileRename</name>
    <message>
        <source>Could not rename the file: %1</source>
        <translation>No se pudo cambiar el nombre del archivo: %1</translation>
    </message>
    <message>
        <source>A file name can’t be empty.</source>
        <translation>Un nombre de archivo no puede estar vacío.</translation>
    </message>
    <message>
        <source>A file name can’t contain control characters.</source>
        <translation>Un nombre de archivo no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>The name is too long for a file name.</source>
        <translation>El nombre es demasiado largo para un nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 hasn’t finished downloading — try again in a moment.</source>
        <translation>%1 aún no ha terminado de descargarse; inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Could not rename the file: links to it could not be updated in every document. %1</source>
        <translation>No se pudo cambiar el nombre del archivo: los enlaces a él no se pudieron actualizar en todos los documentos. %1</translation>
    </message>
    <message>
        <source>Could not rename the file: the project manifest could not be saved.</source>
        <translation>No se pudo cambiar el nombre del archivo: no se pudo guardar el manifiesto del proyecto.</translation>
    </message>
    <message>
        <source>File renamed to %1</source>
        <translation>Archivo renombrado como %1</translation>
    </message>
    <message>
        <source>The file is now %1.</source>
        <translation>El archivo es ahora %1.</translation>
    </message>
    <message>
        <source>%1 keeps its name.</source>
        <translation>%1 conserva su nombre.</translation>
    </message>
</context>
<context>
    <name>JournalCalendar</name>
    <message>
        <source>Month %1</source>
        <translation>Mes %1</translation>
    </message>
</context>
<context>
    <name>JournalChoices</name>
    <message>
        <source>Single folder</source>
        <translation>Una sola carpeta</translation>
    </message>
    <message>
        <source>YYYY  (Journal ▸ 2026)</source>
        <translation>AAAA  (Diario ▸ 2026)</translation>
    </message>
    <message>
        <source>YYYY ▸ MM  (2026 ▸ 08)</source>
        <translation>AAAA ▸ MM  (2026 ▸ 08)</translation>
    </message>
    <message>
        <source>YYYY ▸ Month  (2026 ▸ August)</source>
        <translation>AAAA ▸ Mes  (2026 ▸ agosto)</translation>
    </message>
    <message>
        <source>YYYY ▸ MM ▸ DD  (2026 ▸ 08 ▸ 16)</source>
        <translation>AAAA ▸ MM ▸ DD  (2026 ▸ 08 ▸ 16)</translation>
    </message>
</context>
<context>
    <name>JournalEntries</name>
    <message>
        <source>Captured to today&apos;s journal</source>
        <translation>Guardado en el diario de hoy</translation>
    </message>
</context>
<context>
    <name>JournalEntryList</name>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JsonParse</name>
    <message>
        <source>The JSON text is not valid: %1 at byte %2.</source>
        <translation>El texto JSON no es válido: %1 en el byte %2.</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>el texto está vacío</translation>
    </message>
    <message>
        <source>the text ends early</source>
        <translation>el texto termina antes de tiempo</translation>
    </message>
    <message>
        <source>a member name is missing</source>
        <translation>falta el nombre de un miembro</translation>
    </message>
    <message>
        <source>a member name is not a valid string</source>
        <translation>el nombre de un miembro no es una cadena válida</translation>
    </message>
    <message>
        <source>a colon is missing</source>
        <translation>falta un signo de dos puntos</translation>
    </message>
    <message>
        <source>the nesting is too deep</source>
        <translation>el anidamiento es demasiado profundo</translation>
    </message>
    <message>
        <source>a string is not valid</source>
        <translation>una cadena no es válida</translation>
    </message>
    <message>
        <source>a number is not valid</source>
        <translation>un número no es válido</translation>
    </message>
    <message>
        <source>an unexpected character was found</source>
        <translation>se encontró un carácter inesperado</translation>
    </message>
    <message>
        <source>text follows the value</source>
        <translation>hay texto después del valor</translation>
    </message>
    <message>
        <source>a comma or closing bracket is missing</source>
        <translation>falta una coma o un corchete de cierre</translation>
    </message>
</context>
<context>
    <name>KeyBox</name>
    <message>
        <source>Enter a passphrase.</source>
        <translation>Escriba una frase de contraseña.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>No se pudo leer la caja de la clave de recuperación.</translation>
    </message>
    <message>
        <source>That passphrase doesn&apos;t open this project&apos;s key.</source>
        <translation>Esa frase de contraseña no abre la clave de este proyecto.</translation>
    </message>
    <message>
        <source>The project&apos;s encryption key couldn&apos;t be read.</source>
        <translation>No se pudo leer la clave de cifrado del proyecto.</translation>
    </message>
</context>
<context>
    <name>LabelColours</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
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
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
</context>
<context>
    <name>LinkRewriting</name>
    <message>
        <source>Some links could not be updated. %1</source>
        <translation>Algunos enlaces no se pudieron actualizar. %1</translation>
    </message>
    <message>
        <source>Updated links to %1</source>
        <translation>Enlaces a %1 actualizados</translation>
    </message>
    <message>
        <source>Updated links to moved notes</source>
        <translation>Enlaces a notas movidas actualizados</translation>
    </message>
</context>
<context>
    <name>LiveCoEditing</name>
    <message>
        <source>“%1” changed on the server while this computer held edits it had not sent. The server&apos;s text was adopted; your version is kept in the project&apos;s conflict copies.</source>
        <translation>«%1» cambió en el servidor mientras este equipo tenía ediciones sin enviar. Se adoptó el texto del servidor; su versión se guarda en las copias en conflicto del proyecto.</translation>
    </message>
</context>
<context>
    <name>LiveEditorMarks</name>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 en la línea %2</translation>
    </message>
    <message>
        <source>, selecting 1 character</source>
        <translation>, 1 carácter seleccionado</translation>
    </message>
    <message>
        <source>, selecting %1 characters</source>
        <translation>, %1 caracteres seleccionados</translation>
    </message>
    <message>
        <source>Also editing: %1</source>
        <translation>También editando: %1</translation>
    </message>
</context>
<context>
    <name>LuaFilterSettings</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%n filter(s)</source>
        <translation>
            <numerusform>%n filtro</numerusform>
            <numerusform>%n filtros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MCPRemoteClient</name>
    <message>
        <source>the response exceeded 2 MB.</source>
        <translation>la respuesta superó los 2 MB.</translation>
    </message>
    <message>
        <source>the server repeated a tools cursor.</source>
        <translation>el servidor repitió un cursor de herramientas.</translation>
    </message>
    <message>
        <source>the server was disabled, removed, or changed.</source>
        <translation>el servidor se desactivó, se quitó o cambió.</translation>
    </message>
    <message>
        <source>the requested tool was not advertised.</source>
        <translation>la herramienta solicitada no se anunciaba.</translation>
    </message>
</context>
<context>
    <name>MCPRemoteProtocol</name>
    <message>
        <source>This MCP endpoint can&apos;t be used: %1</source>
        <translation>Este punto de conexión MCP no se puede usar: %1</translation>
    </message>
    <message>
        <source>The MCP server returned HTTP %1.</source>
        <translation>El servidor MCP devolvió HTTP %1.</translation>
    </message>
    <message>
        <source>The MCP server returned HTTP %1: %2</source>
        <translation>El servidor MCP devolvió HTTP %1: %2</translation>
    </message>
    <message>
        <source>MCP connection failed: %1</source>
        <translation>La conexión MCP falló: %1</translation>
    </message>
    <message>
        <source>enter a complete URL, without embedded credentials or a fragment.</source>
        <translation>introduzca una URL completa, sin credenciales incrustadas ni fragmento.</translation>
    </message>
    <message>
        <source>use HTTPS, or HTTP only for localhost / 127.0.0.1 / ::1.</source>
        <translation>use HTTPS, o HTTP solo para localhost / 127.0.0.1 / ::1.</translation>
    </message>
    <message>
        <source>the response wasn&apos;t UTF-8.</source>
        <translation>la respuesta no estaba en UTF-8.</translation>
    </message>
    <message>
        <source>the response wasn&apos;t JSON or an MCP event.</source>
        <translation>la respuesta no era JSON ni un evento MCP.</translation>
    </message>
    <message>
        <source>the server rejected the request.</source>
        <translation>el servidor rechazó la solicitud.</translation>
    </message>
    <message>
        <source>the server didn&apos;t return a tools list.</source>
        <translation>el servidor no devolvió una lista de herramientas.</translation>
    </message>
    <message>
        <source>the initialize response was missing.</source>
        <translation>faltaba la respuesta de inicialización.</translation>
    </message>
    <message>
        <source>the tool returned no result.</source>
        <translation>la herramienta no devolvió ningún resultado.</translation>
    </message>
    <message>
        <source>the server has no tools.</source>
        <translation>el servidor no tiene herramientas.</translation>
    </message>
    <message>
        <source>the assistant returned an invalid tool request.</source>
        <translation>el asistente devolvió una solicitud de herramienta no válida.</translation>
    </message>
    <message>
        <source>the assistant did not provide a tool and its arguments.</source>
        <translation>el asistente no indicó una herramienta y sus argumentos.</translation>
    </message>
</context>
<context>
    <name>MCPSetupRules</name>
    <message>
        <source>Using bundled server: %1</source>
        <translation>Usando el servidor incluido: %1</translation>
    </message>
    <message>
        <source>Using custom server path</source>
        <translation>Usando una ruta de servidor propia</translation>
    </message>
    <message>
        <source>No bundled server in this build; choose a custom executable.</source>
        <translation>Esta versión no incluye servidor; elija un ejecutable propio.</translation>
    </message>
    <message>
        <source>Add at least one project scope and make sure a velto-mcp executable is available to generate a client config.</source>
        <translation>Añada al menos un ámbito de proyecto y asegúrese de que hay un ejecutable velto-mcp disponible para generar una configuración de cliente.</translation>
    </message>
</context>
<context>
    <name>ManifestFileMoves</name>
    <message numerus="yes">
        <source>%n Research file(s) could not be moved to their new places in the project folder; they are still at their old places.</source>
        <translation>
            <numerusform>No se pudo mover %n archivo de Research a su nuevo lugar en la carpeta del proyecto; sigue en su lugar anterior.</numerusform>
            <numerusform>No se pudieron mover %n archivos de Research a sus nuevos lugares en la carpeta del proyecto; siguen en sus lugares anteriores.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
</context>
<context>
    <name>ManifestLimits</name>
    <message>
        <source>Its binder lists more than %1 items, more than a project can hold.</source>
        <translation>Su archivador incluye más de %1 elementos, más de los que puede contener un proyecto.</translation>
    </message>
</context>
<context>
    <name>ManifestPersistence</name>
    <message>
        <source>The velto.json on disk is too large to be kept before saving over it.</source>
        <translation>El velto.json del disco es demasiado grande para conservarlo antes de guardar encima.</translation>
    </message>
    <message>
        <source>%1 holds an end-to-end encrypted copy of the project.</source>
        <translation>%1 contiene una copia cifrada de extremo a extremo del proyecto.</translation>
    </message>
    <message>
        <source>The copy of velto.json on disk could not be kept before saving.</source>
        <translation>No se pudo conservar la copia de velto.json del disco antes de guardar.</translation>
    </message>
    <message>
        <source>Could not save project manifest: %1</source>
        <translation>No se pudo guardar el manifiesto del proyecto: %1</translation>
    </message>
</context>
<context>
    <name>ManifestRepair</name>
    <message numerus="yes">
        <source>%n item(s) under an identifier another item already had</source>
        <translation>
            <numerusform>%n elemento con un identificador que ya tenía otro elemento</numerusform>
            <numerusform>%n elementos con un identificador que ya tenía otro elemento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) sharing a file with another</source>
        <translation>
            <numerusform>%n documento que compartía un archivo con otro</numerusform>
            <numerusform>%n documentos que compartían un archivo con otro</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>This project&apos;s binder listed %1. They were given their own identity and file, each holding the text it showed, so typing in one never changes another.</source>
        <translation>El archivador de este proyecto incluía %1. Recibieron su propia identidad y su propio archivo, cada uno con el texto que mostraba, para que escribir en uno nunca cambie otro.</translation>
    </message>
</context>
<context>
    <name>ManifestWriter</name>
    <message>
        <source>The velto.json on disk is too large to be kept before saving over it.</source>
        <translation>El velto.json del disco es demasiado grande para conservarlo antes de guardar encima.</translation>
    </message>
</context>
<context>
    <name>ManuscriptMap</name>
    <message numerus="yes">
        <source>Mapped %n reference(s) between %1 documents.</source>
        <translation>
            <numerusform>Se representó %n referencia entre %1 documentos.</numerusform>
            <numerusform>Se representaron %n referencias entre %1 documentos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkdownFolderImport</name>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
</context>
<context>
    <name>MarkdownImport</name>
    <message>
        <source>Could not read “%1” as text.</source>
        <translation>No se pudo leer «%1» como texto.</translation>
    </message>
</context>
<context>
    <name>MarkdownPreviewStyles</name>
    <message>
        <source>Modern (Sans)</source>
        <translation>Moderno (sin serifa)</translation>
    </message>
    <message>
        <source>Classic (Serif)</source>
        <translation>Clásico (con serifa)</translation>
    </message>
    <message>
        <source>Manuscript (Mono)</source>
        <translation>Manuscrito (Mono)</translation>
    </message>
    <message>
        <source>Manuscript (Duo)</source>
        <translation>Manuscrito (Duo)</translation>
    </message>
    <message>
        <source>Manuscript (Quattro)</source>
        <translation>Manuscrito (Quattro)</translation>
    </message>
</context>
<context>
    <name>MetadataText</name>
    <message numerus="yes">
        <source>%n entry(s) in metadata</source>
        <translation>
            <numerusform>%n entrada en los metadatos</numerusform>
            <numerusform>%n entradas en los metadatos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MiniZip</name>
    <message>
        <source>The Word file uses an unsupported compression method (%1).</source>
        <translation>El archivo de Word usa un método de compresión no admitido (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a readable Word archive.</source>
        <translation>Ese archivo no es un archivo de Word legible.</translation>
    </message>
    <message>
        <source>The Word file ended unexpectedly.</source>
        <translation>El archivo de Word terminó de forma inesperada.</translation>
    </message>
    <message>
        <source>The Word file is damaged: %1 doesn’t match its checksum.</source>
        <translation>El archivo de Word está dañado: %1 no coincide con su suma de comprobación.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>El archivo comprimido contiene más de %1 entradas.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than %1 MB.</source>
        <translation>El archivo comprimido ocuparía más de %1 MB al descomprimirse.</translation>
    </message>
    <message>
        <source>The archive holds a file whose name leads outside its folder (%1), so it is not read.</source>
        <translation>El archivo comprimido contiene un archivo cuyo nombre sale de su carpeta (%1), así que no se lee.</translation>
    </message>
    <message>
        <source>The file %1 couldn’t be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>A ZIP archive can&apos;t hold more than 65535 files.</source>
        <translation>Un archivo ZIP no puede contener más de 65535 archivos.</translation>
    </message>
    <message>
        <source>A file name is too long for a ZIP archive.</source>
        <translation>Un nombre de archivo es demasiado largo para un archivo ZIP.</translation>
    </message>
    <message>
        <source>The files are too large for a ZIP archive.</source>
        <translation>Los archivos son demasiado grandes para un archivo ZIP.</translation>
    </message>
</context>
<context>
    <name>MissingFiles</name>
    <message>
        <source>The file of %1 was not at %2: it was found as %3 and linked again; its name follows the title as before.</source>
        <translation>El archivo de %1 no estaba en %2: se encontró como %3 y se volvió a enlazar; su nombre sigue al título como antes.</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) whose files were renamed or moved outside Velto Writer were found and linked again.</source>
        <translation>
            <numerusform>Se encontró y volvió a enlazar %n documento cuyo archivo se renombró o movió fuera de Velto Writer.</numerusform>
            <numerusform>Se encontraron y volvieron a enlazar %n documentos cuyos archivos se renombraron o movieron fuera de Velto Writer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file of %1 is missing (%2): it opens empty, and its text is not in the project folder. Nothing of the project was moved or deleted.</source>
        <translation>Falta el archivo de %1 (%2): se abre vacío y su texto no está en la carpeta del proyecto. No se movió ni borró nada del proyecto.</translation>
    </message>
    <message>
        <source>The file of %1 is missing (%2); %3 may be it.</source>
        <translation>Falta el archivo de %1 (%2); puede que sea %3.</translation>
    </message>
    <message numerus="yes">
        <source>The file of %1 is missing (%2); %n files may be it, the first %3.</source>
        <translation>
            <numerusform>Falta el archivo de %1 (%2); puede ser %n archivo: %3.</numerusform>
            <numerusform>Falta el archivo de %1 (%2); pueden ser %n archivos, el primero %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModelCommands</name>
    <message>
        <source>Open or create a Velto project first — Markdown imports need a binder to land in.</source>
        <translation>Abra o cree primero un proyecto de Velto: las importaciones de Markdown necesitan un archivador donde llegar.</translation>
    </message>
    <message>
        <source>No synced edits to recover</source>
        <translation>No hay ediciones sincronizadas que recuperar</translation>
    </message>
    <message>
        <source>About Velto Writer</source>
        <translation>Acerca de Velto Writer</translation>
    </message>
    <message>
        <source>Velto Writer %1
A writing environment for long, structured documents.</source>
        <translation>Velto Writer %1
Un entorno de escritura para documentos largos y estructurados.</translation>
    </message>
</context>
<context>
    <name>MultiSelectionRules</name>
    <message>
        <source>Mixed</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Section (default)</source>
        <translation>Sección (predeterminado)</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Contenedor (sin encabezado)</translation>
    </message>
</context>
<context>
    <name>NameIndex</name>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Leyendo el manuscrito…</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <translation>
            <numerusform>%n nombre</numerusform>
            <numerusform>%n nombres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pinned</source>
        <translation>%1 fijados</translation>
    </message>
    <message>
        <source>%1 possible spelling drift</source>
        <translation>%1 posibles variantes de grafía</translation>
    </message>
    <message>
        <source>click a name or a document to jump to it</source>
        <translation>haga clic en un nombre o un documento para ir a él</translation>
    </message>
</context>
<context>
    <name>NavigatorRows</name>
    <message>
        <source>Search or jump to a heading</source>
        <translation>Buscar o ir a un encabezado</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>No headings in this document.
Type to search documents and text; @ for references and where they are cited.</source>
        <translation>No hay encabezados en este documento.
Escriba para buscar documentos y texto; @ para referencias y dónde se citan.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>No hay coincidencias.</translation>
    </message>
    <message>
        <source>No documents match.</source>
        <translation>Ningún documento coincide.</translation>
    </message>
    <message>
        <source>No tags yet.
Add keywords in the inspector, or type #tags in the text.</source>
        <translation>Aún no hay etiquetas.
Añada palabras clave en el inspector o escriba #etiquetas en el texto.</translation>
    </message>
    <message>
        <source>No headings in this document.</source>
        <translation>No hay encabezados en este documento.</translation>
    </message>
    <message>
        <source>No references match.</source>
        <translation>Ninguna referencia coincide.</translation>
    </message>
    <message>
        <source>No bibliography attached.
Add a .bib file to the project.</source>
        <translation>No hay bibliografía adjunta.
Añada un archivo .bib al proyecto.</translation>
    </message>
    <message>
        <source>No open comments or suggested edits.</source>
        <translation>No hay comentarios abiertos ni ediciones sugeridas.</translation>
    </message>
    <message>
        <source>No labelled figures or tables yet.
Label one with {#fig:key}.</source>
        <translation>Aún no hay figuras ni tablas etiquetadas.
Etiquete una con {#fig:key}.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Cited in this document</source>
        <translation>Citado en este documento</translation>
    </message>
    <message>
        <source>Cited in the project</source>
        <translation>Citado en el proyecto</translation>
    </message>
    <message>
        <source>In this document</source>
        <translation>En este documento</translation>
    </message>
    <message>
        <source>In the project</source>
        <translation>En el proyecto</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texto sin formato (.txt)</translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>The folder for %1 could not be created.</source>
        <translation>No se pudo crear la carpeta para %1.</translation>
    </message>
    <message>
        <source>%1 already exists and isn&apos;t empty. Choose another name or place.</source>
        <translation>%1 ya existe y no está vacío. Elija otro nombre u otro lugar.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>New Velto Project</source>
        <translation>Nuevo proyecto de Velto</translation>
    </message>
    <message>
        <source>My Manuscript</source>
        <translation>Mi manuscrito</translation>
    </message>
    <message>
        <source>Could not create project: %1</source>
        <translation>No se pudo crear el proyecto: %1</translation>
    </message>
    <message>
        <source>A project name can’t be empty.</source>
        <translation>Un nombre de proyecto no puede estar vacío.</translation>
    </message>
    <message>
        <source>Could not create the example project: %1</source>
        <translation>No se pudo crear el proyecto de ejemplo: %1</translation>
    </message>
    <message>
        <source>The folder “Velto” could not be created.</source>
        <translation>No se pudo crear la carpeta «Velto».</translation>
    </message>
    <message>
        <source>The previous copy could not be removed.</source>
        <translation>No se pudo eliminar la copia anterior.</translation>
    </message>
    <message>
        <source>The folder “Research” could not be created.</source>
        <translation>No se pudo crear la carpeta «Research».</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Velto Project (*.velto)</source>
        <translation>Proyecto de Velto (*.velto)</translation>
    </message>
</context>
<context>
    <name>NoticeStripRules</name>
    <message>
        <source>YAML: a line pandoc will refuse</source>
        <translation>YAML: una línea que pandoc rechazará</translation>
    </message>
    <message>
        <source>YAML: %1 lines pandoc will refuse</source>
        <translation>YAML: %1 líneas que pandoc rechazará</translation>
    </message>
    <message>
        <source>YAML: one thing worth a look</source>
        <translation>YAML: una cosa que conviene mirar</translation>
    </message>
    <message>
        <source>YAML: %1 things worth a look</source>
        <translation>YAML: %1 cosas que conviene mirar</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…y %1 más</translation>
    </message>
</context>
<context>
    <name>OfficePreviews</name>
    <message>
        <source>LibreOffice is not installed.</source>
        <translation>LibreOffice no está instalado.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>No se pudo crear una carpeta temporal.</translation>
    </message>
    <message>
        <source>No temporary copy could be made.</source>
        <translation>No se pudo crear una copia temporal.</translation>
    </message>
    <message>
        <source>LibreOffice took too long to convert the file.</source>
        <translation>LibreOffice tardó demasiado en convertir el archivo.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the file.</source>
        <translation>LibreOffice no pudo convertir el archivo.</translation>
    </message>
    <message>
        <source>The converted pages could not be kept.</source>
        <translation>No se pudieron guardar las páginas convertidas.</translation>
    </message>
</context>
<context>
    <name>OpenFileList</name>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>OpenFilePreview</name>
    <message>
        <source>Empty document</source>
        <translation>Documento vacío</translation>
    </message>
    <message>
        <source>No preview text yet</source>
        <translation>Aún no hay texto de vista previa</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <source>%1 couldn’t be opened because it doesn’t exist.</source>
        <translation>No se pudo abrir %1 porque no existe.</translation>
    </message>
    <message>
        <source>%1 isn’t a Velto Writer project: the folder holds no “velto.json”.</source>
        <translation>%1 no es un proyecto de Velto Writer: la carpeta no contiene «velto.json».</translation>
    </message>
    <message>
        <source>Velto Writer can’t open %1. It opens project folders and Markdown, text and Typst files.</source>
        <translation>Velto Writer no puede abrir %1. Abre carpetas de proyecto y archivos Markdown, de texto y Typst.</translation>
    </message>
    <message>
        <source>%1 couldn’t be opened because you don’t have permission to read it.</source>
        <translation>No se pudo abrir %1 porque no tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>%1 isn’t a text file, so Velto Writer won’t open it as one.</source>
        <translation>%1 no es un archivo de texto, así que Velto Writer no lo abrirá como tal.</translation>
    </message>
</context>
<context>
    <name>OpeningProgress</name>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
</context>
<context>
    <name>OrphanFiles</name>
    <message numerus="yes">
        <source>No file was moved: %n document(s) of the binder have no file, and an unused file may be theirs.</source>
        <translation>
            <numerusform>No se movió ningún archivo: %n documento del archivador no tiene archivo, y un archivo sin usar puede ser suyo.</numerusform>
            <numerusform>No se movió ningún archivo: %n documentos del archivador no tienen archivo, y un archivo sin usar puede ser suyo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n unused file(s) to .velto-trash</source>
        <translation>
            <numerusform>Se movió %n archivo sin usar a .velto-trash</numerusform>
            <numerusform>Se movieron %n archivos sin usar a .velto-trash</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a project first</source>
        <translation>Abra primero un proyecto</translation>
    </message>
    <message>
        <source>No unused files</source>
        <translation>No hay archivos sin usar</translation>
    </message>
</context>
<context>
    <name>OutlineMode</name>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
</context>
<context>
    <name>OutlineOrigin</name>
    <message>
        <source>The outline record has no valid &quot;bullets&quot; list.</source>
        <translation>El registro del esquema no tiene una lista «bullets» válida.</translation>
    </message>
    <message>
        <source>The outline record has no valid &quot;converted&quot; list.</source>
        <translation>El registro del esquema no tiene una lista «converted» válida.</translation>
    </message>
    <message>
        <source>The outline record has an invalid &quot;nested&quot; list.</source>
        <translation>El registro del esquema tiene una lista «nested» no válida.</translation>
    </message>
    <message>
        <source>The outline record has an invalid &quot;marker&quot;.</source>
        <translation>El registro del esquema tiene un «marker» no válido.</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>The new file could not be put at “%1” (%2). The previous file there is unchanged.</source>
        <translation>No se pudo colocar el archivo nuevo en «%1» (%2). El archivo anterior sigue sin cambios.</translation>
    </message>
    <message>
        <source>Post-process command couldn&apos;t start: %1</source>
        <translation>No se pudo iniciar la orden de posprocesado: %1</translation>
    </message>
    <message>
        <source>Post-process command failed (exit %1): %2</source>
        <translation>La orden de posprocesado falló (salida %1): %2</translation>
    </message>
    <message>
        <source>the finished file is missing</source>
        <translation>falta el archivo terminado</translation>
    </message>
    <message>
        <source>a folder of that name is there</source>
        <translation>ya hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>the copy could not be written</source>
        <translation>no se pudo escribir la copia</translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>New Document</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager</source>
        <translation>Mostrar carpeta de investigación en el gestor de archivos</translation>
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
        <source>Bookmarks…</source>
        <translation>Marcadores…</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Mostrar referencias</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Comentarios y sugerencias</translation>
    </message>
    <message>
        <source>Markup: Full Markup</source>
        <translation>Marcas: completas</translation>
    </message>
    <message>
        <source>Markup: Simple Markup</source>
        <translation>Marcas: sencillas</translation>
    </message>
    <message>
        <source>Markup: No Markup</source>
        <translation>Marcas: ninguna</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Mostrar inspector</translation>
    </message>
    <message>
        <source>Show Binder</source>
        <translation>Mostrar archivador</translation>
    </message>
    <message>
        <source>Compile Project…</source>
        <translation>Compilar proyecto…</translation>
    </message>
    <message>
        <source>Project Settings…</source>
        <translation>Ajustes del proyecto…</translation>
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
        <source>Tag Index…</source>
        <translation>Índice de etiquetas…</translation>
    </message>
    <message>
        <source>Graph View…</source>
        <translation>Vista de grafo…</translation>
    </message>
    <message>
        <source>Format All Tables</source>
        <translation>Formatear todas las tablas</translation>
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
        <source>Bookmark This Document</source>
        <translation>Añadir este documento a marcadores</translation>
    </message>
    <message>
        <source>Today&apos;s Journal Entry</source>
        <translation>Entrada del diario de hoy</translation>
    </message>
    <message>
        <source>Journal Calendar…</source>
        <translation>Calendario del diario…</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Modo composición</translation>
    </message>
    <message>
        <source>Welcome Window</source>
        <translation>Ventana de bienvenida</translation>
    </message>
    <message>
        <source>Start Writing Sprint (25 min)</source>
        <translation>Iniciar sprint de escritura (25 min)</translation>
    </message>
    <message>
        <source>End Writing Sprint</source>
        <translation>Terminar sprint de escritura</translation>
    </message>
    <message>
        <source>Add Starter Snippets to Templates</source>
        <translation>Añadir fragmentos iniciales a las plantillas</translation>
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
        <source>Cite from Zotero…</source>
        <translation>Citar desde Zotero…</translation>
    </message>
    <message>
        <source>Add Reference by DOI…</source>
        <translation>Añadir referencia por DOI…</translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Take Snapshot with Name…</source>
        <translation>Tomar instantánea con nombre…</translation>
    </message>
    <message>
        <source>Bibliography Panel</source>
        <translation>Panel de bibliografía</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Abrir: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Insert Template: %1</source>
        <translation>Insertar plantilla: %1</translation>
    </message>
    <message>
        <source>Cite %1</source>
        <translation>Citar %1</translation>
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
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Close Split Editor</source>
        <translation>Cerrar el editor dividido</translation>
    </message>
    <message>
        <source>Split Editor</source>
        <translation>Dividir editor</translation>
    </message>
    <message>
        <source>Close Third Pane</source>
        <translation>Cerrar el tercer panel</translation>
    </message>
    <message>
        <source>Third Pane</source>
        <translation>Tercer panel</translation>
    </message>
</context>
<context>
    <name>PandocCapabilities</name>
    <message>
        <source>The installed %1 cannot write Typst (pandoc %2 or later can). Update pandoc, or export the PDF through LaTeX instead.</source>
        <translation>El %1 instalado no puede escribir Typst (pandoc %2 o posterior sí). Actualice pandoc o exporte el PDF mediante LaTeX.</translation>
    </message>
    <message>
        <source>The installed %1 cannot read Typst documents (pandoc %2 or later can). Update pandoc, or compile the Typst documents with the Typst renderer.</source>
        <translation>El %1 instalado no puede leer documentos Typst (pandoc %2 o posterior sí). Actualice pandoc o compile los documentos Typst con el renderizador Typst.</translation>
    </message>
</context>
<context>
    <name>PandocCompileArguments</name>
    <message>
        <source>PDF output in this build needs a PDF engine shipped with Velto Writer (the sandbox blocks the system&apos;s LaTeX). Install the tectonic or typst program beside pandoc in the application&apos;s libexec folder, or compile to LaTeX or Word and make the PDF outside.</source>
        <translation>La salida PDF de esta versión necesita un motor PDF incluido con Velto Writer (el entorno aislado bloquea el LaTeX del sistema). Instale tectonic o typst junto a pandoc en la carpeta libexec de la aplicación, o compile a LaTeX o Word y genere el PDF fuera.</translation>
    </message>
</context>
<context>
    <name>PandocDefaultsCheck</name>
    <message>
        <source>It uses YAML this check cannot read with certainty.</source>
        <translation>Usa YAML que esta comprobación no puede leer con certeza.</translation>
    </message>
    <message>
        <source>It holds lines this check cannot read with certainty.</source>
        <translation>Contiene líneas que esta comprobación no puede leer con certeza.</translation>
    </message>
    <message>
        <source>“%1” holds a backslash</source>
        <translation>«%1» contiene una barra invertida</translation>
    </message>
    <message>
        <source>“%1” writes files, runs a program or is not known to this check</source>
        <translation>«%1» escribe archivos, ejecuta un programa o esta comprobación no lo conoce</translation>
    </message>
    <message>
        <source>“%1” is not a plain name</source>
        <translation>«%1» no es un nombre simple</translation>
    </message>
    <message>
        <source>“%1” names a file (%2)</source>
        <translation>«%1» nombra un archivo (%2)</translation>
    </message>
    <message>
        <source>“%1” names a file through a variable (%2)</source>
        <translation>«%1» nombra un archivo mediante una variable (%2)</translation>
    </message>
    <message>
        <source>“%1” names %2, which is not a file inside the project</source>
        <translation>«%1» nombra %2, que no es un archivo dentro del proyecto</translation>
    </message>
    <message>
        <source>“%1” holds an entry this check cannot read</source>
        <translation>«%1» contiene una entrada que esta comprobación no puede leer</translation>
    </message>
    <message>
        <source>“%1” names %2, which is not a folder inside the project</source>
        <translation>«%1» nombra %2, que no es una carpeta dentro del proyecto</translation>
    </message>
    <message>
        <source>“%1” is not a map</source>
        <translation>«%1» no es un mapa de claves</translation>
    </message>
    <message>
        <source>“%1” puts raw code into the output</source>
        <translation>«%1» inserta código sin procesar en la salida</translation>
    </message>
    <message>
        <source>“%1” holds a backslash (raw code)</source>
        <translation>«%1» contiene una barra invertida (código sin procesar)</translation>
    </message>
</context>
<context>
    <name>PandocDefaultsFiles</name>
    <message>
        <source>built-in</source>
        <translation>integrado</translation>
    </message>
    <message>
        <source>in project · %1</source>
        <translation>en el proyecto · %1</translation>
    </message>
</context>
<context>
    <name>PandocFilterList</name>
    <message>
        <source>Resolve @citations and build the bibliography</source>
        <translation>Resolver las @citas y generar la bibliografía</translation>
    </message>
    <message>
        <source>Resolve @fig:/@tbl:/@eq: cross-references</source>
        <translation>Resolver las referencias cruzadas @fig:/@tbl:/@eq:</translation>
    </message>
    <message>
        <source>Built-in filter</source>
        <translation>Filtro integrado</translation>
    </message>
    <message>
        <source>Built-in · %1</source>
        <translation>Integrado · %1</translation>
    </message>
    <message>
        <source>In this project · %1</source>
        <translation>En este proyecto · %1</translation>
    </message>
    <message>
        <source>Custom filter</source>
        <translation>Filtro personalizado</translation>
    </message>
</context>
<context>
    <name>PandocPaste</name>
    <message>
        <source>The pasted text is too large to convert.</source>
        <translation>El texto pegado es demasiado grande para convertirlo.</translation>
    </message>
    <message>
        <source>pandoc&apos;s output is not UTF-8.</source>
        <translation>La salida de pandoc no es UTF-8.</translation>
    </message>
</context>
<context>
    <name>PandocRuns</name>
    <message>
        <source>Pandoc was not found. Install it with your package manager or set its path in %1</source>
        <translation>No se encontró pandoc. Instálelo con su gestor de paquetes o indique su ruta en %1</translation>
    </message>
    <message>
        <source>Velto: pandoc was given the folder “%1”.</source>
        <translation>Velto: se pasó a pandoc la carpeta «%1».</translation>
    </message>
    <message>
        <source>It&apos;s a command-line path (a tool/CSL/bibliography setting) — clear it in %1.</source>
        <translation>Es una ruta de la línea de órdenes (un ajuste de herramienta, CSL o bibliografía): bórrela en %1.</translation>
    </message>
    <message>
        <source>It appears in your text — most likely a link or image pointing at a folder:</source>
        <translation>Aparece en su texto; lo más probable es un enlace o una imagen que apunta a una carpeta:</translation>
    </message>
    <message>
        <source>It came from a tool-path setting or the working directory.</source>
        <translation>Procede de un ajuste de ruta de herramienta o del directorio de trabajo.</translation>
    </message>
    <message>
        <source>pandoc finished but wrote no file.</source>
        <translation>pandoc terminó pero no escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The new file could not replace “%1”. The previous file is unchanged.</source>
        <translation>El archivo nuevo no pudo sustituir a «%1». El archivo anterior sigue sin cambios.</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder for the PDF preview. Check the free space and permissions of %1.</source>
        <translation>Velto Writer no pudo crear su carpeta temporal privada para la vista previa del PDF. Compruebe el espacio libre y los permisos de %1.</translation>
    </message>
    <message>
        <source>The PDF engine (%1) exited with status %2.</source>
        <translation>El motor PDF (%1) terminó con el estado %2.</translation>
    </message>
    <message>
        <source>The PDF engine finished but produced no file. Check that %1 is installed.</source>
        <translation>El motor PDF terminó pero no generó ningún archivo. Compruebe que %1 está instalado.</translation>
    </message>
    <message>
        <source>pandoc exited with status %1</source>
        <translation>pandoc terminó con el estado %1</translation>
    </message>
</context>
<context>
    <name>PathGuard</name>
    <message>
        <source>The path %1 is not a path inside the project.</source>
        <translation>La ruta %1 no es una ruta dentro del proyecto.</translation>
    </message>
    <message>
        <source>The path %1 does not exist.</source>
        <translation>La ruta %1 no existe.</translation>
    </message>
    <message>
        <source>The path %1 leads outside the project.</source>
        <translation>La ruta %1 sale del proyecto.</translation>
    </message>
    <message>
        <source>The path %1 is not a regular file.</source>
        <translation>La ruta %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The path %1 is a symbolic link.</source>
        <translation>La ruta %1 es un enlace simbólico.</translation>
    </message>
    <message>
        <source>The path %1 is not a folder.</source>
        <translation>La ruta %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder for %1 could not be made.</source>
        <translation>No se pudo crear la carpeta para %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>PdfReviewImport</name>
    <message numerus="yes">
        <source>%n deletion suggestion(s)</source>
        <translation>
            <numerusform>%n sugerencia de eliminación</numerusform>
            <numerusform>%n sugerencias de eliminación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n addition suggestion(s)</source>
        <translation>
            <numerusform>%n sugerencia de adición</numerusform>
            <numerusform>%n sugerencias de adición</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n comentario</numerusform>
            <numerusform>%n comentarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unanchored note(s) preserved</source>
        <translation>
            <numerusform>%n nota sin anclar conservada</numerusform>
            <numerusform>%n notas sin anclar conservadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already imported annotation(s) skipped</source>
        <translation>
            <numerusform>%n anotación ya importada omitida</numerusform>
            <numerusform>%n anotaciones ya importadas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported from “%1”: %2.</source>
        <translation>Importado de «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>No new annotations imported from “%1”; %n existing annotation(s) were skipped.</source>
        <translation>
            <numerusform>No se importaron anotaciones nuevas de «%1»; se omitió %n anotación existente.</numerusform>
            <numerusform>No se importaron anotaciones nuevas de «%1»; se omitieron %n anotaciones existentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No review annotations found in “%1”. Comments, strike-outs, and inserted text are imported; links and form fields aren&apos;t.</source>
        <translation>No se encontraron anotaciones de revisión en «%1». Se importan comentarios, tachados y texto insertado; enlaces y campos de formulario no.</translation>
    </message>
    <message>
        <source>Could not open “%1” as a PDF.</source>
        <translation>No se pudo abrir «%1» como PDF.</translation>
    </message>
    <message>
        <source>PDF Review Imported</source>
        <translation>Revisión en PDF importada</translation>
    </message>
    <message>
        <source>(strike-out on p. %1) %2</source>
        <translation>(tachado en la p. %1) %2</translation>
    </message>
    <message>
        <source>(suggested deletion on p. %1, “%2”)</source>
        <translation>(eliminación propuesta en la p. %1, «%2»)</translation>
    </message>
    <message>
        <source>The passage was not found in the manuscript.</source>
        <translation>El pasaje no se encontró en el manuscrito.</translation>
    </message>
    <message>
        <source>(note on suggested deletion “%1”) %2</source>
        <translation>(nota sobre la eliminación propuesta «%1») %2</translation>
    </message>
    <message>
        <source>The passage could not safely be marked in place.</source>
        <translation>El pasaje no se pudo marcar en su sitio con seguridad.</translation>
    </message>
    <message>
        <source>(inserted text on p. %1) %2</source>
        <translation>(texto insertado en la p. %1) %2</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Velto Writer could not read its preferences file, so it starts with the standard settings: the settings, recent projects and window layouts kept in it are not restored. The damaged file was kept as %1 in %2.</source>
        <translation>Velto Writer no pudo leer su archivo de preferencias, así que arranca con los ajustes estándar: no se restauran los ajustes, los proyectos recientes ni las disposiciones de ventanas que contenía. El archivo dañado se guardó como %1 en %2.</translation>
    </message>
    <message>
        <source>Velto Writer could not read its preferences file %1 in %2, nor keep a copy of it, so it leaves that file as it is and starts with the standard settings: changes to them last until Velto Writer quits.</source>
        <translation>Velto Writer no pudo leer su archivo de preferencias %1 en %2 ni guardar una copia, así que deja ese archivo como está y arranca con los ajustes estándar: los cambios duran hasta que se cierre Velto Writer.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>Compile front matter — double-click anything to edit its key in the YAML. Commented lines (#) are inactive.</source>
        <translation>Preámbulo de compilación: haga doble clic en cualquier elemento para editar su clave en el YAML. Las líneas comentadas (#) están inactivas.</translation>
    </message>
    <message>
        <source>Nothing to render.</source>
        <translation>No hay nada que mostrar.</translation>
    </message>
</context>
<context>
    <name>PreviewRoutes</name>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 terminó con el estado %2</translation>
    </message>
    <message>
        <source>Quarto isn&apos;t installed. Install it from %1 (the .deb package installs on Debian and Ubuntu with “sudo apt install ./quarto-*.deb”) to execute code in the preview.</source>
        <translation>Quarto no está instalado. Instálelo desde %1 (el paquete .deb se instala en Debian y Ubuntu con «sudo apt install ./quarto-*.deb») para ejecutar código en la vista previa.</translation>
    </message>
    <message>
        <source>Executing code needs a saved project — Quarto runs in the project folder.</source>
        <translation>Ejecutar código requiere un proyecto guardado: Quarto se ejecuta en la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>The Quarto preview could not write %1.</source>
        <translation>La vista previa de Quarto no pudo escribir %1.</translation>
    </message>
    <message>
        <source>Quarto produced no HTML output.</source>
        <translation>Quarto no generó ninguna salida HTML.</translation>
    </message>
    <message>
        <source>Quarto produced no PDF. Check that a LaTeX (or tinytex) install is available — `quarto install tinytex`.</source>
        <translation>Quarto no generó ningún PDF. Compruebe que haya una instalación de LaTeX (o tinytex) disponible: `quarto install tinytex`.</translation>
    </message>
    <message>
        <source>The PDF from Quarto could not be moved to %1.</source>
        <translation>No se pudo mover el PDF de Quarto a %1.</translation>
    </message>
    <message>
        <source>Previewing Typst documents needs the typst binary — install it (“cargo install --locked typst-cli”, or a release from github.com/typst/typst), or set its path in %1</source>
        <translation>La vista previa de documentos Typst necesita el programa typst: instálelo («cargo install --locked typst-cli» o una versión de github.com/typst/typst), o indique su ruta en %1</translation>
    </message>
    <message>
        <source>The Typst preview could not write %1.</source>
        <translation>La vista previa de Typst no pudo escribir %1.</translation>
    </message>
</context>
<context>
    <name>PreviewWebEngine</name>
    <message>
        <source>The preview shows plain text: its web engine does not start as root unless QTWEBENGINE_DISABLE_SANDBOX=1 is set, which turns the engine&apos;s sandbox off. Run Velto Writer as your own user for the full preview.</source>
        <translation>La vista previa muestra texto sin formato: su motor web no se inicia como root salvo que esté definida QTWEBENGINE_DISABLE_SANDBOX=1, lo que desactiva el aislamiento del motor. Ejecute Velto Writer con su propio usuario para ver la vista previa completa.</translation>
    </message>
</context>
<context>
    <name>ProjectBackup</name>
    <message numerus="yes">
        <source>This backup leaves out %n file(s) that were in the cloud
(Nextcloud, Dropbox, OneDrive…) and not downloaded to this computer when it was made:
</source>
        <translation>
            <numerusform>Esta copia de seguridad omite %n archivo que estaba en la nube
(Nextcloud, Dropbox, OneDrive…) y no se había descargado en este equipo cuando se hizo:
</numerusform>
            <numerusform>Esta copia de seguridad omite %n archivos que estaban en la nube
(Nextcloud, Dropbox, OneDrive…) y no se habían descargado en este equipo cuando se hizo:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This backup leaves out %n large file(s) (%1 MB or more).
The current copy of each is in the folder “%2”
next to this zip, at the same path as inside the project:
</source>
        <translation>
            <numerusform>Esta copia de seguridad omite %n archivo grande (%1 MB o más).
Su copia actual está en la carpeta «%2»
junto a este zip, en la misma ruta que dentro del proyecto:
</numerusform>
            <numerusform>Esta copia de seguridad omite %n archivos grandes (%1 MB o más).
La copia actual de cada uno está en la carpeta «%2»
junto a este zip, en la misma ruta que dentro del proyecto:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectBibliography</name>
    <message>
        <source>Bibliography — add or paste BibTeX entries below.</source>
        <translation>Bibliografía: añada o pegue entradas BibTeX debajo.</translation>
    </message>
</context>
<context>
    <name>ProjectBookmarks</name>
    <message>
        <source>Missing Document</source>
        <translation>Documento que falta</translation>
    </message>
    <message>
        <source>The bookmarked document no longer exists.</source>
        <translation>El documento del marcador ya no existe.</translation>
    </message>
</context>
<context>
    <name>ProjectCopy</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The link %1 could not be copied.</source>
        <translation>No se pudo copiar el enlace %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied.</source>
        <translation>No se pudo copiar el archivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a file or folder.</source>
        <translation>%1 no es un archivo ni una carpeta.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Save a copy of this project — the window switches to the copy; the original stays where it is.</source>
        <translation>Guarde una copia de este proyecto: la ventana pasa a la copia y el original se queda donde está.</translation>
    </message>
    <message>
        <source>Snapshot this project to another location — you keep working in the current one.</source>
        <translation>Guarde una instantánea de este proyecto en otro lugar: seguirá trabajando en el actual.</translation>
    </message>
    <message>
        <source>The copy can&apos;t be saved inside the project itself.</source>
        <translation>La copia no puede guardarse dentro del propio proyecto.</translation>
    </message>
    <message>
        <source>The copy can&apos;t replace a folder that holds the project.</source>
        <translation>La copia no puede sustituir una carpeta que contiene el proyecto.</translation>
    </message>
    <message>
        <source>Could not save the project copy: %1</source>
        <translation>No se pudo guardar la copia del proyecto: %1</translation>
    </message>
</context>
<context>
    <name>ProjectDocumentText</name>
    <message>
        <source>Its file %1 leads outside the project folder (through a link or its name), so it is never read or written here.</source>
        <translation>Su archivo %1 sale de la carpeta del proyecto (por un enlace o por su nombre), así que aquí nunca se lee ni se escribe.</translation>
    </message>
    <message>
        <source>A document you were typing in was removed from the binder by a change made elsewhere. What you typed last is kept in %1.</source>
        <translation>Un documento en el que estaba escribiendo se quitó del archivador por un cambio hecho en otro lugar. Lo último que escribió se conserva en %1.</translation>
    </message>
    <message>
        <source>A document you were typing in was removed from the binder by a change made elsewhere, and what you typed last could not be kept.</source>
        <translation>Un documento en el que estaba escribiendo se quitó del archivador por un cambio hecho en otro lugar, y lo último que escribió no se pudo conservar.</translation>
    </message>
    <message>
        <source>That version could not be read.</source>
        <translation>No se pudo leer esa versión.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Nada que restaurar</translation>
    </message>
    <message>
        <source>That version is identical to the current text.</source>
        <translation>Esa versión es idéntica al texto actual.</translation>
    </message>
</context>
<context>
    <name>ProjectFileOperations</name>
    <message>
        <source>“%1” could not be copied.</source>
        <translation>No se pudo copiar «%1».</translation>
    </message>
    <message>
        <source>The copy of “%1” is not complete.</source>
        <translation>La copia de «%1» está incompleta.</translation>
    </message>
    <message>
        <source>“%1” already exists.</source>
        <translation>«%1» ya existe.</translation>
    </message>
    <message>
        <source>“%1” could not be moved into place.</source>
        <translation>No se pudo mover «%1» a su sitio.</translation>
    </message>
    <message>
        <source>“%1” was moved, but its old copy could not be removed.</source>
        <translation>«%1» se movió, pero no se pudo quitar su copia antigua.</translation>
    </message>
    <message>
        <source>“%1” could not be moved.</source>
        <translation>No se pudo mover «%1».</translation>
    </message>
</context>
<context>
    <name>ProjectManifest</name>
    <message>
        <source>The project manifest has a bookmark with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>El manifiesto del proyecto tiene un marcador con un valor del tipo incorrecto en «%1».</translation>
    </message>
    <message>
        <source>The project manifest has a saved search with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>El manifiesto del proyecto tiene una búsqueda guardada con un valor del tipo incorrecto en «%1».</translation>
    </message>
    <message>
        <source>The project manifest has a binder item with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>El manifiesto del proyecto tiene un elemento del archivador con un valor del tipo incorrecto en «%1».</translation>
    </message>
    <message>
        <source>The project manifest has a value of the wrong type under &quot;%1&quot;.</source>
        <translation>El manifiesto del proyecto tiene un valor del tipo incorrecto en «%1».</translation>
    </message>
    <message>
        <source>The project manifest cannot be written: it holds a number that JSON cannot carry.</source>
        <translation>El manifiesto del proyecto no se puede escribir: contiene un número que JSON no puede representar.</translation>
    </message>
    <message>
        <source>This project is end-to-end encrypted; its manifest can only be read with the project key.</source>
        <translation>Este proyecto está cifrado de extremo a extremo; su manifiesto solo se puede leer con la clave del proyecto.</translation>
    </message>
    <message>
        <source>The project manifest cannot be read: %1</source>
        <translation>El manifiesto del proyecto no se puede leer: %1</translation>
    </message>
    <message>
        <source>The project manifest cannot be read: it does not hold a JSON object.</source>
        <translation>El manifiesto del proyecto no se puede leer: no contiene un objeto JSON.</translation>
    </message>
</context>
<context>
    <name>ProjectOpener</name>
    <message>
        <source>%1 is an end-to-end encrypted copy — its contents can only be read with the project&apos;s key. Open the project from its share link (%2) or from Velto Cloud, or download it again from the web app, which now saves a decrypted copy.</source>
        <translation>%1 es una copia cifrada de extremo a extremo: su contenido solo se puede leer con la clave del proyecto. Abra el proyecto desde su enlace para compartir (%2) o desde Velto Cloud, o descárguelo de nuevo desde la aplicación web, que ahora guarda una copia descifrada.</translation>
    </message>
    <message>
        <source>Not a Velto project: no velto.json in %1.</source>
        <translation>No es un proyecto de Velto: no hay velto.json en %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened. %2</source>
        <translation>No se pudo abrir %1. %2</translation>
    </message>
    <message>
        <source>Its velto.json is damaged and was left as it is.</source>
        <translation>Su velto.json está dañado y se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 is being opened in another window; it shows there in a moment.</source>
        <translation>%1 se está abriendo en otra ventana; aparecerá allí en un momento.</translation>
    </message>
    <message>
        <source>Arranging the files of %1…</source>
        <translation>Ordenando los archivos de %1…</translation>
    </message>
    <message>
        <source>%1 was not opened: its velto.json is too large (%2 MB; a manifest may hold at most %3 MB).</source>
        <translation>No se abrió %1: su velto.json es demasiado grande (%2 MB; un manifiesto puede tener como máximo %3 MB).</translation>
    </message>
    <message>
        <source>%1 is still downloading from the cloud drive — try again in a moment.</source>
        <translation>%1 todavía se está descargando de la unidad en la nube; inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>%1 was not opened: text of the open project could not be saved or kept anywhere.</source>
        <translation>No se abrió %1: el texto del proyecto abierto no se pudo guardar ni conservar en ningún sitio.</translation>
    </message>
    <message>
        <source>Migrated the old Content folder to Draft.</source>
        <translation>La antigua carpeta Content se trasladó al borrador.</translation>
    </message>
</context>
<context>
    <name>ProjectRename</name>
    <message>
        <source>A project name can’t contain “/” or “:”.</source>
        <translation>Un nombre de proyecto no puede contener «/» ni «:».</translation>
    </message>
    <message>
        <source>A file name can’t contain “/” or “:”.</source>
        <translation>Un nombre de archivo no puede contener «/» ni «:».</translation>
    </message>
    <message>
        <source>A project name can’t contain control characters.</source>
        <translation>Un nombre de proyecto no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A file name can’t contain control characters.</source>
        <translation>Un nombre de archivo no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A project name can’t be “.” or “..”.</source>
        <translation>Un nombre de proyecto no puede ser «.» ni «..».</translation>
    </message>
    <message>
        <source>A file name can’t be “.” or “..”.</source>
        <translation>Un nombre de archivo no puede ser «.» ni «..».</translation>
    </message>
    <message>
        <source>%1 already exists in that folder.</source>
        <translation>%1 ya existe en esa carpeta.</translation>
    </message>
    <message>
        <source>The project was not renamed: some text of it could be neither saved nor kept anywhere, and stays open in this window.</source>
        <translation>No se cambió el nombre del proyecto: parte de su texto no se pudo guardar ni conservar en ningún sitio, y sigue abierto en esta ventana.</translation>
    </message>
    <message>
        <source>The project could not be renamed: %1</source>
        <translation>No se pudo cambiar el nombre del proyecto: %1</translation>
    </message>
    <message>
        <source>The file was not renamed: its text could be neither saved nor kept anywhere, and stays open in this window.</source>
        <translation>No se cambió el nombre del archivo: su texto no se pudo guardar ni conservar en ningún sitio, y sigue abierto en esta ventana.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>No se pudo cambiar el nombre del archivo: %1</translation>
    </message>
</context>
<context>
    <name>ProjectServerSync</name>
    <message>
        <source>Couldn’t open shared project: That isn’t a share link of a Velto Cloud project.</source>
        <translation>No se pudo abrir el proyecto compartido: no es un enlace para compartir de un proyecto de Velto Cloud.</translation>
    </message>
</context>
<context>
    <name>ProjectSyncHost</name>
    <message>
        <source>%1 was also changed by a collaborator while you edited it. The server’s version is shown; yours was kept as the conflict copy %2 (%3).</source>
        <translation>%1 también lo cambió un colaborador mientras usted lo editaba. Se muestra la versión del servidor; la suya se guardó como copia en conflicto %2 (%3).</translation>
    </message>
    <message>
        <source>You opened this project with a View link: you see the others’ changes as they make them, and this window changes nothing in it. Ask the owner for an Edit link to write in it.</source>
        <translation>Abrió este proyecto con un enlace de lectura: ve los cambios de los demás a medida que los hacen, y esta ventana no cambia nada en él. Pida al propietario un enlace de edición para escribir en él.</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>No descargado</translation>
    </message>
    <message>
        <source>Couldn’t open shared project: %1</source>
        <translation>No se pudo abrir el proyecto compartido: %1</translation>
    </message>
    <message>
        <source>Deleted on Velto Cloud</source>
        <translation>Eliminado en Velto Cloud</translation>
    </message>
    <message>
        <source>Velto Cloud did not take the change to the comment: %1</source>
        <translation>Velto Cloud no aceptó el cambio del comentario: %1</translation>
    </message>
    <message>
        <source>%1 is in the binder but not on Velto Cloud: the writer who added it could not send it (a file too large for Velto Cloud stays on their computer), or has not sent it yet.</source>
        <translation>%1 está en el archivador pero no en Velto Cloud: quien lo añadió no pudo enviarlo (un archivo demasiado grande para Velto Cloud se queda en su equipo) o aún no lo ha enviado.</translation>
    </message>
    <message>
        <source>The project is in “%1”.</source>
        <translation>El proyecto está en «%1».</translation>
    </message>
</context>
<context>
    <name>ProjectTemplate</name>
    <message>
        <source>The template description has a value of the wrong type for “%1”.</source>
        <translation>La descripción de la plantilla tiene un valor de tipo incorrecto para «%1».</translation>
    </message>
    <message>
        <source>A project file of the template lacks its path or content.</source>
        <translation>A un archivo de proyecto de la plantilla le falta su ruta o su contenido.</translation>
    </message>
    <message>
        <source>The template description is not a JSON object.</source>
        <translation>La descripción de la plantilla no es un objeto JSON.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The template description could not be read.</source>
        <translation>No se pudo leer la descripción de la plantilla.</translation>
    </message>
</context>
<context>
    <name>ProjectToolFiles</name>
    <message>
        <source>The defaults file “%1” could not be read.</source>
        <translation>No se pudo leer el archivo de valores predeterminados «%1».</translation>
    </message>
</context>
<context>
    <name>ProjectToolSettings</name>
    <message>
        <source>Command run after each export: %1</source>
        <translation>Orden que se ejecuta tras cada exportación: %1</translation>
    </message>
    <message>
        <source>Extra pandoc arguments: %1</source>
        <translation>Argumentos adicionales de pandoc: %1</translation>
    </message>
    <message>
        <source>Lua filter run by pandoc: %1</source>
        <translation>Filtro Lua que ejecuta pandoc: %1</translation>
    </message>
    <message>
        <source>pandoc defaults file for export: %1</source>
        <translation>Archivo de valores predeterminados de pandoc para exportar: %1</translation>
    </message>
    <message>
        <source>pandoc defaults file for the preview: %1</source>
        <translation>Archivo de valores predeterminados de pandoc para la vista previa: %1</translation>
    </message>
    <message>
        <source>pandoc data folder: %1</source>
        <translation>Carpeta de datos de pandoc: %1</translation>
    </message>
</context>
<context>
    <name>ProjectToolTrust</name>
    <message>
        <source>filter it runs: %1</source>
        <translation>filtro que ejecuta: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>What should change?</source>
        <translation>¿Qué debe cambiar?</translation>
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
    <message>
        <source>Container (No Heading)</source>
        <translation>Contenedor (sin encabezado)</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Predeterminado de la aplicación</translation>
    </message>
</context>
<context>
    <name>QtWebSocketTransport</name>
    <message>
        <source>The live connection was closed because the server sent more than it may.</source>
        <translation>Se cerró la conexión en directo porque el servidor envió más de lo permitido.</translation>
    </message>
    <message>
        <source>The live connection was closed by the server.</source>
        <translation>El servidor cerró la conexión en directo.</translation>
    </message>
    <message>
        <source>The live connection timed out.</source>
        <translation>Se agotó el tiempo de la conexión en directo.</translation>
    </message>
    <message>
        <source>The live connection was lost.</source>
        <translation>Se perdió la conexión en directo.</translation>
    </message>
    <message>
        <source>The live connection was closed.</source>
        <translation>Se cerró la conexión en directo.</translation>
    </message>
</context>
<context>
    <name>QuartoTypstRuns</name>
    <message>
        <source>Quarto was not found. Install it from %1 or set its path in %2</source>
        <translation>No se encontró Quarto. Instálelo desde %1 o indique su ruta en %2</translation>
    </message>
    <message>
        <source>Typst was not found. Install it with your package manager or set its path in %1</source>
        <translation>No se encontró Typst. Instálelo con su gestor de paquetes o indique su ruta en %1</translation>
    </message>
</context>
<context>
    <name>QuickOpenRows</name>
    <message>
        <source>No documents in this project.</source>
        <translation>No hay documentos en este proyecto.</translation>
    </message>
    <message>
        <source>No document matches “%1”.</source>
        <translation>Ningún documento coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>RecoveryCopies</name>
    <message>
        <source>the project&apos;s kept versions (%1)</source>
        <translation>las versiones guardadas del proyecto (%1)</translation>
    </message>
    <message>
        <source>memory until you log out, in %1</source>
        <translation>la memoria hasta que cierre la sesión, en %1</translation>
    </message>
</context>
<context>
    <name>RecoveryPassphrase</name>
    <message>
        <source>Enter a passphrase.</source>
        <translation>Escriba una frase de contraseña.</translation>
    </message>
    <message>
        <source>Use at least 8 characters — a few words are best.</source>
        <translation>Use al menos 8 caracteres; lo mejor son unas cuantas palabras.</translation>
    </message>
    <message>
        <source>The two passphrases don&apos;t match.</source>
        <translation>Las dos frases de contraseña no coinciden.</translation>
    </message>
    <message>
        <source>Change the recovery passphrase</source>
        <translation>Cambiar la frase de recuperación</translation>
    </message>
    <message>
        <source>Set a recovery passphrase</source>
        <translation>Definir una frase de recuperación</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Set Passphrase</source>
        <translation>Definir frase de contraseña</translation>
    </message>
    <message>
        <source>The passphrase wraps this project&apos;s encryption key on this computer; Velto Cloud stores only the wrapped box and can never read it. Signed in as you, any device can then unlock the project with the passphrase — so choose something long, and keep it somewhere safe. Nobody can reset it.</source>
        <translation>La frase de contraseña envuelve la clave de cifrado de este proyecto en este equipo; Velto Cloud solo guarda la caja envuelta y nunca puede leerla. Con su sesión iniciada, cualquier dispositivo puede desbloquear el proyecto con la frase, así que elija algo largo y guárdelo en un lugar seguro. Nadie puede restablecerla.</translation>
    </message>
    <message>
        <source>Unlock “%1”</source>
        <translation>Desbloquear «%1»</translation>
    </message>
    <message>
        <source>Enter the recovery passphrase for this project&apos;s encryption key.</source>
        <translation>Escriba la frase de recuperación de la clave de cifrado de este proyecto.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>That passphrase didn&apos;t open the key — try again.</source>
        <translation>Esa frase no abrió la clave; vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>RecoveryUnlock</name>
    <message>
        <source>Sign in to your Velto Cloud account first.</source>
        <translation>Inicie sesión primero en su cuenta de Velto Cloud.</translation>
    </message>
    <message>
        <source>This project has no recovery passphrase — open its share link on this computer once instead.</source>
        <translation>Este proyecto no tiene frase de recuperación: abra en su lugar su enlace para compartir una vez en este equipo.</translation>
    </message>
</context>
<context>
    <name>ReferenceHttp</name>
    <message>
        <source>The request timed out.</source>
        <translation>La solicitud superó el tiempo de espera.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was longer than any answer may be, so it was dropped.</source>
        <translation>La respuesta del servidor superaba la longitud máxima permitida, así que se descartó.</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>No se encontró el servidor</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified</source>
        <translation>No se pudo verificar el certificado del servidor</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>The connection failed</source>
        <translation>La conexión falló</translation>
    </message>
</context>
<context>
    <name>ReferenceListRules</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicated key(s)</source>
        <translation>
            <numerusform>%n clave duplicada</numerusform>
            <numerusform>%n claves duplicadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s)</source>
        <translation>
            <numerusform>%n repetición</numerusform>
            <numerusform>%n repeticiones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionadas</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 de %n entrada</numerusform>
            <numerusform>%1 de %n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 similar</source>
        <translation>%1 similares</translation>
    </message>
    <message>
        <source>Insert the %1 selected citations at the cursor</source>
        <translation>Insertar las %1 citas seleccionadas en el cursor</translation>
    </message>
    <message>
        <source>Insert [@%1] at the cursor</source>
        <translation>Insertar [@%1] en el cursor</translation>
    </message>
    <message>
        <source>Insert Citation</source>
        <translation>Insertar cita</translation>
    </message>
    <message>
        <source>Insert %1 Citations</source>
        <translation>Insertar %1 citas</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>Copiar clave</translation>
    </message>
    <message>
        <source>Copy Keys</source>
        <translation>Copiar claves</translation>
    </message>
    <message>
        <source>Delete Entry…</source>
        <translation>Eliminar entrada…</translation>
    </message>
    <message>
        <source>Delete %1 Entries…</source>
        <translation>Eliminar %1 entradas…</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Insertar %1</translation>
    </message>
    <message>
        <source>Delete this entry from the bibliography?</source>
        <translation>¿Eliminar esta entrada de la bibliografía?</translation>
    </message>
    <message>
        <source>Delete %1 entries from the bibliography?</source>
        <translation>¿Eliminar %1 entradas de la bibliografía?</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Delete %1 Entries</source>
        <translation>Eliminar %1 entradas</translation>
    </message>
    <message numerus="yes">
        <source>Clean Up %n Duplicate(s)…</source>
        <translation>
            <numerusform>Limpiar %n duplicado…</numerusform>
            <numerusform>Limpiar %n duplicados…</numerusform>
        </translation>
    </message>
    <message>
        <source>This key appears %1 times in the .bib files — Clean Up Duplicates keeps the first</source>
        <translation>Esta clave aparece %1 veces en los archivos .bib; «Limpiar duplicados» conserva la primera</translation>
    </message>
    <message>
        <source>Same title and year as %1 — probably the same work under different keys</source>
        <translation>Mismo título y año que %1; probablemente la misma obra con claves distintas</translation>
    </message>
    <message>
        <source>Added %1 entries.</source>
        <translation>Se añadieron %1 entradas.</translation>
    </message>
    <message>
        <source>Added %1, skipped %2 already present: %3</source>
        <translation>Se añadieron %1 y se omitieron %2 ya presentes: %3</translation>
    </message>
    <message>
        <source>Already in the bibliography as @%1 — change the key if this is a different work.</source>
        <translation>Ya está en la bibliografía como @%1; cambie la clave si es otra obra.</translation>
    </message>
    <message>
        <source>All %1 pasted entries are already in the bibliography.</source>
        <translation>Las %1 entradas pegadas ya están en la bibliografía.</translation>
    </message>
    <message>
        <source>Not a BibTeX entry — expected @type{key, …}.</source>
        <translation>No es una entrada BibTeX; se esperaba @tipo{clave, …}.</translation>
    </message>
</context>
<context>
    <name>ReferenceSheets</name>
    <message>
        <source>Paste a DOI or a link containing one. Velto Writer asks %1 for the reference; nothing else is sent.</source>
        <translation>Pegue un DOI o un enlace que lo contenga. Velto Writer pide la referencia a %1; no se envía nada más.</translation>
    </message>
    <message>
        <source>Found — check the entry, then add it.</source>
        <translation>Encontrado: revise la entrada y añádala.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reference(s).</source>
        <translation>
            <numerusform>Se añadió %n referencia.</numerusform>
            <numerusform>Se añadieron %n referencias.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added to the bibliography; Zotero didn&apos;t take it: %1</source>
        <translation>Añadida a la bibliografía; Zotero no la aceptó: %1</translation>
    </message>
    <message>
        <source>Added to the bibliography and to Zotero.</source>
        <translation>Añadida a la bibliografía y a Zotero.</translation>
    </message>
    <message>
        <source>Added %1; already in the bibliography: %2.</source>
        <translation>Se añadieron %1; ya estaban en la bibliografía: %2.</translation>
    </message>
    <message>
        <source>Already in the bibliography: %1.</source>
        <translation>Ya está en la bibliografía: %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a valid BibTeX entry.</source>
        <translation>Eso no es una entrada BibTeX válida.</translation>
    </message>
    <message>
        <source>Type to search your library.</source>
        <translation>Escriba para buscar en su biblioteca.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>No se encontró nada.</translation>
    </message>
    <message>
        <source>Added %1 — %2 copied.</source>
        <translation>Se añadió %1; %2 copiado.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <translation>Se añadió %1.</translation>
    </message>
    <message>
        <source>Zotero&apos;s BibTeX for that item couldn&apos;t be read.</source>
        <translation>No se pudo leer el BibTeX de Zotero para ese elemento.</translation>
    </message>
</context>
<context>
    <name>Regex</name>
    <message>
        <source>The pattern “%1” is not a valid regular expression (%2 at offset %3).</source>
        <translation>El patrón «%1» no es una expresión regular válida (%2 en la posición %3).</translation>
    </message>
</context>
<context>
    <name>RemoteToolTurn</name>
    <message>
        <source>Finding a tool on %1…</source>
        <translation>Buscando una herramienta en %1…</translation>
    </message>
    <message>
        <source>Calling %1…</source>
        <translation>Llamando a %1…</translation>
    </message>
    <message>
        <source>Reading the result from %1…</source>
        <translation>Leyendo el resultado de %1…</translation>
    </message>
</context>
<context>
    <name>ReplyExcerpt</name>
    <message>
        <source>Showing the first %1 of %2 characters.</source>
        <translation>Se muestran los primeros %1 de %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>ResearchDocuments</name>
    <message>
        <source>Could not create “%1”: %2</source>
        <translation>No se pudo crear «%1»: %2</translation>
    </message>
    <message>
        <source>Analysis (R)</source>
        <translation>Análisis (R)</translation>
    </message>
    <message>
        <source>Analysis (Python)</source>
        <translation>Análisis (Python)</translation>
    </message>
</context>
<context>
    <name>ResearchFileActions</name>
    <message>
        <source>Could not convert this file to PNG.</source>
        <translation>No se pudo convertir este archivo a PNG.</translation>
    </message>
    <message>
        <source>Could not convert to PNG: %1</source>
        <translation>No se pudo convertir a PNG: %1</translation>
    </message>
    <message>
        <source>Could not convert to PNG: links to it could not be updated in every document. %1</source>
        <translation>No se pudo convertir a PNG: los enlaces a él no se pudieron actualizar en todos los documentos. %1</translation>
    </message>
    <message>
        <source>Could not convert to PNG: the project manifest could not be saved.</source>
        <translation>No se pudo convertir a PNG: no se pudo guardar el manifiesto del proyecto.</translation>
    </message>
    <message>
        <source>%1 is unchanged.</source>
        <translation>%1 no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>ResearchFilePanel</name>
    <message>
        <source>Import Research Files</source>
        <translation>Importar archivos de investigación</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>ResearchImages</name>
    <message>
        <source>Could not save the pasted image: %1</source>
        <translation>No se pudo guardar la imagen pegada: %1</translation>
    </message>
</context>
<context>
    <name>ResearchImport</name>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>ya no existe.</translation>
    </message>
    <message>
        <source>the folder holds this project.</source>
        <translation>la carpeta contiene este proyecto.</translation>
    </message>
    <message>
        <source>its folders lie too deep.</source>
        <translation>sus carpetas están demasiado anidadas.</translation>
    </message>
    <message>
        <source>its folder lies outside the project.</source>
        <translation>su carpeta está fuera del proyecto.</translation>
    </message>
    <message>
        <source>Could not import “%1”: %2</source>
        <translation>No se pudo importar «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…y %n más.</numerusform>
            <numerusform>…y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored the missing file for %1</source>
        <translation>Se restauró el archivo que faltaba de %1</translation>
    </message>
    <message>
        <source>Already in Research as %1</source>
        <translation>Ya está en Investigación como %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already in Research</source>
        <translation>
            <numerusform>%n archivo ya estaba en Investigación</numerusform>
            <numerusform>%n archivos ya estaban en Investigación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import cancelled — %n file(s) were copied</source>
        <translation>
            <numerusform>Importación cancelada: se copió %n archivo</numerusform>
            <numerusform>Importación cancelada: se copiaron %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n item(s) into Research…</source>
        <translation>
            <numerusform>Importando %n elemento en Investigación…</numerusform>
            <numerusform>Importando %n elementos en Investigación…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResponseToReviewers</name>
    <message>
        <source>Response rebuilt</source>
        <translation>Respuesta regenerada</translation>
    </message>
    <message>
        <source>The response letter could not be written to “%1”.</source>
        <translation>No se pudo escribir la carta de respuesta en «%1».</translation>
    </message>
    <message>
        <source>Response drafted</source>
        <translation>Respuesta redactada</translation>
    </message>
    <message>
        <source>Response to Reviewers</source>
        <translation>Respuesta a los revisores</translation>
    </message>
    <message>
        <source>inserted %1</source>
        <translation>se insertó %1</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>se eliminó %1</translation>
    </message>
    <message>
        <source>No comments or suggestions in this project yet. Add them as you read the reviews — select the passage and choose %1 — or import a reviewed Word document, then build this letter again.</source>
        <translation>Este proyecto aún no tiene comentarios ni sugerencias. Añádalos mientras lee las revisiones (seleccione el pasaje y elija %1) o importe un documento de Word revisado y vuelva a crear esta carta.</translation>
    </message>
    <message>
        <source>We thank the reviewers for their careful reading of the manuscript. We have addressed each point below; reviewer comments are quoted in full, our responses follow, and the corresponding changes to the manuscript are indicated.</source>
        <translation>Agradecemos a los revisores su atenta lectura del manuscrito. Hemos respondido a cada punto a continuación: los comentarios de los revisores se citan íntegros, siguen nuestras respuestas y se indican los cambios correspondientes en el manuscrito.</translation>
    </message>
    <message>
        <source>Reviewer</source>
        <translation>Revisor</translation>
    </message>
    <message>
        <source>resolved</source>
        <translation>resuelto</translation>
    </message>
    <message>
        <source>The quoted passage is no longer in the manuscript — it has been rewritten or removed since this point was made.</source>
        <translation>El pasaje citado ya no está en el manuscrito: se reescribió o se eliminó después de hacerse esta observación.</translation>
    </message>
    <message>
        <source>Proposed:</source>
        <translation>Propuesta:</translation>
    </message>
    <message>
        <source>delete the passage.</source>
        <translation>eliminar el pasaje.</translation>
    </message>
    <message>
        <source>Response.</source>
        <translation>Respuesta.</translation>
    </message>
    <message>
        <source>Changes.</source>
        <translation>Cambios.</translation>
    </message>
    <message>
        <source>Reviewer points, gathered from the project&apos;s comments and suggestions.</source>
        <translation>Observaciones de los revisores, reunidas a partir de los comentarios y sugerencias del proyecto.</translation>
    </message>
</context>
<context>
    <name>ReviewChange</name>
    <message>
        <source>Insertion</source>
        <translation>Inserción</translation>
    </message>
    <message>
        <source>Deletion</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Sustitución</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>Import Review from PDF</source>
        <translation>Importar revisión desde PDF</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf *.PDF)</source>
        <translation>Documentos PDF (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>Export Project Template</source>
        <translation>Exportar plantilla de proyecto</translation>
    </message>
    <message>
        <source>Project templates (*.veltotemplate)</source>
        <translation>Plantillas de proyecto (*.veltotemplate)</translation>
    </message>
</context>
<context>
    <name>ReviewDiffText</name>
    <message>
        <source>All Markup</source>
        <translation>Todas las marcas</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Sin marcas</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>ReviewSheetParts</name>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ReviewStamps</name>
    <message>
        <source>Marked as reviewed</source>
        <translation>Marcado como revisado</translation>
    </message>
</context>
<context>
    <name>ReviewWalkRules</name>
    <message>
        <source>Change %1 of %2</source>
        <translation>Cambio %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) — press %1 or Next to begin</source>
        <translation>
            <numerusform>%n cambio; pulse %1 o Siguiente para empezar</numerusform>
            <numerusform>%n cambios; pulse %1 o Siguiente para empezar</numerusform>
        </translation>
    </message>
    <message>
        <source>No changes by %1</source>
        <translation>No hay cambios de %1</translation>
    </message>
    <message>
        <source>Reviewed · %1</source>
        <translation>Revisado · %1</translation>
    </message>
    <message>
        <source>No tracked changes in this document</source>
        <translation>No hay cambios controlados en este documento</translation>
    </message>
    <message>
        <source>Accept All by %1</source>
        <translation>Aceptar todos los de %1</translation>
    </message>
    <message>
        <source>Reject All by %1</source>
        <translation>Rechazar todos los de %1</translation>
    </message>
    <message>
        <source>Accept All</source>
        <translation>Aceptar todos</translation>
    </message>
    <message>
        <source>Reject All</source>
        <translation>Rechazar todos</translation>
    </message>
    <message>
        <source>All authors (%1)</source>
        <translation>Todos los autores (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>Insertion</source>
        <translation>Inserción</translation>
    </message>
    <message>
        <source>Deletion</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Accept all changes by %1?</source>
        <translation>¿Aceptar todos los cambios de %1?</translation>
    </message>
    <message>
        <source>Reject all changes by %1?</source>
        <translation>¿Rechazar todos los cambios de %1?</translation>
    </message>
    <message>
        <source>Accept all changes in this document?</source>
        <translation>¿Aceptar todos los cambios de este documento?</translation>
    </message>
    <message>
        <source>Reject all changes in this document?</source>
        <translation>¿Rechazar todos los cambios de este documento?</translation>
    </message>
</context>
<context>
    <name>RevisionPasses</name>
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
</context>
<context>
    <name>RewritePrompts</name>
    <message>
        <source>Tighten it without changing the meaning.</source>
        <translation>Hazlo más conciso sin cambiar el sentido.</translation>
    </message>
    <message>
        <source>Make it clearer and less abstract.</source>
        <translation>Hazlo más claro y menos abstracto.</translation>
    </message>
    <message>
        <source>Fix grammar and punctuation only.</source>
        <translation>Corrige solo la gramática y la puntuación.</translation>
    </message>
    <message>
        <source>Make the tone more formal, for a journal.</source>
        <translation>Haz el tono más formal, para una revista.</translation>
    </message>
    <message>
        <source>Break this into shorter sentences.</source>
        <translation>Divídelo en frases más cortas.</translation>
    </message>
</context>
<context>
    <name>RootWindowSheets</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ScriptRuns</name>
    <message>
        <source>Couldn&apos;t stage the script for running.</source>
        <translation>No se pudo preparar el script para ejecutarlo.</translation>
    </message>
    <message>
        <source>Quarto is rendering the script</source>
        <translation>Quarto está procesando el script</translation>
    </message>
    <message>
        <source>The script couldn&apos;t run:

%1</source>
        <translation>No se pudo ejecutar el script:

%1</translation>
    </message>
    <message>
        <source>Quarto exited with status %1.</source>
        <translation>Quarto terminó con el estado %1.</translation>
    </message>
    <message>
        <source>The script ran without errors but produced no figures — make sure it draws a plot (plt.show() in Python, a plot / ggplot in R, or a plot / display in Julia).</source>
        <translation>El script se ejecutó sin errores pero no produjo figuras: asegúrese de que dibuja un gráfico (plt.show() en Python, plot / ggplot en R, o plot / display en Julia).</translation>
    </message>
    <message>
        <source>This document mixes R and Python, so Quarto runs it through R&apos;s knitr engine — which executes the Python cells with the reticulate R package, and that package isn&apos;t installed.

Fix it either way:
 • Install reticulate — in R, run: install.packages(&quot;reticulate&quot;), and set %1 to a Python that has Jupyter (Velto points reticulate at it).
 • Or keep Python and R in separate scripts — a Python-only script runs on Jupyter and needs no R packages.</source>
        <translation>Este documento mezcla R y Python, así que Quarto lo ejecuta con el motor knitr de R, que ejecuta las celdas de Python con el paquete de R reticulate, y ese paquete no está instalado.

Hay dos soluciones:
 • Instale reticulate: en R, ejecute install.packages(&quot;reticulate&quot;), y ajuste %1 a un Python que tenga Jupyter (Velto dirige reticulate hacia él).
 • O mantenga Python y R en scripts separados: un script solo de Python se ejecuta con Jupyter y no necesita paquetes de R.</translation>
    </message>
    <message>
        <source>Quarto reported no error detail.</source>
        <translation>Quarto no informó de ningún detalle del error.</translation>
    </message>
    <message>
        <source>Running a script needs Quarto — install it from quarto.org, and set the interpreter in %1.</source>
        <translation>Para ejecutar un script hace falta Quarto: instálelo desde quarto.org y elija el intérprete en %1.</translation>
    </message>
    <message>
        <source>Running %1…</source>
        <translation>Ejecutando %1…</translation>
    </message>
    <message numerus="yes">
        <source>Added %n figure(s) to Research ▸ Figures</source>
        <translation>
            <numerusform>Se añadió %n figura a Research ▸ Figures</numerusform>
            <numerusform>Se añadieron %n figuras a Research ▸ Figures</numerusform>
        </translation>
    </message>
    <message>
        <source>Every figure is up to date with its script and data</source>
        <translation>Todas las figuras están al día con su script y sus datos</translation>
    </message>
</context>
<context>
    <name>ScrivenerImport</name>
    <message>
        <source>That doesn&apos;t look like a Scrivener project — no .scrivx catalog inside %1.</source>
        <translation>Eso no parece un proyecto de Scrivener: no hay ningún catálogo .scrivx dentro de %1.</translation>
    </message>
    <message>
        <source>The Scrivener catalog had no Binder section to import.</source>
        <translation>El catálogo de Scrivener no tenía ninguna sección Binder que importar.</translation>
    </message>
    <message>
        <source>Importing a Scrivener project needs pandoc to read its texts — install pandoc, or set its place in %1.</source>
        <translation>Importar un proyecto de Scrivener requiere pandoc para leer sus textos: instale pandoc o indique su ubicación en %1.</translation>
    </message>
    <message>
        <source>Copying research files</source>
        <translation>Copiando archivos de investigación</translation>
    </message>
    <message numerus="yes">
        <source>Placing %n document(s)</source>
        <translation>
            <numerusform>Colocando %n documento</numerusform>
            <numerusform>Colocando %n documentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or create a Velto project first, then import into it.</source>
        <translation>Abra o cree primero un proyecto de Velto y luego importe en él.</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n documento</numerusform>
            <numerusform>%n documentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1: %2 and %3 (PDFs, images and other research), copied into the project.</source>
        <translation>Se importó %1: %2 y %3 (PDF, imágenes y otro material de investigación), copiados en el proyecto.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>Se importó %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) only linked from Scrivener to a file elsewhere on the original computer, so there was nothing to copy: %1.</source>
        <translation>
            <numerusform>%n elemento solo estaba enlazado desde Scrivener a un archivo en otro lugar del ordenador original, así que no había nada que copiar: %1.</numerusform>
            <numerusform>%n elementos solo estaban enlazados desde Scrivener a un archivo en otro lugar del ordenador original, así que no había nada que copiar: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) couldn&apos;t be read.</source>
        <translation>
            <numerusform>No se pudo leer %n elemento.</numerusform>
            <numerusform>No se pudieron leer %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scrivener import cancelled — nothing was added</source>
        <translation>Importación de Scrivener cancelada: no se añadió nada</translation>
    </message>
    <message>
        <source>Nothing to import — the Scrivener binder held no documents or files Velto Writer could read.</source>
        <translation>Nada que importar: el archivador de Scrivener no contenía documentos ni archivos que Velto Writer pudiera leer.</translation>
    </message>
    <message>
        <source>Scrivener Project Imported</source>
        <translation>Proyecto de Scrivener importado</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n text(s)</source>
        <translation>
            <numerusform>Convirtiendo %n texto</numerusform>
            <numerusform>Convirtiendo %n textos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerAPIFiles</name>
    <message>
        <source>“%1” could not be read.</source>
        <translation>No se pudo leer «%1».</translation>
    </message>
</context>
<context>
    <name>ServerErrors</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>“%1” (%2) is too large to sync in an encrypted project (the limit is %3 per file). It stays on this computer.</source>
        <translation>«%1» (%2) es demasiado grande para sincronizarse en un proyecto cifrado (el límite es %3 por archivo). Se queda en este equipo.</translation>
    </message>
    <message>
        <source>“%1” (%2) is larger than Velto Cloud accepts in one file (%3). It stays on this computer.</source>
        <translation>«%1» (%2) es más grande de lo que Velto Cloud acepta en un archivo (%3). Se queda en este equipo.</translation>
    </message>
    <message>
        <source>The server sent an unexpected answer.</source>
        <translation>El servidor envió una respuesta inesperada.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>No se pudo leer la caja de la clave de recuperación.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t a Velto project.</source>
        <translation>Esta carpeta no es un proyecto de Velto.</translation>
    </message>
    <message>
        <source>This project is already on Velto Cloud.</source>
        <translation>Este proyecto ya está en Velto Cloud.</translation>
    </message>
</context>
<context>
    <name>ServerHash</name>
    <message>
        <source>“%1” could not be opened: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>The file&apos;s digest could not be computed.</source>
        <translation>No se pudo calcular el resumen del archivo.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ServerPackageCompiler</name>
    <message>
        <source>The project is too large to send to the server (the limit is about 80 MB). Large data files belong next to the project, not inside it.</source>
        <translation>El proyecto es demasiado grande para enviarlo al servidor (el límite es de unos 80 MB). Los archivos de datos grandes van junto al proyecto, no dentro.</translation>
    </message>
    <message>
        <source>The server&apos;s address can&apos;t be used.</source>
        <translation>No se puede usar la dirección del servidor.</translation>
    </message>
</context>
<context>
    <name>ServerProjectImport</name>
    <message>
        <source>The file %1 could not be written on this computer: its name is longer than its file system takes. It stays on the server; the rest of the project was downloaded.</source>
        <translation>No se pudo escribir el archivo %1 en este equipo: su nombre es más largo de lo que admite el sistema de archivos. Se queda en el servidor; el resto del proyecto se descargó.</translation>
    </message>
    <message>
        <source>The files %1 could not be written on this computer: their names are longer than its file system takes. They stay on the server; the rest of the project was downloaded.</source>
        <translation>No se pudieron escribir los archivos %1 en este equipo: sus nombres son más largos de lo que admite el sistema de archivos. Se quedan en el servidor; el resto del proyecto se descargó.</translation>
    </message>
    <message>
        <source>The project did not arrive whole from the server, so it was not kept. Open it again to download it anew.</source>
        <translation>El proyecto no llegó completo del servidor, así que no se conservó. Vuelva a abrirlo para descargarlo de nuevo.</translation>
    </message>
    <message>
        <source>The folder for the project could not be made.</source>
        <translation>No se pudo crear la carpeta para el proyecto.</translation>
    </message>
    <message>
        <source>The project&apos;s folder could not be made.</source>
        <translation>No se pudo crear la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>The project was not downloaded. %1</source>
        <translation>No se descargó el proyecto. %1</translation>
    </message>
</context>
<context>
    <name>ServerProjectPublisher</name>
    <message>
        <source>The project could not be made on the server.</source>
        <translation>No se pudo crear el proyecto en el servidor.</translation>
    </message>
    <message>
        <source>“%1” changed on the server while the project was being published.</source>
        <translation>«%1» cambió en el servidor mientras se publicaba el proyecto.</translation>
    </message>
    <message>
        <source>Manifest changed</source>
        <translation>El manifiesto cambió</translation>
    </message>
    <message>
        <source>The old working copy could not be removed.</source>
        <translation>No se pudo quitar la copia de trabajo antigua.</translation>
    </message>
    <message>
        <source>The project could not be moved into its cloud folder.</source>
        <translation>No se pudo mover el proyecto a su carpeta de la nube.</translation>
    </message>
    <message>
        <source>The project could not be copied into its cloud folder.</source>
        <translation>No se pudo copiar el proyecto a su carpeta de la nube.</translation>
    </message>
    <message>
        <source>The folder for the project could not be made.</source>
        <translation>No se pudo crear la carpeta para el proyecto.</translation>
    </message>
</context>
<context>
    <name>ServerRequest</name>
    <message>
        <source>The project&apos;s identifier can&apos;t be used.</source>
        <translation>No se puede usar el identificador del proyecto.</translation>
    </message>
    <message>
        <source>The project&apos;s server address can&apos;t be used.</source>
        <translation>No se puede usar la dirección del servidor del proyecto.</translation>
    </message>
    <message>
        <source>The project&apos;s key or passcode can&apos;t be sent.</source>
        <translation>No se puede enviar la clave o el código de acceso del proyecto.</translation>
    </message>
    <message>
        <source>The server sent no HTTP answer.</source>
        <translation>El servidor no envió ninguna respuesta HTTP.</translation>
    </message>
</context>
<context>
    <name>ServerSyncCoordinator</name>
    <message>
        <source>%1. Reopen the project to reconnect.</source>
        <translation>%1. Vuelva a abrir el proyecto para reconectar.</translation>
    </message>
</context>
<context>
    <name>ServerSyncPhase</name>
    <message>
        <source>Sync stopped — %1</source>
        <translation>Sincronización detenida: %1</translation>
    </message>
    <message>
        <source>Passcode changed — enter the new one to reconnect.</source>
        <translation>El código de acceso cambió: escriba el nuevo para reconectar.</translation>
    </message>
    <message>
        <source>this project is no longer on Velto Cloud: it was deleted there. Your words are kept on this computer only.</source>
        <translation>este proyecto ya no está en Velto Cloud: se eliminó allí. Su texto se conserva solo en este equipo.</translation>
    </message>
    <message>
        <source>Changes not sent — Velto Cloud refused them: %1. They are kept on this computer only.</source>
        <translation>Cambios no enviados: Velto Cloud los rechazó: %1. Se conservan solo en este equipo.</translation>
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
    <name>SharedLinkRoles</name>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Full control, including deleting the project — keep private</source>
        <translation>Control total, incluido eliminar el proyecto; manténgalo privado</translation>
    </message>
    <message>
        <source>Can edit the project&apos;s content</source>
        <translation>Puede editar el contenido del proyecto</translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation>Acceso de solo lectura</translation>
    </message>
</context>
<context>
    <name>SharedProjectOpening</name>
    <message>
        <source>Downloading the shared project…</source>
        <translation>Descargando el proyecto compartido…</translation>
    </message>
</context>
<context>
    <name>SharedProjectPopover</name>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>Comments appear inline, marked and attributed — Word and HTML have no margin notes.</source>
        <translation>Los comentarios aparecen en el texto, marcados y atribuidos: Word y HTML no tienen notas al margen.</translation>
    </message>
    <message>
        <source>Comments appear as margin notes — via todonotes when your TeX installation has it, otherwise a plain margin box.</source>
        <translation>Los comentarios aparecen como notas al margen: con todonotes si su instalación de TeX lo tiene; si no, como un simple recuadro al margen.</translation>
    </message>
    <message>
        <source>A “— Comments” file is written beside the output.</source>
        <translation>Se escribe un archivo «— Comentarios» junto al resultado.</translation>
    </message>
    <message>
        <source>Changes are rejected — the output is the original text, before your edits.</source>
        <translation>Los cambios se rechazan: el resultado es el texto original, antes de sus ediciones.</translation>
    </message>
    <message>
        <source>Changes are accepted — the output is the final text, with no marks.</source>
        <translation>Los cambios se aceptan: el resultado es el texto final, sin marcas.</translation>
    </message>
    <message>
        <source>Changes become native Word revisions — your reader accepts or rejects them in Word, and %1 brings the result back.</source>
        <translation>Los cambios se convierten en revisiones nativas de Word: su lector los acepta o rechaza en Word y %1 trae el resultado de vuelta.</translation>
    </message>
    <message>
        <source>Insertions are underlined in blue and deletions struck through in red, inline in the PDF.</source>
        <translation>Las inserciones se subrayan en azul y las eliminaciones se tachan en rojo, en el propio PDF.</translation>
    </message>
    <message>
        <source>Insertions and deletions are marked with &lt;ins&gt; and &lt;del&gt; tags.</source>
        <translation>Las inserciones y eliminaciones se marcan con etiquetas &lt;ins&gt; y &lt;del&gt;.</translation>
    </message>
    <message>
        <source>The CriticMarkup notation ({++…++}, {--…--}) is kept in the exported source.</source>
        <translation>La notación CriticMarkup ({++…++}, {--…--}) se conserva en el código exportado.</translation>
    </message>
    <message>
        <source>This format can&apos;t show tracked changes, so they&apos;ll be accepted (final text) instead.</source>
        <translation>Este formato no puede mostrar cambios controlados, así que se aceptarán (texto final).</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>dentro de %n día</numerusform>
            <numerusform>dentro de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Last export: %1 · %2</source>
        <translation>Última exportación: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>· %n document(s) changed since</source>
        <translation>
            <numerusform>· %n documento cambiado desde entonces</numerusform>
            <numerusform>· %n documentos cambiados desde entonces</numerusform>
        </translation>
    </message>
    <message>
        <source>Write %1 again with the settings above — same place, no dialog (Alt+Shift+E from the Compile menu)</source>
        <translation>Volver a escribir %1 con los ajustes de arriba: mismo sitio, sin diálogo (Alt+Mayús+E en el menú Compilar)</translation>
    </message>
    <message>
        <source>Selected document</source>
        <translation>Documento seleccionado</translation>
    </message>
    <message>
        <source>Selected documents (%1)</source>
        <translation>Documentos seleccionados (%1)</translation>
    </message>
    <message>
        <source>Compiling with Quarto…</source>
        <translation>Compilando con Quarto…</translation>
    </message>
    <message>
        <source>Compiling with Typst…</source>
        <translation>Compilando con Typst…</translation>
    </message>
    <message>
        <source>Compiling with Pandoc…</source>
        <translation>Compilando con Pandoc…</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) would show in the compiled document</source>
        <translation>
            <numerusform>%n problema aparecería en el documento compilado</numerusform>
            <numerusform>%n problemas aparecerían en el documento compilado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…y %n más.</numerusform>
            <numerusform>…y %n más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>dentro de %n hora</numerusform>
            <numerusform>dentro de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bibliography file(s)</source>
        <translation>
            <numerusform>%n archivo de bibliografía</numerusform>
            <numerusform>%n archivos de bibliografía</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShortcutList</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Alt with a menu&apos;s underlined letter opens the menu; a letter then chooses an item.</source>
        <translation>Alt con la letra subrayada de un menú abre el menú; después, una letra elige un elemento.</translation>
    </message>
    <message>
        <source>Keys your desktop keeps</source>
        <translation>Teclas que se queda su escritorio</translation>
    </message>
    <message>
        <source>Linux desktops use some keys and clicks themselves, so they never reach Velto Writer:</source>
        <translation>Los escritorios Linux usan algunas teclas y clics por su cuenta, así que nunca llegan a Velto Writer:</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>To Do</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>First Draft</source>
        <translation>Primer borrador</translation>
    </message>
    <message>
        <source>Revised</source>
        <translation>Revisado</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Before restore</source>
        <translation>Antes de restaurar</translation>
    </message>
    <message>
        <source>Before reviewing restore</source>
        <translation>Antes de revisar una restauración</translation>
    </message>
    <message>
        <source>Before rebuilding the response</source>
        <translation>Antes de reconstruir la respuesta</translation>
    </message>
    <message>
        <source>Before Replace in Project</source>
        <translation>Antes de «Reemplazar en el proyecto»</translation>
    </message>
    <message>
        <source>Before recovering conflict copy</source>
        <translation>Antes de recuperar una copia en conflicto</translation>
    </message>
    <message>
        <source>Before importing a Word review</source>
        <translation>Antes de importar una revisión de Word</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Investigación</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliografía</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrito</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
</context>
<context>
    <name>SnapshotStore</name>
    <message>
        <source>The snapshot could not be saved: </source>
        <translation>No se pudo guardar la instantánea: </translation>
    </message>
    <message>
        <source>That snapshot could not be read.</source>
        <translation>No se pudo leer esa instantánea.</translation>
    </message>
    <message>
        <source>The index could not be encoded.</source>
        <translation>No se pudo codificar el índice.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the project.</source>
        <translation>La carpeta %1 está fuera del proyecto.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>SpanStyle</name>
    <message>
        <source>Small capitals</source>
        <translation>Versalitas</translation>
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
        <source>Underlined</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Monoespaciado</translation>
    </message>
    <message>
        <source>Coloured text</source>
        <translation>Texto en color</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Drop cap</source>
        <translation>Letra capitular</translation>
    </message>
</context>
<context>
    <name>SplitExport</name>
    <message>
        <source>Nothing to split at this level.</source>
        <translation>No hay nada que dividir en este nivel.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) plus the master, in %1/.</source>
        <translation>
            <numerusform>%n archivo más el principal, en %1/.</numerusform>
            <numerusform>%n archivos más el principal, en %1/.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported main.tex and %n section file(s). Upload the whole folder to an online LaTeX editor — main.tex is the document to compile; each section is \input from it.</source>
        <translation>
            <numerusform>Se exportaron main.tex y %n archivo de sección. Suba la carpeta entera a un editor de LaTeX en línea: main.tex es el documento que se compila; cada sección se incluye desde él con \input.</numerusform>
            <numerusform>Se exportaron main.tex y %n archivos de sección. Suba la carpeta entera a un editor de LaTeX en línea: main.tex es el documento que se compila; cada sección se incluye desde él con \input.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n section file(s) and a master document that includes them.</source>
        <translation>
            <numerusform>Se exportaron %n archivo de sección y un documento principal que lo incluye.</numerusform>
            <numerusform>Se exportaron %n archivos de sección y un documento principal que los incluye.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StarterSnippets</name>
    <message numerus="yes">
        <source>%n starter snippet(s) added to Templates</source>
        <translation>
            <numerusform>Se añadió %n fragmento inicial a Plantillas</numerusform>
            <numerusform>Se añadieron %n fragmentos iniciales a Plantillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Starter snippets are already in Templates</source>
        <translation>Los fragmentos iniciales ya están en Plantillas</translation>
    </message>
</context>
<context>
    <name>StorageFiles</name>
    <message>
        <source>The file %1 is too large to open here (%2 MB; at most %3 MB).</source>
        <translation>El archivo %1 es demasiado grande para abrirlo aquí (%2 MB; como máximo %3 MB).</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file %1 may not be read: its permissions do not allow it.</source>
        <translation>El archivo %1 no se puede leer: sus permisos no lo permiten.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>No se pudo leer el archivo %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StoreDocuments</name>
    <message>
        <source>%1 was shortened by another program.</source>
        <translation>Otro programa acortó %1.</translation>
    </message>
    <message>
        <source>Your longer text could not be kept.</source>
        <translation>No se pudo conservar su texto más largo.</translation>
    </message>
    <message>
        <source>Your longer text is kept in %1: %2 brings it back.</source>
        <translation>Su texto más largo está en %1: %2 lo recupera.</translation>
    </message>
    <message>
        <source>Your longer text is kept in %1.</source>
        <translation>Su texto más largo está en %1.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Guardar de nuevo</translation>
    </message>
    <message>
        <source>Keep My Text</source>
        <translation>Conservar mi texto</translation>
    </message>
    <message>
        <source>Use the Empty File</source>
        <translation>Usar el archivo vacío</translation>
    </message>
    <message>
        <source>%1 still could not be saved (tried %2 times since %3). %4</source>
        <translation>Todavía no se pudo guardar %1 (%2 intentos desde %3). %4</translation>
    </message>
    <message>
        <source> Your text is still open in this window, and a copy of it is kept in %1. Saving is tried again until it works.</source>
        <translation> Su texto sigue abierto en esta ventana y se conserva una copia en %1. Se volverá a intentar guardar hasta que funcione.</translation>
    </message>
    <message>
        <source> Your text is still open in this window, but no copy of it could be kept anywhere: keep the window open until it can be saved.</source>
        <translation> Su texto sigue abierto en esta ventana, pero no se pudo conservar una copia en ningún sitio: mantenga la ventana abierta hasta que se pueda guardar.</translation>
    </message>
    <message>
        <source>%1 is saved again.</source>
        <translation>%1 vuelve a estar guardado.</translation>
    </message>
    <message>
        <source>The file of %1 had been removed by another program; it was written again from the text in this window.</source>
        <translation>Otro programa había eliminado el archivo de %1; se volvió a escribir a partir del texto de esta ventana.</translation>
    </message>
    <message>
        <source>%1 was emptied by another program. Your text is still here and was not saved over the empty file: keep your text, or use the empty file?</source>
        <translation>Otro programa vació %1. Su texto sigue aquí y no se guardó sobre el archivo vacío: ¿conservar su texto o usar el archivo vacío?</translation>
    </message>
    <message>
        <source>%1 could not be saved. %2 Your text is still open in this window, and a copy of it is kept in %3.</source>
        <translation>No se pudo guardar %1. %2 Su texto sigue abierto en esta ventana, y se conserva una copia en %3.</translation>
    </message>
    <message>
        <source>%1 could not be saved. %2 Your text is still open in this window, but no copy of it could be kept anywhere: keep the window open until it can be saved.</source>
        <translation>No se pudo guardar %1. %2 Su texto sigue abierto en esta ventana, pero no se pudo conservar ninguna copia en ningún sitio: mantenga la ventana abierta hasta que se pueda guardar.</translation>
    </message>
</context>
<context>
    <name>StyleChoices</name>
    <message>
        <source>pandoc default (Chicago)</source>
        <translation>Predeterminado de pandoc (Chicago)</translation>
    </message>
    <message>
        <source>App default (%1)</source>
        <translation>Predeterminado de la aplicación (%1)</translation>
    </message>
    <message>
        <source>pandoc default styles</source>
        <translation>estilos predeterminados de pandoc</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (falta)</translation>
    </message>
</context>
<context>
    <name>SubmissionBundle</name>
    <message numerus="yes">
        <source>%n deliverable(s)</source>
        <translation>
            <numerusform>%n entregable</numerusform>
            <numerusform>%n entregables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n figura</numerusform>
            <numerusform>%n figuras</numerusform>
        </translation>
    </message>
    <message>
        <source>Submission bundle: %1, References.bib, and a README.</source>
        <translation>Paquete de envío: %1, References.bib y un README.</translation>
    </message>
    <message>
        <source>Submission bundle: %1, and a README.</source>
        <translation>Paquete de envío: %1 y un README.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find files for: %1.</source>
        <translation>No se encontraron archivos para: %1.</translation>
    </message>
</context>
<context>
    <name>SyncDocuments</name>
    <message>
        <source>The server named a document outside the project.</source>
        <translation>El servidor indicó un documento fuera del proyecto.</translation>
    </message>
    <message>
        <source>The server&apos;s version of a document could not be taken into the project.</source>
        <translation>No se pudo incorporar al proyecto la versión del servidor de un documento.</translation>
    </message>
</context>
<context>
    <name>SyncFolderLock</name>
    <message>
        <source>another running Velto Writer (process %1)</source>
        <translation>otro Velto Writer en ejecución (proceso %1)</translation>
    </message>
    <message>
        <source>another running Velto Writer</source>
        <translation>otro Velto Writer en ejecución</translation>
    </message>
    <message>
        <source>this working copy is already synced by %1. This window saves your changes on this computer only; close the project there and open it again here to sync them.</source>
        <translation>esta copia de trabajo ya la sincroniza %1. Esta ventana guarda sus cambios solo en este equipo; cierre el proyecto allí y vuelva a abrirlo aquí para sincronizarlos.</translation>
    </message>
</context>
<context>
    <name>SyncManifest</name>
    <message>
        <source>The server sent a project manifest that could not be read.</source>
        <translation>El servidor envió un manifiesto del proyecto que no se pudo leer.</translation>
    </message>
    <message>
        <source>The server&apos;s project manifest could not be taken into the project.</source>
        <translation>No se pudo incorporar al proyecto el manifiesto del servidor.</translation>
    </message>
</context>
<context>
    <name>SyncQueue</name>
    <message>
        <source>The folder for unsent files could not be made.</source>
        <translation>No se pudo crear la carpeta para los archivos sin enviar.</translation>
    </message>
</context>
<context>
    <name>SyncSnapshotServer</name>
    <message>
        <source>This project is not syncing with Velto Cloud right now.</source>
        <translation>Este proyecto no se está sincronizando con Velto Cloud en este momento.</translation>
    </message>
</context>
<context>
    <name>SyncStaging</name>
    <message>
        <source>The folder for unsent files could not be made.</source>
        <translation>No se pudo crear la carpeta para los archivos sin enviar.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>No se pudo leer «%1».</translation>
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
    <message>
        <source>Not Saved</source>
        <translation>Sin guardar</translation>
    </message>
    <message>
        <source>Saving failed and is tried again — your text stays in this window; click to save now</source>
        <translation>No se pudo guardar y se vuelve a intentar — su texto sigue en esta ventana; haga clic para guardar ahora</translation>
    </message>
    <message>
        <source>Waiting for Disk…</source>
        <translation>Esperando al disco…</translation>
    </message>
    <message>
        <source>The disk has not answered for seconds — your text stays in this window and is saved when it answers</source>
        <translation>El disco lleva segundos sin responder — su texto sigue en esta ventana y se guardará cuando responda</translation>
    </message>
</context>
<context>
    <name>SyncTrash</name>
    <message>
        <source>The trash folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta de la papelera %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>No se pudo mover %1 a la papelera.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>TemplateArchive</name>
    <message>
        <source>A project already exists at that location. Choose a different name or location.</source>
        <translation>Ya existe un proyecto en esa ubicación. Elija otro nombre u otra ubicación.</translation>
    </message>
    <message>
        <source>The project couldn’t be moved into place: %1</source>
        <translation>No se pudo mover el proyecto a su sitio: %1</translation>
    </message>
    <message>
        <source>The folder %1 couldn’t be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 couldn’t be copied.</source>
        <translation>No se pudo copiar el archivo %1.</translation>
    </message>
    <message>
        <source>The downloaded file isn’t a valid Velto project template.</source>
        <translation>El archivo descargado no es una plantilla de proyecto de Velto válida.</translation>
    </message>
    <message>
        <source>The project couldn’t be copied into place: %1</source>
        <translation>No se pudo copiar el proyecto a su sitio: %1</translation>
    </message>
    <message>
        <source>A temporary folder couldn’t be created: %1</source>
        <translation>No se pudo crear una carpeta temporal: %1</translation>
    </message>
</context>
<context>
    <name>TemplateExport</name>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>“%1” could not be copied.</source>
        <translation>No se pudo copiar «%1».</translation>
    </message>
    <message>
        <source>A template must be saved with the extension “.veltotemplate”.</source>
        <translation>Una plantilla debe guardarse con la extensión «.veltotemplate».</translation>
    </message>
    <message>
        <source>A template cannot be saved inside the project or in place of a folder that holds it.</source>
        <translation>Una plantilla no puede guardarse dentro del proyecto ni en lugar de una carpeta que lo contenga.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a template.</source>
        <translation>«%1» es un archivo, no una plantilla.</translation>
    </message>
    <message>
        <source>Could not export template: %1</source>
        <translation>No se pudo exportar la plantilla: %1</translation>
    </message>
    <message>
        <source>Could not export template: the folder could not be made.</source>
        <translation>No se pudo exportar la plantilla: no se pudo crear la carpeta.</translation>
    </message>
</context>
<context>
    <name>TemplateLink</name>
    <message>
        <source>This template link isn’t valid.</source>
        <translation>Este enlace de plantilla no es válido.</translation>
    </message>
</context>
<context>
    <name>TemplatePicker</name>
    <message>
        <source>Lua filter: %1</source>
        <translation>Filtro Lua: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Lua filter(s)</source>
        <translation>
            <numerusform>%n filtro Lua</numerusform>
            <numerusform>%n filtros Lua</numerusform>
        </translation>
    </message>
    <message>
        <source>Figures included</source>
        <translation>Incluye figuras</translation>
    </message>
    <message>
        <source>Ships a Research folder of figures the starter text refers to</source>
        <translation>Incluye una carpeta de investigación con las figuras a las que remite el texto inicial</translation>
    </message>
    <message>
        <source>Your copy of the built-in</source>
        <translation>Su copia de la plantilla integrada</translation>
    </message>
    <message>
        <source>A user template under the built-in’s name stands in for it here — Reset to Built-in brings the original back</source>
        <translation>Una plantilla del usuario con el nombre de la integrada la sustituye aquí; «Restablecer la integrada» recupera la original</translation>
    </message>
    <message>
        <source>Could not import %1: %2</source>
        <translation>No se pudo importar %1: %2</translation>
    </message>
    <message>
        <source>Could not duplicate %1: %2</source>
        <translation>No se pudo duplicar %1: %2</translation>
    </message>
    <message>
        <source>Could not customize %1: %2</source>
        <translation>No se pudo personalizar %1: %2</translation>
    </message>
    <message>
        <source>Could not save the template: %1</source>
        <translation>No se pudo guardar la plantilla: %1</translation>
    </message>
</context>
<context>
    <name>TesseractData</name>
    <message>
        <source>Reading text in pictures needs Tesseract’s language data, which isn’t installed: install the “tesseract-ocr-eng” package (and “tesseract-ocr-” with a language code for other languages).</source>
        <translation>Para leer texto en imágenes se necesitan los datos de idioma de Tesseract, que no están instalados: instale el paquete «tesseract-ocr-eng» (y «tesseract-ocr-» con un código de idioma para otros idiomas).</translation>
    </message>
</context>
<context>
    <name>TextFileWriters</name>
    <message>
        <source>%1 changed since and was left as it is.</source>
        <translation>%1 cambió desde entonces y se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 was left unchanged: the new text has characters its encoding cannot hold.</source>
        <translation>%1 se dejó sin cambios: el texto nuevo tiene caracteres que su codificación no admite.</translation>
    </message>
</context>
<context>
    <name>TextRecognition</name>
    <message>
        <source>Text recognition failed: %1</source>
        <translation>El reconocimiento de texto falló: %1</translation>
    </message>
    <message>
        <source>Extracted %1 from %2 (on-device OCR)</source>
        <translation>Extraído el %1 de %2 (OCR en el dispositivo)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>tesseract could not read page %1.</source>
        <translation>tesseract no pudo leer la página %1.</translation>
    </message>
    <message>
        <source>tesseract could not read the picture.</source>
        <translation>tesseract no pudo leer la imagen.</translation>
    </message>
    <message>
        <source>No text found in %1.</source>
        <translation>No se encontró texto en %1.</translation>
    </message>
    <message>
        <source>Could not save the text of %1: %2</source>
        <translation>No se pudo guardar el texto de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Extracted %n line(s) from %1</source>
        <translation>
            <numerusform>Se extrajo %n línea de %1</numerusform>
            <numerusform>Se extrajeron %n líneas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1 as a PDF.</source>
        <translation>No se pudo leer %1 como PDF.</translation>
    </message>
    <message>
        <source>Couldn’t read %1 as an image.</source>
        <translation>No se pudo leer %1 como imagen.</translation>
    </message>
    <message>
        <source>Reading text in %1…</source>
        <translation>Leyendo el texto de %1…</translation>
    </message>
</context>
<context>
    <name>ToolDiagnostics</name>
    <message>
        <source>This points to the %1 manager, not the %2 executable. Clear this path or choose the tool shim in ~/.local/share/mise/shims or binary in ~/.pixi/bin.</source>
        <translation>Esto apunta al gestor %1, no al ejecutable %2. Borre esta ruta o elija el shim en ~/.local/share/mise/shims o el binario en ~/.pixi/bin.</translation>
    </message>
    <message>
        <source>This is a folder, not the %1 executable. Choose the program file itself.</source>
        <translation>Esto es una carpeta, no el ejecutable %1. Elija el propio archivo del programa.</translation>
    </message>
    <message>
        <source>The file exists but can&apos;t be run — it is not an executable program. Choose the %1 program itself, or make the file executable.</source>
        <translation>El archivo existe pero no se puede ejecutar: no es un programa ejecutable. Elija el propio programa %1 o haga ejecutable el archivo.</translation>
    </message>
    <message>
        <source>The saved path no longer exists (%1) — the tool may have been updated or moved. Choose… it again.</source>
        <translation>La ruta guardada ya no existe (%1); puede que la herramienta se haya actualizado o movido. Vuelva a elegirla con «Elegir…».</translation>
    </message>
    <message>
        <source>true</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>false</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>exists=%1 readable=%2 executable=%3 runs=%4</source>
        <translation>existe=%1 legible=%2 ejecutable=%3 se_inicia=%4</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>no se encontró ninguno</translation>
    </message>
    <message>
        <source>Velto Writer tool diagnostics</source>
        <translation>Velto Writer: diagnóstico de herramientas</translation>
    </message>
    <message>
        <source>sandboxed: %1</source>
        <translation>en entorno aislado: %1</translation>
    </message>
    <message>
        <source>tool search directories (interactive shell PATH + common locations):</source>
        <translation>carpetas de búsqueda de herramientas (PATH del shell interactivo + ubicaciones habituales):</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizada</translation>
    </message>
    <message>
        <source>custom path note: %1</source>
        <translation>nota sobre la ruta personalizada: %1</translation>
    </message>
    <message>
        <source>custom path: (none)</source>
        <translation>ruta personalizada: (ninguna)</translation>
    </message>
    <message>
        <source>candidate</source>
        <translation>candidata</translation>
    </message>
    <message>
        <source>resolved: %1</source>
        <translation>elegida: %1</translation>
    </message>
    <message>
        <source>spawn failed: %1</source>
        <translation>no se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>tiempo de espera agotado</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>terminado por la señal %1</translation>
    </message>
    <message>
        <source>exit %1</source>
        <translation>código de salida %1</translation>
    </message>
</context>
<context>
    <name>ToolLocations</name>
    <message>
        <source>bundled</source>
        <translation>incluido</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>system</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>the requested tool</source>
        <translation>la herramienta solicitada</translation>
    </message>
</context>
<context>
    <name>ToolOutcome</name>
    <message>
        <source>The run was cancelled.</source>
        <translation>La ejecución se canceló.</translation>
    </message>
</context>
<context>
    <name>ToolResult</name>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 terminó con el estado %2</translation>
    </message>
</context>
<context>
    <name>ToolRunner</name>
    <message>
        <source>Could not launch %1: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>This sandboxed build can only run the tools inside its sandbox. Clear the custom path in %1 to use the bundled copy.</source>
        <translation>Esta versión aislada solo puede ejecutar las herramientas de su entorno aislado. Borre la ruta personalizada en %1 para usar la copia incluida.</translation>
    </message>
    <message>
        <source>%1 is set to run through a helper application, which this build does not have. Choose the tool&apos;s own path in %2.</source>
        <translation>%1 está configurado para ejecutarse mediante una aplicación auxiliar que esta versión no tiene. Elija la ruta propia de la herramienta en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ran for over %n minute(s) and was stopped. A TeX engine waiting for input (a missing-package prompt) or a stalled render can hang forever — check the engine in %2, then try again.</source>
        <translation>
            <numerusform>%1 se ejecutó durante más de %n minuto y se detuvo. Un motor TeX que espera una entrada (una pregunta por un paquete que falta) o una composición bloqueada puede quedarse colgado para siempre: compruebe el motor en %2 y vuelva a intentarlo.</numerusform>
            <numerusform>%1 se ejecutó durante más de %n minutos y se detuvo. Un motor TeX que espera una entrada (una pregunta por un paquete que falta) o una composición bloqueada puede quedarse colgado para siempre: compruebe el motor en %2 y vuelva a intentarlo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolSetupRows</name>
    <message>
        <source>Markdown compiling: PDF, Word (.docx), LaTeX, EPUB, HTML — and the rendered preview.</source>
        <translation>Compilación de Markdown: PDF, Word (.docx), LaTeX, EPUB, HTML, y la vista previa.</translation>
    </message>
    <message>
        <source>Numbered figure/table/equation cross-references (@fig:, @tbl:, @eq:).</source>
        <translation>Referencias cruzadas numeradas a figuras, tablas y ecuaciones (@fig:, @tbl:, @eq:).</translation>
    </message>
    <message>
        <source>A copy was found, but it was built for a different pandoc version — install matching versions together or choose a compatible copy.</source>
        <translation>Se encontró una copia, pero se compiló para otra versión de pandoc: instale versiones que coincidan o elija una copia compatible.</translation>
    </message>
    <message>
        <source>Fast PDF engine and native Typst documents.</source>
        <translation>Motor PDF rápido y documentos Typst nativos.</translation>
    </message>
    <message>
        <source>Quarto documents, journal formats and the Quarto renderer.</source>
        <translation>Documentos Quarto, formatos de revista y el renderizador Quarto.</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (no instalado)</translation>
    </message>
    <message>
        <source>The text font applies to xelatex and lualatex; %1 uses its own fonts.</source>
        <translation>La fuente del texto se aplica a xelatex y lualatex; %1 usa sus propias fuentes.</translation>
    </message>
    <message>
        <source>Install the tools below to unlock compiling and the rendered preview.</source>
        <translation>Instale las herramientas de abajo para poder compilar y ver la vista previa.</translation>
    </message>
    <message>
        <source>Everything&apos;s in place — every compile format is available.</source>
        <translation>Todo está listo: todos los formatos de compilación están disponibles.</translation>
    </message>
    <message>
        <source>PDF and Typst compiling work now. Add pandoc for Word, LaTeX, EPUB, and the rendered preview.</source>
        <translation>La compilación a PDF y Typst ya funciona. Añada pandoc para Word, LaTeX, EPUB y la vista previa.</translation>
    </message>
    <message>
        <source>One command in a terminal installs pandoc and a LaTeX engine from your system&apos;s packages. pandoc-crossref, Typst and Quarto are not packaged for Debian 12: each row below links to its download page, and “Choose Installed Binary…” points Velto Writer at a copy you have.</source>
        <translation>Una orden en una terminal instala pandoc y un motor LaTeX desde los paquetes de su sistema. pandoc-crossref, Typst y Quarto no están empaquetados para Debian 12: cada fila de abajo enlaza a su página de descarga, y «Elegir binario instalado…» indica a Velto Writer una copia que ya tenga.</translation>
    </message>
    <message>
        <source>Writing, organizing, citing, and the boards never need these — they power compiling, exports, and the rendered preview.</source>
        <translation>Escribir, organizar, citar y los tableros nunca las necesitan: sirven para compilar, exportar y la vista previa.</translation>
    </message>
    <message>
        <source>not found — see Set Up External Tools</source>
        <translation>no encontrado: vea «Configurar herramientas externas»</translation>
    </message>
    <message>
        <source>Turned off in %1 — switch it back on to use Typst.</source>
        <translation>Desactivado en %1: vuelva a activarlo para usar Typst.</translation>
    </message>
    <message>
        <source>Turned off in %1 — switch it back on to use Quarto.</source>
        <translation>Desactivado en %1: vuelva a activarlo para usar Quarto.</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Aumentar nivel</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Reducir nivel</translation>
    </message>
    <message>
        <source>Set as Draft Folder</source>
        <translation>Establecer como carpeta del borrador</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
</context>
<context>
    <name>VeltoLocalMCPServer</name>
    <message>
        <source>Couldn’t access the server token in the keyring.</source>
        <translation>No se pudo acceder al token del servidor en el llavero.</translation>
    </message>
    <message>
        <source>Couldn’t listen on 127.0.0.1:%1: %2.</source>
        <translation>No se pudo escuchar en 127.0.0.1:%1: %2.</translation>
    </message>
</context>
<context>
    <name>VeltoUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Velto Writer is updated by your package manager. To get the newest version, run “sudo apt update &amp;&amp; sudo apt upgrade”, or use your desktop&apos;s software updater.</source>
        <translation>Velto Writer se actualiza con su gestor de paquetes. Para obtener la versión más reciente, ejecute «sudo apt update &amp;&amp; sudo apt upgrade» o use el actualizador de software de su escritorio.</translation>
    </message>
    <message>
        <source>Velto Writer is updated by Flatpak. To get the newest version, run “flatpak update”, or use your desktop&apos;s software updater.</source>
        <translation>Velto Writer se actualiza con Flatpak. Para obtener la versión más reciente, ejecute «flatpak update» o use el actualizador de software de su escritorio.</translation>
    </message>
    <message>
        <source>Software Updates Aren’t Set Up Yet</source>
        <translation>Las actualizaciones de software aún no están configuradas</translation>
    </message>
    <message>
        <source>This build was not installed by a package manager and has no update feed configured, so it cannot check for updates itself. The latest version can still be downloaded from https://velto.app.</source>
        <translation>Esta compilación no se instaló con un gestor de paquetes y no tiene configurada ninguna fuente de actualizaciones, así que no puede buscar actualizaciones por sí misma. La versión más reciente se puede descargar igualmente de https://velto.app.</translation>
    </message>
</context>
<context>
    <name>WaitingProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WelcomeImport</name>
    <message>
        <source>Velto projects (*.velto)</source>
        <translation>Proyectos de Velto (*.velto)</translation>
    </message>
    <message>
        <source>Could not create the project: %1</source>
        <translation>No se pudo crear el proyecto: %1</translation>
    </message>
</context>
<context>
    <name>WikiLinks</name>
    <message>
        <source>Created from a wikilink.</source>
        <translation>Creado a partir de un wikienlace.</translation>
    </message>
</context>
<context>
    <name>WordImport</name>
    <message>
        <source>Importing Word documents needs pandoc (install the “pandoc” package).</source>
        <translation>Importar documentos de Word requiere pandoc (instale el paquete «pandoc»).</translation>
    </message>
    <message>
        <source>Could not import %1: %2</source>
        <translation>No se pudo importar %1: %2</translation>
    </message>
    <message>
        <source>no private folder could be made for the conversion.</source>
        <translation>no se pudo crear una carpeta privada para la conversión.</translation>
    </message>
    <message>
        <source>the import was cancelled.</source>
        <translation>la importación se canceló.</translation>
    </message>
    <message>
        <source>pandoc took too long.</source>
        <translation>pandoc tardó demasiado.</translation>
    </message>
    <message>
        <source>pandoc&apos;s output is not UTF-8.</source>
        <translation>la salida de pandoc no está en UTF-8.</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
</context>
<context>
    <name>WordReviewCommand</name>
    <message>
        <source>Import Review from Word</source>
        <translation>Importar revisión desde Word</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Word documents (*.docx *.DOCX)</source>
        <translation>Documentos de Word (*.docx *.DOCX)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the edited .docx a co-author sent back.</source>
        <translation>Elija el .docx editado que le devolvió un coautor.</translation>
    </message>
</context>
<context>
    <name>WordReviewPackage</name>
    <message>
        <source>It isn&apos;t a Word document: it holds no word/document.xml.</source>
        <translation>No es un documento de Word: no contiene word/document.xml.</translation>
    </message>
</context>
<context>
    <name>WordReviewPlacement</name>
    <message>
        <source>The Word file holds it on no passage of the text, so there is nowhere to put it.</source>
        <translation>El archivo de Word no la asocia a ningún pasaje del texto, así que no hay dónde ponerla.</translation>
    </message>
    <message>
        <source>The passage it was written on isn&apos;t in the project any more — it was probably edited or deleted after the Word file was made.</source>
        <translation>El pasaje sobre el que se escribió ya no está en el proyecto: probablemente se editó o se borró después de crear el archivo de Word.</translation>
    </message>
    <message>
        <source>The passage was found, but a comment can&apos;t be attached there — it cuts through another comment or a tracked change.</source>
        <translation>Se encontró el pasaje, pero no se puede adjuntar un comentario ahí: atraviesa otro comentario o un cambio con seguimiento.</translation>
    </message>
    <message>
        <source>The text it changes isn&apos;t in the project any more — it was probably edited or deleted after the Word file was made.</source>
        <translation>El texto que modifica ya no está en el proyecto: probablemente se editó o se borró después de crear el archivo de Word.</translation>
    </message>
    <message>
        <source>The text runs through a suggestion or comment already in the document. Accept or reject that one, then import this file again — what came in before won&apos;t be duplicated.</source>
        <translation>El texto atraviesa una sugerencia o un comentario que ya está en el documento. Acepte o rechace ese, y vuelva a importar este archivo: lo que ya entró no se duplicará.</translation>
    </message>
    <message>
        <source>It overlaps another change from this same file. Accept or reject that one, then import this file again.</source>
        <translation>Se solapa con otro cambio de este mismo archivo. Acepte o rechace ese, y vuelva a importar este archivo.</translation>
    </message>
</context>
<context>
    <name>WordReviewReport</name>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n comentario</numerusform>
            <numerusform>%n comentarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggested edit(s)</source>
        <translation>
            <numerusform>%n edición sugerida</numerusform>
            <numerusform>%n ediciones sugeridas</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1, %2, and %3.</source>
        <translation>Se importaron %1, %2 y %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n reply(s)</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 and %2.</source>
        <translation>Se importaron %1 y %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>A change of yours that was accepted or rejected in Word doesn&apos;t come back as a revision — apply the same decision in Track Changes.</source>
        <translation>Un cambio suyo que se aceptó o rechazó en Word no vuelve como revisión: aplique la misma decisión en el control de cambios.</translation>
    </message>
    <message numerus="yes">
        <source>%n couldn&apos;t be matched to any document — the text may have changed since the Word file was made, or they overlap a tracked change.</source>
        <translation>
            <numerusform>%n no se pudo asociar a ningún documento: puede que el texto haya cambiado desde que se creó el archivo de Word, o se solapa con un cambio controlado.</numerusform>
            <numerusform>%n no se pudieron asociar a ningún documento: puede que el texto haya cambiado desde que se creó el archivo de Word, o se solapan con un cambio controlado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one is listed, with why, in %1 (not compiled).</source>
        <translation>Cada uno figura, con el motivo, en %1 (no se compila).</translation>
    </message>
    <message>
        <source>No comments or tracked changes found in %1. In Word, turn on Track Changes before editing, and don&apos;t accept the changes before sending it back.</source>
        <translation>No se encontraron comentarios ni cambios controlados en %1. En Word, active el control de cambios antes de editar y no acepte los cambios antes de devolverlo.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t come from this project: none of its text is in this project&apos;s documents, so nothing was imported. Open the project it was made from and import it there.</source>
        <translation>%1 no procede de este proyecto: nada de su texto está en los documentos de este proyecto, así que no se importó nada. Abra el proyecto del que salió e impórtelo allí.</translation>
    </message>
    <message>
        <source>%1 came back that the project already has (still pending in Word).</source>
        <translation>Volvieron %1 que el proyecto ya tiene (aún pendientes en Word).</translation>
    </message>
</context>
<context>
    <name>WordReviewUndo</name>
    <message>
        <source>The Word review import could not be redone in %1: the text it changed there was edited since. Those documents are as you left them.</source>
        <translation>No se pudo rehacer la importación de la revisión de Word en %1: el texto que cambió allí se ha editado desde entonces. Esos documentos están como los dejó.</translation>
    </message>
    <message>
        <source>The Word review import could not be undone in %1: the text it changed there was edited since. Those documents are as you left them.</source>
        <translation>No se pudo deshacer la importación de la revisión de Word en %1: el texto que cambió allí se ha editado desde entonces. Esos documentos están como los dejó.</translation>
    </message>
</context>
<context>
    <name>WorkingCopies</name>
    <message>
        <source>The folder for cloud projects could not be made.</source>
        <translation>No se pudo crear la carpeta para los proyectos en la nube.</translation>
    </message>
    <message>
        <source>The project&apos;s identifier can&apos;t name a folder.</source>
        <translation>El identificador del proyecto no sirve como nombre de carpeta.</translation>
    </message>
    <message>
        <source>The folder for cloud projects could not be found.</source>
        <translation>No se encontró la carpeta de los proyectos en la nube.</translation>
    </message>
    <message>
        <source>Only a working copy of a cloud project in Velto&apos;s own folder can be removed.</source>
        <translation>Solo puede quitarse una copia de trabajo de un proyecto en la nube que esté en la carpeta propia de Velto.</translation>
    </message>
    <message>
        <source>This working copy holds edits that haven&apos;t reached Velto Cloud yet. Removing it now loses them.</source>
        <translation>Esta copia de trabajo tiene cambios que aún no han llegado a Velto Cloud. Si la quita ahora, se perderán.</translation>
    </message>
    <message>
        <source>The working copy could not be removed completely.</source>
        <translation>No se pudo quitar por completo la copia de trabajo.</translation>
    </message>
</context>
<context>
    <name>WorkingCopyClaim</name>
    <message>
        <source>This shared project is also open in another copy of Velto Writer (%1). Both copies save into the same local working copy and keep overwriting each other&apos;s files. Quit one of them.</source>
        <translation>Este proyecto compartido también está abierto en otra copia de Velto Writer (%1). Ambas guardan en la misma copia de trabajo local y se sobrescriben los archivos una a otra. Cierre una de ellas.</translation>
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
    <name>WritingTargets</name>
    <message>
        <source>%1 · %2 min read</source>
        <translation>%1 · %2 min de lectura</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to set writing targets</source>
        <translation>Haga clic para fijar objetivos de escritura</translation>
    </message>
    <message>
        <source>%1 min read</source>
        <translation>%1 min de lectura</translation>
    </message>
    <message>
        <source>today (resets daily)</source>
        <translation>hoy (se reinicia cada día)</translation>
    </message>
    <message>
        <source>since this file opened</source>
        <translation>desde que se abrió este archivo</translation>
    </message>
    <message>
        <source>since this project opened</source>
        <translation>desde que se abrió este proyecto</translation>
    </message>
    <message>
        <source>Set a project target above to see the daily pace.</source>
        <translation>Fije arriba un objetivo del proyecto para ver el ritmo diario.</translation>
    </message>
    <message>
        <source>Target reached — ahead of the deadline.</source>
        <translation>Objetivo alcanzado, antes de la fecha límite.</translation>
    </message>
    <message>
        <source>%1/%2 toward the document goal</source>
        <translation>%1/%2 hacia el objetivo del documento</translation>
    </message>
    <message>
        <source>%1/%2 toward the draft goal</source>
        <translation>%1/%2 hacia el objetivo del manuscrito</translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s)</source>
        <translation>
            <numerusform>%1 palabra</numerusform>
            <numerusform>%1 palabras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 word(s) · %3%</source>
        <translation>
            <numerusform>%1 de %2 palabra · %3 %</numerusform>
            <numerusform>%1 de %2 palabras · %3 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s) left · %2 → %3/day</source>
        <translation>
            <numerusform>Falta %1 palabra · %2 → %3/día</numerusform>
            <numerusform>Faltan %1 palabras · %2 → %3/día</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZipStreamWriter</name>
    <message>
        <source>The archive %1 couldn’t be written: %2</source>
        <translation>No se pudo escribir el archivo comprimido %1: %2</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>no está abierto</translation>
    </message>
    <message>
        <source>a file name is too long</source>
        <translation>un nombre de archivo es demasiado largo</translation>
    </message>
    <message>
        <source>a file is too large</source>
        <translation>un archivo es demasiado grande</translation>
    </message>
    <message>
        <source>%1 couldn’t be read: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the compressor could not start</source>
        <translation>el compresor no pudo iniciarse</translation>
    </message>
    <message>
        <source>%1 changed while it was archived</source>
        <translation>%1 cambió mientras se archivaba</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ZoteroLibrary</name>
    <message>
        <source>Zotero doesn&apos;t seem to be running. Open it and try again.</source>
        <translation>Parece que Zotero no se está ejecutando. Ábralo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zotero is running but didn&apos;t answer in time — it may be busy syncing a large library. Try again in a moment.</source>
        <translation>Zotero se está ejecutando pero no respondió a tiempo; puede que esté sincronizando una biblioteca grande. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Zotero is running but isn&apos;t accepting local connections. Turn on Zotero ▸ Settings ▸ Advanced ▸ “Allow other applications on this computer to communicate with Zotero”.</source>
        <translation>Zotero se está ejecutando pero no acepta conexiones locales. Active en Zotero ▸ Ajustes ▸ Avanzado la opción «Permitir que otras aplicaciones de este equipo se comuniquen con Zotero».</translation>
    </message>
    <message>
        <source>Zotero replied with status %1.</source>
        <translation>Zotero respondió con el estado %1.</translation>
    </message>
    <message>
        <source>Zotero returned no BibTeX for that item.</source>
        <translation>Zotero no devolvió ningún BibTeX para ese elemento.</translation>
    </message>
</context>
<context>
    <name>velto::AcknowledgementsView</name>
    <message>
        <source>Compile Tools &amp; Licenses</source>
        <translation>Herramientas de compilación y licencias</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Open source &amp; licenses</source>
        <translation>Código abierto y licencias</translation>
    </message>
    <message>
        <source>The tools above are independent, open-source programs that Velto Writer runs as separate processes; each stays under its own license: pandoc and pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL and other free licenses), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer runs these npm packages itself:</source>
        <translation>Las herramientas de arriba son programas independientes de código abierto que Velto Writer ejecuta como procesos aparte; cada una conserva su propia licencia: pandoc y pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL y otras licencias libres), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer ejecuta por sí mismo estos paquetes npm:</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>no instalado</translation>
    </message>
    <message>
        <source>Not found on this computer.</source>
        <translation>No se encontró en este equipo.</translation>
    </message>
    <message>
        <source>Found: %1 — %2</source>
        <translation>Encontrado: %1 — %2</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Encontrado: %1</translation>
    </message>
    <message>
        <source>Writing, organizing, and citing work on their own. Compiling and exporting — PDF, Word, HTML, EPUB — and the rendered preview are done by external, open-source command-line tools. Install the ones you need with your package manager, then point Velto Writer at them in %1. %2 shows what&apos;s currently found.</source>
        <translation>Escribir, organizar y citar funcionan por sí solos. Compilar y exportar —PDF, Word, HTML, EPUB— y la vista previa los hacen herramientas externas de línea de órdenes de código abierto. Instale las que necesite con su gestor de paquetes y luego indíqueselas a Velto Writer en %1. %2 muestra lo que se encuentra ahora.</translation>
    </message>
    <message>
        <source>Reads documents aloud (%1).</source>
        <translation>Lee documentos en voz alta (%1).</translation>
    </message>
</context>
<context>
    <name>velto::AddLinkDialog</name>
    <message>
        <source>Add Link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>The address opens in your browser on double-click.</source>
        <translation>La dirección se abre en el navegador con un doble clic.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velto::AdvancedTab</name>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Defaults file:</source>
        <translation>Archivo Defaults:</translation>
    </message>
    <message>
        <source>Let the defaults file decide everything</source>
        <translation>Dejar que el archivo Defaults lo decida todo</translation>
    </message>
    <message>
        <source>Velto then passes only the assembled text, the citations (unless the file runs citeproc itself), the output path and your extra arguments — no cross-reference filter, Lua filters, numbering, contents, engine or template of its own.</source>
        <translation>Velto pasa entonces solo el texto montado, las citas (salvo que el archivo ejecute citeproc por sí mismo), la ruta de salida y sus argumentos adicionales: ningún filtro de referencias cruzadas, filtros Lua, numeración, índice, motor ni plantilla propios.</translation>
    </message>
    <message>
        <source>e.g. -V geometry:margin=1in</source>
        <translation>p. ej. -V geometry:margin=1in</translation>
    </message>
    <message>
        <source>Extra arguments:</source>
        <translation>Argumentos adicionales:</translation>
    </message>
    <message>
        <source>Show pandoc Command…</source>
        <translation>Mostrar orden de pandoc…</translation>
    </message>
    <message>
        <source>The command this card runs, to copy into a terminal</source>
        <translation>La orden que ejecuta esta tarjeta, para copiarla en una terminal</translation>
    </message>
    <message>
        <source>Project’s: %1</source>
        <translation>Del proyecto: %1</translation>
    </message>
    <message>
        <source>None — a path, or a name like pdf</source>
        <translation>Ninguno: una ruta o un nombre como pdf</translation>
    </message>
    <message>
        <source>After the project’s: %1</source>
        <translation>Después del del proyecto: %1</translation>
    </message>
    <message>
        <source>Choose a pandoc defaults file for this card.</source>
        <translation>Elija un archivo Defaults de pandoc para esta tarjeta.</translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Archivos de valores predeterminados (*.yaml *.yml *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>A defaults file path, or a NAME pandoc finds in the project folder or in the data folder’s defaults/ (%1). Empty uses the project’s.</source>
        <translation>La ruta de un archivo Defaults, o un NOMBRE que pandoc encuentre en la carpeta del proyecto o en defaults/ de la carpeta de datos (%1). Vacío usa el del proyecto.</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPane</name>
    <message>
        <source>What the assistant does here</source>
        <translation>Qué hace aquí el asistente</translation>
    </message>
    <message>
        <source>Rewrite the Selection</source>
        <translation>Reescribir la selección</translation>
    </message>
    <message>
        <source>Select a passage in the editor, then rewrite it here. The suggestion is shown as a diff against what you wrote — nothing changes until you accept it. With nothing selected, the whole open document is sent, on confirmation.</source>
        <translation>Seleccione un pasaje en el editor y reescríbalo aquí. La sugerencia se muestra como diferencias frente a lo que escribió: nada cambia hasta que la acepte. Sin selección, se envía todo el documento abierto, previa confirmación.</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Reescribir selección…</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanel</name>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation>Usar todo el &amp;manuscrito</translation>
    </message>
    <message>
        <source>Ticked: the whole manuscript. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation>Marcado: todo el manuscrito. Desmarcado: solo los documentos seleccionados en el archivador (Ctrl-clic para varios, o seleccione una carpeta).</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit the generated text directly; turn off to read it as Markdown again</source>
        <translation>Editar directamente el texto generado; desactívelo para volver a leerlo como Markdown</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop this request</source>
        <translation>Detener esta petición</translation>
    </message>
    <message>
        <source>&amp;Paste Reply</source>
        <translation>&amp;Pegar respuesta</translation>
    </message>
    <message>
        <source>Copy Claude&apos;s answer, then click here to bring it back</source>
        <translation>Copie la respuesta de Claude y haga clic aquí para traerla</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Use as Synopsis</source>
        <translation>&amp;Usar como sinopsis</translation>
    </message>
    <message>
        <source>A&amp;dd as Comments</source>
        <translation>A&amp;ñadir como comentarios</translation>
    </message>
    <message>
        <source>Send to Claude (Ctrl+Return)</source>
        <translation>Enviar a Claude (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>Ask (Ctrl+Return)</source>
        <translation>Preguntar (Ctrl+Intro)</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanelState</name>
    <message>
        <source>%1 documents</source>
        <translation>%1 documentos</translation>
    </message>
    <message>
        <source>no document</source>
        <translation>ningún documento</translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in — press Return there, then Paste Reply to bring the answer back.</source>
        <translation>Abierto en Claude con la petición ya escrita: pulse Intro allí y luego «Pegar respuesta» para traer la respuesta.</translation>
    </message>
    <message>
        <source> The text is on your clipboard instead.</source>
        <translation> El texto está en su portapapeles.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s answer first.</source>
        <translation>El portapapeles está vacío: copie primero la respuesta de Claude.</translation>
    </message>
    <message>
        <source>Pasted.</source>
        <translation>Pegado.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Set as this document&apos;s synopsis.</source>
        <translation>Establecido como sinopsis de este documento.</translation>
    </message>
</context>
<context>
    <name>velto::AssistantParts</name>
    <message>
        <source>Message the assistant…</source>
        <translation>Mensaje para el asistente…</translation>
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
    <name>velto::BibTeXPasteBox</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Appends the entry to the Bibliography file and refreshes the list</source>
        <translation>Añade la entrada al archivo de bibliografía y actualiza la lista</translation>
    </message>
</context>
<context>
    <name>velto::BinderRowDelegate</name>
    <message>
        <source>The draft folder: what Compile builds and where new writing goes. To use a different folder, right-click it and choose Set as Draft Folder.</source>
        <translation>La carpeta de borrador: lo que compila Compilar y donde va la escritura nueva. Para usar otra carpeta, haga clic derecho en ella y elija «Establecer como carpeta de borrador».</translation>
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
        <translation>El documento no tiene archivo.</translation>
    </message>
    <message>
        <source>The file %1 lies outside the project folder.</source>
        <translation>El archivo %1 está fuera de la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is still downloading.</source>
        <translation>El archivo %1 todavía se está descargando.</translation>
    </message>
</context>
<context>
    <name>velto::BoardSwitcher</name>
    <message>
        <source>Switch the left pane between Corkboard and Outline</source>
        <translation>Alternar el panel izquierdo entre tablero de corcho y esquema</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tablero de corcho</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamaño de las fichas</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation>Tamaño de las fichas (doble clic para restablecer)</translation>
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
    <message>
        <source>pandoc too old for Typst</source>
        <translation>pandoc demasiado antiguo para Typst</translation>
    </message>
    <message>
        <source>Install it (%1 shows how), or choose pandoc under %2.</source>
        <translation>Instálelo (%1 explica cómo) o elija pandoc en %2.</translation>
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
        <translation>Fondo del lienzo</translation>
    </message>
    <message>
        <source>The freeform board&apos;s surface for this project. Saved with the project so it travels and syncs. Individual boards can still override this from their palette menu.</source>
        <translation>La superficie del tablero libre de este proyecto. Se guarda con el proyecto, así que viaja y se sincroniza con él. Cada tablero puede cambiarla desde el menú de su paleta.</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Colour…</source>
        <translation>Color…</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Choose a picture for the canvas background.</source>
        <translation>Elija una imagen para el fondo del lienzo.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save the project to a folder first, then choose an image.</source>
        <translation>Guarde primero el proyecto en una carpeta y luego elija una imagen.</translation>
    </message>
    <message>
        <source>Canvas Colour</source>
        <translation>Color del lienzo</translation>
    </message>
</context>
<context>
    <name>velto::CardCanvas</name>
    <message>
        <source>New Card</source>
        <translation>Nueva tarjeta</translation>
    </message>
    <message>
        <source>Double-click to open in the default app</source>
        <translation>Doble clic para abrir en la aplicación predeterminada</translation>
    </message>
    <message>
        <source>New document here (right-click for a folder)</source>
        <translation>Documento nuevo aquí (clic derecho para una carpeta)</translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation>Sinopsis…</translation>
    </message>
</context>
<context>
    <name>velto::CardCommandDialog</name>
    <message>
        <source>The command this card runs</source>
        <translation>La orden que ejecuta esta tarjeta</translation>
    </message>
    <message>
        <source>Paths to temporary files change with every compile.</source>
        <translation>Las rutas de los archivos temporales cambian en cada compilación.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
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
    <message>
        <source>Unpin from Board</source>
        <translation>Desfijar del tablero</translation>
    </message>
    <message>
        <source>Unpin Cards from Board</source>
        <translation>Desfijar tarjetas del tablero</translation>
    </message>
    <message>
        <source>Remove from Board</source>
        <translation>Quitar del tablero</translation>
    </message>
    <message>
        <source>Remove Cards from Board</source>
        <translation>Quitar tarjetas del tablero</translation>
    </message>
    <message>
        <source>Convert to Board Note</source>
        <translation>Convertir en nota del tablero</translation>
    </message>
    <message>
        <source>Convert %1 Cards to Board Notes</source>
        <translation>Convertir %1 tarjetas en notas del tablero</translation>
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
        <source>Move To</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Move %1 Items To</source>
        <translation>Mover %1 elementos a</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 a la papelera</translation>
    </message>
</context>
<context>
    <name>velto::CardRow</name>
    <message>
        <source>Export cards</source>
        <translation>Exportar tarjetas</translation>
    </message>
    <message>
        <source>Edit Card…</source>
        <translation>Editar tarjeta…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>Eliminar tarjeta</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <source>Hide Card</source>
        <translation>Ocultar tarjeta</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanel</name>
    <message>
        <source>Use project &amp;context</source>
        <translation>Usar &amp;contexto del proyecto</translation>
    </message>
    <message>
        <source>Erase this project&apos;s chat history (kept in the configuration folder)</source>
        <translation>Borrar el historial de chat de este proyecto (guardado en la carpeta de configuración)</translation>
    </message>
    <message>
        <source>Build a local search index of the manuscript, notes, PDFs, and Word files. Only relevant passages are sent with a question; refresh after editing or importing files.</source>
        <translation>Crear un índice de búsqueda local del manuscrito, las notas, los PDF y los archivos de Word. Con cada pregunta solo se envían los pasajes relevantes; actualícelo tras editar o importar archivos.</translation>
    </message>
    <message>
        <source>Indexing stays on this computer. Relevant excerpts are retrieved only when you ask a question.</source>
        <translation>La indexación se queda en este equipo. Los extractos relevantes solo se recuperan cuando hace una pregunta.</translation>
    </message>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation>Usar todo el &amp;manuscrito</translation>
    </message>
    <message>
        <source>Ticked: search the whole draft and Research for each question. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation>Marcado: buscar en todo el borrador y en Investigación para cada pregunta. Desmarcado: solo los documentos seleccionados en el archivador (Ctrl-clic para varios, o seleccione una carpeta).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop this request; no answer is added</source>
        <translation>Detener esta petición; no se añade ninguna respuesta</translation>
    </message>
    <message>
        <source>Choose a server for this message. Tool arguments go to the server and its result goes to your assistant.</source>
        <translation>Elija un servidor para este mensaje. Los argumentos de la herramienta van al servidor y su resultado va a su asistente.</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Enviar (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>External server</source>
        <translation>Servidor externo</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>External MCP &amp;Servers…</source>
        <translation>&amp;Servidores MCP externos…</translation>
    </message>
    <message>
        <source>Insert at Cursor</source>
        <translation>Insertar en el cursor</translation>
    </message>
    <message>
        <source>Insert as Suggestion</source>
        <translation>Insertar como sugerencia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanelState</name>
    <message>
        <source>Off: answers draw only on this conversation and the model&apos;s general knowledge — nothing from your project files is read or sent.</source>
        <translation>Desactivado: las respuestas se basan solo en esta conversación y en el conocimiento general del modelo; no se lee ni se envía nada de los archivos de su proyecto.</translation>
    </message>
    <message>
        <source>Context: the whole manuscript — the passages of your draft and Research most relevant to each question are found by a local search (no extra tokens) and sent with it. The files used are listed under each reply.</source>
        <translation>Contexto: todo el manuscrito. Los pasajes de su borrador y de Investigación más relevantes para cada pregunta se encuentran con una búsqueda local (sin tokens adicionales) y se envían con ella. Los archivos usados se indican bajo cada respuesta.</translation>
    </message>
    <message>
        <source>Context: the document selected in the binder, sent with each question. Ctrl-click more documents, or select a folder, to ask about several.</source>
        <translation>Contexto: el documento seleccionado en el archivador, enviado con cada pregunta. Haga Ctrl-clic en más documentos, o seleccione una carpeta, para preguntar por varios.</translation>
    </message>
    <message>
        <source>Context: the %1 documents selected in the binder, sent with each question.</source>
        <translation>Contexto: los %1 documentos seleccionados en el archivador, enviados con cada pregunta.</translation>
    </message>
    <message>
        <source>Studying…</source>
        <translation>Estudiando…</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Actualizar índice</translation>
    </message>
    <message>
        <source>Study project</source>
        <translation>Estudiar proyecto</translation>
    </message>
    <message>
        <source>1 source</source>
        <translation>1 fuente</translation>
    </message>
    <message>
        <source>%1 sources</source>
        <translation>%1 fuentes</translation>
    </message>
    <message>
        <source> indexed locally · %1 PDFs · %2 Word files</source>
        <translation> indexado localmente · %1 PDF · %2 archivos de Word</translation>
    </message>
    <message>
        <source> · %1 Word file(s) couldn’t be read</source>
        <translation> · no se pudieron leer %1 archivos de Word</translation>
    </message>
    <message>
        <source>Reading and indexing locally…</source>
        <translation>Leyendo e indexando localmente…</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Cancelled — no answer was added.</source>
        <translation>Cancelado: no se añadió ninguna respuesta.</translation>
    </message>
    <message>
        <source>Project indexed locally. Ask a question to retrieve relevant passages.</source>
        <translation>Proyecto indexado localmente. Haga una pregunta para recuperar los pasajes relevantes.</translation>
    </message>
    <message>
        <source>No readable project text was found to index.</source>
        <translation>No se encontró texto legible del proyecto que indexar.</translation>
    </message>
    <message>
        <source>Select a document first — there&apos;s no cursor to insert at.</source>
        <translation>Seleccione primero un documento: no hay cursor donde insertar.</translation>
    </message>
    <message>
        <source>Inserted as a suggestion — review it in the inspector.</source>
        <translation>Insertado como sugerencia; revísela en el inspector.</translation>
    </message>
    <message>
        <source>Inserted at the cursor.</source>
        <translation>Insertado en el cursor.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>%1 completed. The assistant reply failed. %2</source>
        <translation>%1 completado. La respuesta del asistente falló. %2</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Se usó %1</translation>
    </message>
    <message>
        <source>Chat needs a two-way provider — choose Claude Code, a local model, or an API key in %1.</source>
        <translation>El chat necesita un proveedor bidireccional: elija Claude Code, un modelo local o una clave de API en %1.</translation>
    </message>
</context>
<context>
    <name>velto::CitationHover</name>
    <message>
        <source>Show in Bibliography</source>
        <translation>Mostrar en la bibliografía</translation>
    </message>
</context>
<context>
    <name>velto::CitationTextView</name>
    <message>
        <source>Can&apos;t undo: another writer changed these words since.</source>
        <translation>No se puede deshacer: otra persona ha cambiado estas palabras desde entonces.</translation>
    </message>
    <message>
        <source>Can&apos;t redo: another writer changed these words since.</source>
        <translation>No se puede rehacer: otra persona ha cambiado estas palabras desde entonces.</translation>
    </message>
</context>
<context>
    <name>velto::CiteKeyNamingDialog</name>
    <message>
        <source>Name by Citation Key</source>
        <translation>Nombrar por clave de cita</translation>
    </message>
    <message>
        <source>Renames %1 after a reference in your bibliography. The binder title stays; links and boards follow the new name.</source>
        <translation>Cambia el nombre de %1 según una referencia de su bibliografía. El título en el archivador se mantiene; los enlaces y los tableros siguen el nuevo nombre.</translation>
    </message>
    <message>
        <source>Search references</source>
        <translation>Buscar referencias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Mejor coincidencia</translation>
    </message>
    <message>
        <source>New name: </source>
        <translation>Nombre nuevo: </translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountPanel</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Custom server…</source>
        <translation>Servidor personalizado…</translation>
    </message>
    <message>
        <source>Use This Server</source>
        <translation>Usar este servidor</translation>
    </message>
    <message>
        <source>That isn&apos;t a server address — use https://host, optionally with a path such as /app.</source>
        <translation>Eso no es una dirección de servidor: use https://host, opcionalmente con una ruta como /app.</translation>
    </message>
    <message>
        <source>Use Velto Cloud</source>
        <translation>Usar Velto Cloud</translation>
    </message>
    <message>
        <source>Using a private Velto server — no account needed</source>
        <translation>Usando un servidor privado de Velto: no hace falta cuenta</translation>
    </message>
    <message>
        <source>This private server syncs Velto Writer projects without accounts or e-mail sign-in. Save to Velto Cloud and Move to Velto Cloud create a project on it; share its edit or view link with your collaborators, and keep the owner link safe.</source>
        <translation>Este servidor privado sincroniza proyectos de Velto Writer sin cuentas ni inicio de sesión por correo. «Guardar en Velto Cloud» y «Mover a Velto Cloud» crean un proyecto en él; comparta su enlace de edición o de visualización con sus colaboradores y guarde a buen recaudo el enlace de propietario.</translation>
    </message>
    <message>
        <source>Preview and compilation stay in Velto Writer; this server provides project sync and sharing only.</source>
        <translation>La vista previa y la compilación se quedan en Velto Writer; este servidor solo ofrece sincronización y uso compartido de proyectos.</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Volver a enviar</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>¿Eliminar esta cuenta?</translation>
    </message>
    <message>
        <source>Every project this account owns on Velto Cloud is deleted with it; projects on this computer are untouched. We emailed you a code to confirm that it&apos;s you.</source>
        <translation>Todos los proyectos de esta cuenta en Velto Cloud se eliminan con ella; los proyectos de este equipo no se tocan. Le hemos enviado un código para confirmar que es usted.</translation>
    </message>
    <message>
        <source>Type your email to confirm</source>
        <translation>Escriba su correo para confirmar</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Manage on the Web</source>
        <translation>Gestionar en la web</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>Eliminar cuenta…</translation>
    </message>
    <message>
        <source>Private Velto server</source>
        <translation>Servidor privado de Velto</translation>
    </message>
    <message>
        <source>Velto Cloud account</source>
        <translation>Cuenta de Velto Cloud</translation>
    </message>
    <message>
        <source>Enter the address of a self-hosted Velto server, such as https://velto.example.org or https://velto.example.org/app.</source>
        <translation>Escriba la dirección de un servidor de Velto propio, como https://velto.example.org o https://velto.example.org/app.</translation>
    </message>
    <message>
        <source>Use the official Velto Cloud service. Switching servers signs you out here first; projects already linked to other servers stay there.</source>
        <translation>Usar el servicio oficial Velto Cloud. Al cambiar de servidor se cierra primero la sesión aquí; los proyectos ya vinculados a otros servidores se quedan allí.</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountStore</name>
    <message>
        <source>The project&apos;s owner key isn&apos;t known yet; refresh the list first.</source>
        <translation>Aún no se conoce la clave de propietario del proyecto; actualice primero la lista.</translation>
    </message>
    <message>
        <source>Enter your email first.</source>
        <translation>Escriba primero su correo electrónico.</translation>
    </message>
    <message>
        <source>Another account request is still running.</source>
        <translation>Todavía hay otra solicitud de la cuenta en curso.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1: %2</source>
        <translation>No se pudo contactar con %1: %2</translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountWindow</name>
    <message>
        <source>Velto Cloud Account</source>
        <translation>Cuenta de Velto Cloud</translation>
    </message>
</context>
<context>
    <name>velto::CloudCompileDialog</name>
    <message>
        <source>Compile on Velto Cloud</source>
        <translation>Compilar en Velto Cloud</translation>
    </message>
    <message>
        <source>Save the Compiled File</source>
        <translation>Guardar el archivo compilado</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>PDF &amp;engine:</source>
        <translation>&amp;Motor PDF:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Authors:</source>
        <translation>&amp;Autores:</translation>
    </message>
    <message>
        <source>Table of &amp;contents</source>
        <translation>Índice de &amp;contenidos</translation>
    </message>
    <message>
        <source>&amp;Number the sections</source>
        <translation>&amp;Numerar las secciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Co&amp;mpile</source>
        <translation>Co&amp;mpilar</translation>
    </message>
    <message>
        <source>The manuscript of this shared project is compiled by Velto Cloud.</source>
        <translation>Velto Cloud compila el manuscrito de este proyecto compartido.</translation>
    </message>
    <message>
        <source>The project is sent to Velto Cloud as one package, compiled there with the manuscript, and discarded afterwards.</source>
        <translation>El proyecto se envía a Velto Cloud en un solo paquete, se compila allí con el manuscrito y después se descarta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not compiled: %1</source>
        <translation>No compilado: %1</translation>
    </message>
    <message>
        <source>Compiled; not saved.</source>
        <translation>Compilado; no guardado.</translation>
    </message>
    <message>
        <source>Compiled, but “%1” could not be written.</source>
        <translation>Compilado, pero no se pudo escribir «%1».</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>Se guardó «%1».</translation>
    </message>
    <message>
        <source>Typeset with %1.</source>
        <translation>Compuesto con %1.</translation>
    </message>
</context>
<context>
    <name>velto::CloudCreate</name>
    <message>
        <source>Not Signed In</source>
        <translation>Sesión no iniciada</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Could not create project: The temporary folder could not be made.</source>
        <translation>No se pudo crear el proyecto: no se pudo crear la carpeta temporal.</translation>
    </message>
    <message>
        <source>Could not create project: %1</source>
        <translation>No se pudo crear el proyecto: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the project on Velto Cloud: </source>
        <translation>No se pudo crear el proyecto en Velto Cloud: </translation>
    </message>
    <message>
        <source>My Manuscript</source>
        <translation>Mi manuscrito</translation>
    </message>
</context>
<context>
    <name>velto::CloudMove</name>
    <message>
        <source>Not Signed In</source>
        <translation>Sesión no iniciada</translation>
    </message>
    <message>
        <source>Move to Velto Cloud</source>
        <translation>Mover a Velto Cloud</translation>
    </message>
    <message>
        <source>Couldn&apos;t move the project to Velto Cloud: </source>
        <translation>No se pudo mover el proyecto a Velto Cloud: </translation>
    </message>
</context>
<context>
    <name>velto::CloudProjectsList</name>
    <message>
        <source>Remove “%1” from this computer?</source>
        <translation>¿Quitar «%1» de este equipo?</translation>
    </message>
    <message>
        <source>The project stays in your Velto Cloud account and on your other devices; only the copy on this computer is removed. Any edit that hasn&apos;t synced yet is lost. You can download it again from this list at any time.</source>
        <translation>El proyecto sigue en su cuenta de Velto Cloud y en sus otros dispositivos; solo se quita la copia de este equipo. Cualquier edición aún no sincronizada se pierde. Puede volver a descargarlo de esta lista cuando quiera.</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Quitar de este equipo</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the project from this computer: %1</source>
        <translation>No se pudo quitar el proyecto de este equipo: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the project from your Cloud list: </source>
        <translation>No se pudo quitar el proyecto de su lista de la nube: </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the project: </source>
        <translation>No se pudo restaurar el proyecto: </translation>
    </message>
    <message>
        <source>Close “%1” before deleting it from Velto Cloud.</source>
        <translation>Cierre «%1» antes de eliminarlo de Velto Cloud.</translation>
    </message>
    <message>
        <source>Delete “%1” from Velto Cloud?</source>
        <translation>¿Eliminar «%1» de Velto Cloud?</translation>
    </message>
    <message>
        <source>This deletes the project on the server — its documents, history and every share link — and removes the copy on this computer. Other devices lose it on their next sync. This can&apos;t be undone.</source>
        <translation>Esto elimina el proyecto del servidor —sus documentos, su historial y todos sus enlaces para compartir— y quita la copia de este equipo. Los demás dispositivos lo pierden en su próxima sincronización. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud</source>
        <translation>Eliminar de Velto Cloud</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the project from Velto Cloud: %1</source>
        <translation>No se pudo eliminar el proyecto de Velto Cloud: %1</translation>
    </message>
</context>
<context>
    <name>velto::CloudProjectsSection</name>
    <message>
        <source>Your Velto Cloud account: its server, signing in and out, and deleting the account</source>
        <translation>Su cuenta de Velto Cloud: su servidor, iniciar y cerrar sesión y eliminar la cuenta</translation>
    </message>
    <message>
        <source>Refresh the list of your Velto Cloud projects</source>
        <translation>Actualizar la lista de sus proyectos de Velto Cloud</translation>
    </message>
    <message>
        <source>Account…</source>
        <translation>Cuenta…</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign out of Velto Cloud on this computer. Cloud projects already on this computer stay; they sync at edit level until you sign in again.</source>
        <translation>Cerrar la sesión de Velto Cloud en este equipo. Los proyectos de la nube que ya están en este equipo se quedan; se sincronizan a nivel de edición hasta que vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Offline — showing what this computer last knew.</source>
        <translation>Sin conexión: se muestra lo último que supo este equipo.</translation>
    </message>
    <message>
        <source>No projects in this account yet — choose New Project… and Save to Velto Cloud, or open a share link.</source>
        <translation>Aún no hay proyectos en esta cuenta: elija «Nuevo proyecto…» y «Guardar en Velto Cloud», o abra un enlace para compartir.</translation>
    </message>
    <message>
        <source>Open a Cloud Project</source>
        <translation>Abrir un proyecto de la nube</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Everything that can be done with the selected project</source>
        <translation>Todo lo que se puede hacer con el proyecto seleccionado</translation>
    </message>
    <message>
        <source>Shown from the last time this computer was online.</source>
        <translation>Mostrado según la última vez que este equipo tuvo conexión.</translation>
    </message>
    <message>
        <source>Sign in to see the projects in your Velto Cloud account, and to save new ones there.</source>
        <translation>Inicie sesión para ver los proyectos de su cuenta de Velto Cloud y guardar allí otros nuevos.</translation>
    </message>
    <message>
        <source>A self-hosted server. Change it in the account window (Account…).</source>
        <translation>Un servidor propio. Cámbielo en la ventana de la cuenta (Cuenta…).</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Volver a enviar</translation>
    </message>
    <message>
        <source>Removed (%1)</source>
        <translation>Quitados (%1)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore to My Cloud List</source>
        <translation>Restaurar en mi lista de la nube</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud…</source>
        <translation>Eliminar de Velto Cloud…</translation>
    </message>
    <message>
        <source>Close the project first</source>
        <translation>Cierre primero el proyecto</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
</context>
<context>
    <name>velto::CloudPublishProgressView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velto::CloudTrashSheet</name>
    <message>
        <source>Files Deleted on Velto Cloud</source>
        <translation>Archivos eliminados en Velto Cloud</translation>
    </message>
    <message>
        <source>Put Back returns a file to the project and the binder, and so to Velto Cloud.</source>
        <translation>«Devolver» lleva un archivo de nuevo al proyecto y al archivador, y por tanto a Velto Cloud.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>This project is not shared through Velto Cloud.</source>
        <translation>Este proyecto no se comparte mediante Velto Cloud.</translation>
    </message>
    <message>
        <source>Kept on this computer in “%1” when they went from the server.</source>
        <translation>Guardados en este equipo en «%1» cuando desaparecieron del servidor.</translation>
    </message>
    <message>
        <source>Nothing is kept here: no file deleted on Velto Cloud had to be set aside.</source>
        <translation>Aquí no se guarda nada: ningún archivo eliminado en Velto Cloud tuvo que apartarse.</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>era %1</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Return it to the project and the binder</source>
        <translation>Devolverlo al proyecto y al archivador</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show it in the file manager</source>
        <translation>Mostrarlo en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>velto::CollectionsPane</name>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>Quitar colección</translation>
    </message>
</context>
<context>
    <name>velto::ColourWell</name>
    <message>
        <source>Custom colour</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Custom Colour</source>
        <translation>Color personalizado</translation>
    </message>
</context>
<context>
    <name>velto::CommandPaletteDialog</name>
    <message>
        <source>Type a command…</source>
        <translation>Escriba una orden…</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Paleta de órdenes</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Usadas recientemente</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Todas las órdenes</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Ninguna orden coincide.</translation>
    </message>
</context>
<context>
    <name>velto::CommentCard</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>passage gone</source>
        <translation>pasaje desaparecido</translation>
    </message>
    <message>
        <source>Posted on Velto Cloud — resolving, reopening or deleting it changes it there for everyone.</source>
        <translation>Publicado en Velto Cloud: resolverlo, reabrirlo o eliminarlo lo cambia allí para todos.</translation>
    </message>
    <message>
        <source>legacy</source>
        <translation>antiguo</translation>
    </message>
    <message>
        <source>From the old comments sidecar — listed read-only. New comments live in the document text and sync with it.</source>
        <translation>Del antiguo archivo auxiliar de comentarios: se muestra solo para leer. Los comentarios nuevos viven en el texto del documento y se sincronizan con él.</translation>
    </message>
    <message>
        <source>Reply…</source>
        <translation>Responder…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>velto::CommentsSection</name>
    <message>
        <source>Select text in the editor and choose %1 (Alt+M).</source>
        <translation>Seleccione texto en el editor y elija %1 (Alt+M).</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Comments (%1)</source>
        <translation>Comentarios (%1)</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>¿Eliminar este comentario?</translation>
    </message>
    <message>
        <source>“%1” is removed for good: no editor shows it, so %2 cannot bring it back.</source>
        <translation>«%1» se elimina para siempre: ningún editor lo muestra, así que %2 no puede recuperarlo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
    <name>velto::CompileLogWindow</name>
    <message>
        <source>Compile &amp; Preview Log</source>
        <translation>Registro de compilación y vista previa</translation>
    </message>
    <message>
        <source>Save input markdown</source>
        <translation>Guardar el Markdown de entrada</translation>
    </message>
    <message>
        <source>Write the exact markdown piped to pandoc&apos;s stdin into the project folder on every preview and compile run (.velto-pandoc-input-html-preview.md, -pdf.md, -run.md) — read it to see precisely what the filters and engine were given</source>
        <translation>Escribir en la carpeta del proyecto, en cada vista previa y compilación, el Markdown exacto que se pasa a la entrada estándar de pandoc (.velto-pandoc-input-html-preview.md, -pdf.md, -run.md): léalo para ver exactamente lo que recibieron los filtros y el motor</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Entries show the renderer Velto launched. Quarto entries show &lt;code&gt;quarto render&lt;/code&gt;; Quarto handles its internal Pandoc calls.</source>
        <translation>Las entradas muestran el renderizador que lanzó Velto. Las de Quarto muestran &lt;code&gt;quarto render&lt;/code&gt;; Quarto se encarga de sus llamadas internas a Pandoc.</translation>
    </message>
    <message>
        <source>No runs yet. Preview or compile, and each run appears here.</source>
        <translation>Aún no hay ejecuciones. Genere una vista previa o compile, y cada ejecución aparecerá aquí.</translation>
    </message>
    <message>
        <source>Executable: %1</source>
        <translation>Ejecutable: %1</translation>
    </message>
    <message>
        <source>stdin saved → %1</source>
        <translation>stdin guardado → %1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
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
    <name>velto::CompileProgressWindow</name>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Show in Editor</source>
        <translation>Mostrar en el editor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Compiling %1</source>
        <translation>Compilando %1</translation>
    </message>
    <message>
        <source>Compiling…</source>
        <translation>Compilando…</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Done: %1 was written to %2.</source>
        <translation>Listo: %1 se escribió en %2.</translation>
    </message>
    <message>
        <source>The compile failed.</source>
        <translation>La compilación falló.</translation>
    </message>
    <message>
        <source>The compile was stopped.</source>
        <translation>La compilación se detuvo.</translation>
    </message>
    <message>
        <source>Nothing was compiled.</source>
        <translation>No se compiló nada.</translation>
    </message>
</context>
<context>
    <name>velto::CompileRunner</name>
    <message>
        <source>“%1” to %2</source>
        <translation>«%1» a %2</translation>
    </message>
    <message>
        <source>with pandoc (%1 is not installed)</source>
        <translation>con pandoc (%1 no está instalado)</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Use This Project’s Own Tools?</source>
        <translation>¿Usar las herramientas propias de este proyecto?</translation>
    </message>
    <message>
        <source>This project asks the compile to run or read these. They came with the project file, so nothing of them runs until you say so.</source>
        <translation>Este proyecto pide a la compilación que ejecute o lea estos elementos. Llegaron con el archivo del proyecto, así que nada de ellos se ejecuta hasta que usted lo diga.</translation>
    </message>
    <message>
        <source>Left out even when trusted (they reach files or code):</source>
        <translation>Omitidos incluso si confía (acceden a archivos o código):</translation>
    </message>
    <message>
        <source>Trust and Compile</source>
        <translation>Confiar y compilar</translation>
    </message>
    <message>
        <source>Compile Without Them</source>
        <translation>Compilar sin ellos</translation>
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
    <message>
        <source>The compile defaults apply to every compile card; a card can name its own instead (%1), and add extra arguments of its own.</source>
        <translation>Los valores predeterminados de compilación se aplican a todas las tarjetas; una tarjeta puede nombrar los suyos (%1) y añadir argumentos propios.</translation>
    </message>
</context>
<context>
    <name>velto::CompileSheet</name>
    <message>
        <source>Could not fetch the “%1” style. Check the internet connection, or download the .csl from the Zotero style repository and pick it with “Choose CSL File…”.</source>
        <translation>No se pudo obtener el estilo «%1». Compruebe la conexión a internet, o descargue el .csl del repositorio de estilos de Zotero y elíjalo con «Elegir archivo CSL…».</translation>
    </message>
    <message>
        <source>Stopping compile…</source>
        <translation>Deteniendo la compilación…</translation>
    </message>
</context>
<context>
    <name>velto::CompileTask</name>
    <message>
        <source>There&apos;s no earlier %1 export of this project to write again — compile once with Compile to choose where it goes.</source>
        <translation>No hay ninguna exportación %1 anterior de este proyecto que volver a escribir: compile una vez con Compilar para elegir dónde va.</translation>
    </message>
    <message numerus="yes">
        <source> and %Ln more</source>
        <translation>
            <numerusform> y %Ln más</numerusform>
            <numerusform> y %Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not compiled: %Ln file(s) are still in the cloud and not on this computer — %1. Check your connection, wait for the download, then compile again.</source>
        <translation>
            <numerusform>No compilado: %Ln archivo sigue en la nube y no en este equipo — %1. Compruebe su conexión, espere a la descarga y vuelva a compilar.</numerusform>
            <numerusform>No compilado: %Ln archivos siguen en la nube y no en este equipo — %1. Compruebe su conexión, espere a la descarga y vuelva a compilar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compile cancelled. Your project and any completed output were left untouched.</source>
        <translation>Compilación cancelada. Su proyecto y cualquier resultado terminado quedaron intactos.</translation>
    </message>
    <message>
        <source>Stopping compile…</source>
        <translation>Deteniendo la compilación…</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %Ln project file(s) from the cloud…</source>
        <translation>
            <numerusform>Descargando %Ln archivo del proyecto desde la nube…</numerusform>
            <numerusform>Descargando %Ln archivos del proyecto desde la nube…</numerusform>
        </translation>
    </message>
    <message>
        <source>Create Bundle Here</source>
        <translation>Crear paquete aquí</translation>
    </message>
    <message>
        <source>Choose where to put the submission folder.</source>
        <translation>Elija dónde colocar la carpeta de envío.</translation>
    </message>
    <message>
        <source>Choose a folder for the master document and its section files.</source>
        <translation>Elija una carpeta para el documento principal y sus archivos de sección.</translation>
    </message>
    <message>
        <source>Choose a folder for “%1” and its figures.</source>
        <translation>Elija una carpeta para «%1» y sus figuras.</translation>
    </message>
    <message>
        <source>Export Here</source>
        <translation>Exportar aquí</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder.</source>
        <translation>Velto Writer no pudo crear su carpeta temporal privada.</translation>
    </message>
    <message>
        <source>Word comments couldn&apos;t be added (%1), so the document was rebuilt without them. It opens normally.</source>
        <translation>No se pudieron añadir los comentarios de Word (%1), así que el documento se regeneró sin ellos. Se abre con normalidad.</translation>
    </message>
    <message>
        <source>The submission folder “%1” could not be made.</source>
        <translation>No se pudo crear la carpeta de envío «%1».</translation>
    </message>
    <message>
        <source>“%1” could not be written.</source>
        <translation>No se pudo escribir «%1».</translation>
    </message>
    <message>
        <source>Submission bundle cancelled. Any files already written remain in the bundle folder.</source>
        <translation>Paquete de envío cancelado. Los archivos ya escritos siguen en la carpeta del paquete.</translation>
    </message>
    <message>
        <source>Nothing to split — the draft has no sections.</source>
        <translation>Nada que dividir: el borrador no tiene secciones.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made in “%2”.</source>
        <translation>No se pudo crear la carpeta «%1» en «%2».</translation>
    </message>
    <message>
        <source>pandoc&apos;s LaTeX could not be divided into its sections; “%1” holds the whole manuscript.</source>
        <translation>El LaTeX de pandoc no se pudo dividir en secciones; «%1» contiene todo el manuscrito.</translation>
    </message>
    <message>
        <source>Compile cancelled. Any files already written remain in the chosen folder.</source>
        <translation>Compilación cancelada. Los archivos ya escritos siguen en la carpeta elegida.</translation>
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
    <message>
        <source>Edit the Custom word list in %1.</source>
        <translation>Edite la lista de palabras personalizada en %1.</translation>
    </message>
</context>
<context>
    <name>velto::CompositionView</name>
    <message>
        <source>Show the inspector</source>
        <translation>Mostrar el inspector</translation>
    </message>
    <message>
        <source>Focus, typewriter, markup, and full screen</source>
        <translation>Enfoque, máquina de escribir, marcas y pantalla completa</translation>
    </message>
    <message>
        <source>esc to exit</source>
        <translation>Esc para salir</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>Fijar objetivo</translation>
    </message>
    <message>
        <source>Set a writing target</source>
        <translation>Fijar un objetivo de escritura</translation>
    </message>
    <message>
        <source>Choose a picture for the writing room’s background.</source>
        <translation>Elija una imagen para el fondo de la sala de escritura.</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorLabelField</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorToolbar</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Delete this connector</source>
        <translation>Eliminar este conector</translation>
    </message>
    <message>
        <source>Make it a plain line</source>
        <translation>Convertir en línea simple</translation>
    </message>
    <message>
        <source>Add an arrowhead</source>
        <translation>Añadir punta de flecha</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardView</name>
    <message>
        <source>Add Photo or Attachment</source>
        <translation>Añadir foto o adjunto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>velto::DOILookupSheet</name>
    <message>
        <source>Add Reference from DOI</source>
        <translation>Añadir referencia desde DOI</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Also add to Zotero</source>
        <translation>Añadir también a Zotero</translation>
    </message>
    <message>
        <source>Files the entry in the running Zotero too (its Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; must be on)</source>
        <translation>Registra la entrada también en el Zotero abierto (su opción Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; debe estar activada)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation>Añadir a la bibliografía</translation>
    </message>
</context>
<context>
    <name>velto::DefaultsEditorDialog</name>
    <message>
        <source>Pandoc Defaults</source>
        <translation>Defaults de Pandoc</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Editando %1</translation>
    </message>
    <message>
        <source>Filters, in the order pandoc runs them</source>
        <translation>Filtros, en el orden en que los ejecuta pandoc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Raw defaults YAML (advanced)</source>
        <translation>YAML de Defaults sin procesar (avanzado)</translation>
    </message>
    <message>
        <source>Saved as-is — pandoc validates it on the next compile.</source>
        <translation>Guardado tal cual: pandoc lo valida en la próxima compilación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>A compile leaves this file out until it changes: %1</source>
        <translation>La compilación omite este archivo hasta que cambie: %1</translation>
    </message>
</context>
<context>
    <name>velto::DiffLineList</name>
    <message>
        <source>Roll back this change to the snapshot&apos;s text, leaving the rest of the document as it is</source>
        <translation>Revertir este cambio al texto de la instantánea, dejando el resto del documento como está</translation>
    </message>
</context>
<context>
    <name>velto::DocumentDetailsPopover</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <source>Section Type</source>
        <translation>Tipo de sección</translation>
    </message>
    <message>
        <source>Target (words)</source>
        <translation>Objetivo (palabras)</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Sinopsis</translation>
    </message>
    <message>
        <source>No document selected.</source>
        <translation>No hay ningún documento seleccionado.</translation>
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
        <translation>Se cerró antes de poder guardar su texto.</translation>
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
    <name>velto::DownloadOverlay</name>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation>Descargando de la unidad en la nube…</translation>
    </message>
    <message>
        <source>This document changed on another device. It opens as soon as the new version arrives.</source>
        <translation>Este documento cambió en otro dispositivo. Se abrirá en cuanto llegue la nueva versión.</translation>
    </message>
</context>
<context>
    <name>velto::EditorAssist</name>
    <message>
        <source>Add Comment</source>
        <translation>Añadir comentario</translation>
    </message>
    <message>
        <source>Suggest Edit</source>
        <translation>Sugerir edición</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Rewrite this document?</source>
        <translation>¿Reescribir este documento?</translation>
    </message>
    <message>
        <source>Nothing is selected, so THIS document is sent to the assistant — only the one you&apos;re editing, never the whole manuscript. Its rewrite is shown for you to review — as review suggestions or a single replacement — before anything changes.</source>
        <translation>No hay nada seleccionado, así que se envía ESTE documento al asistente: solo el que está editando, nunca todo el manuscrito. La reescritura se le muestra para revisarla —como sugerencias o como un único reemplazo— antes de que cambie nada.</translation>
    </message>
    <message>
        <source>Rewrite This Document</source>
        <translation>Reescribir este documento</translation>
    </message>
    <message>
        <source>The document changed while the table editor was open</source>
        <translation>El documento cambió mientras el editor de tablas estaba abierto</translation>
    </message>
    <message>
        <source>The table was not replaced, so nothing written meanwhile is overwritten. Cancel, then open the table editor again.</source>
        <translation>La tabla no se reemplazó, para no sobrescribir nada de lo escrito entretanto. Cancele y vuelva a abrir el editor de tablas.</translation>
    </message>
    <message>
        <source>No table to paste</source>
        <translation>No hay tabla que pegar</translation>
    </message>
    <message>
        <source>The clipboard doesn&apos;t contain a table. Copy a range of cells from a spreadsheet (or tab/comma-separated text), then try again.</source>
        <translation>El portapapeles no contiene una tabla. Copie un rango de celdas de una hoja de cálculo (o texto separado por tabuladores o comas) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>velto::EditorGutter</name>
    <message>
        <source>Body Text</source>
        <translation>Texto normal</translation>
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
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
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
        <translation>El conversor no devolvió texto.</translation>
    </message>
    <message>
        <source>The converter said: %1</source>
        <translation>El conversor dijo: %1</translation>
    </message>
    <message>
        <source>Nothing was pasted: the rich text could not be converted</source>
        <translation>No se pegó nada: no se pudo convertir el texto enriquecido</translation>
    </message>
</context>
<context>
    <name>velto::EditorSettingsTab</name>
    <message>
        <source>Span Styles</source>
        <translation>Estilos de fragmento</translation>
    </message>
    <message>
        <source>Choose the app-wide styles or customize them for this project. Project styles travel with velto.json and override this computer’s defaults only while this project is open.</source>
        <translation>Elija los estilos de toda la aplicación o personalícelos para este proyecto. Los estilos del proyecto viajan con velto.json y sustituyen los valores de este equipo solo mientras el proyecto está abierto.</translation>
    </message>
    <message>
        <source>Styles:</source>
        <translation>Estilos:</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Predeterminado de la aplicación</translation>
    </message>
    <message>
        <source>This Project</source>
        <translation>Este proyecto</translation>
    </message>
    <message>
        <source>Edit the app-wide span styles in %1.</source>
        <translation>Edite los estilos de fragmento de toda la aplicación en %1.</translation>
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
        <translation>Insertar ecuación</translation>
    </message>
    <message>
        <source>Edit Equation</source>
        <translation>Editar ecuación</translation>
    </message>
    <message>
        <source>Inline</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Inline maths sits in the sentence ($…$); display maths gets its own centred line ($$…$$)</source>
        <translation>Las fórmulas en línea van dentro de la frase ($…$); las destacadas tienen su propia línea centrada ($$…$$)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Append a common construct</source>
        <translation>Añadir una construcción habitual</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>This doesn&apos;t parse yet</source>
        <translation>Esto aún no se puede analizar</translation>
    </message>
    <message>
        <source>Type LaTeX above — \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</source>
        <translation>Escriba LaTeX arriba: \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</translation>
    </message>
</context>
<context>
    <name>velto::ExportCardButton</name>
    <message>
        <source>Needs a PDF engine — %1 installs one</source>
        <translation>Necesita un motor PDF: %1 instala uno</translation>
    </message>
</context>
<context>
    <name>velto::ExportCardEditorDialog</name>
    <message>
        <source>New Export Card</source>
        <translation>Nueva tarjeta de exportación</translation>
    </message>
    <message>
        <source>Edit Export Card</source>
        <translation>Editar tarjeta de exportación</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>One line under the name</source>
        <translation>Una línea bajo el nombre</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>What this card applies</source>
        <translation>Qué aplica esta tarjeta</translation>
    </message>
    <message>
        <source>Update with Current Settings</source>
        <translation>Actualizar con los ajustes actuales</translation>
    </message>
    <message>
        <source>To change what a card does: pick it, adjust Options below the preview, then edit the card and update it.</source>
        <translation>Para cambiar lo que hace una tarjeta: elíjala, ajuste las opciones bajo la vista previa y luego edite la tarjeta y actualícela.</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Añadir tarjeta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Using the sheet&apos;s current settings</source>
        <translation>Con los ajustes actuales de la hoja</translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersDialog</name>
    <message>
        <source>External MCP Servers</source>
        <translation>Servidores MCP externos</translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersView</name>
    <message>
        <source>Add remote MCP servers over Streamable HTTP. Velto connects directly; no Helper is needed. Use HTTPS, or HTTP only for localhost. Bearer tokens are stored in the keyring. In Assistant Chat, choose an enabled server from Tools before sending your message.</source>
        <translation>Añada servidores MCP remotos mediante Streamable HTTP. Velto se conecta directamente; no hace falta un auxiliar. Use HTTPS, o HTTP solo para localhost. Los tokens bearer se guardan en el llavero. En el chat del asistente, elija un servidor activado en Herramientas antes de enviar su mensaje.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Token bearer (opcional)</translation>
    </message>
    <message>
        <source>&amp;Add Server</source>
        <translation>&amp;Añadir servidor</translation>
    </message>
    <message>
        <source>Chat sends the selected tool’s arguments to its server and gives the result to your assistant.</source>
        <translation>El chat envía los argumentos de la herramienta elegida a su servidor y pasa el resultado a su asistente.</translation>
    </message>
    <message>
        <source>No external MCP servers added.</source>
        <translation>No se ha añadido ningún servidor MCP externo.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connect &amp;&amp; list tools</source>
        <translation>Conectar y listar herramientas</translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation>Quitar servidor</translation>
    </message>
    <message>
        <source>Available tools (%1)</source>
        <translation>Herramientas disponibles (%1)</translation>
    </message>
</context>
<context>
    <name>velto::ExternalServersState</name>
    <message>
        <source>Connected; found %1 tool(s).</source>
        <translation>Conectado; se encontraron %1 herramientas.</translation>
    </message>
    <message>
        <source>Connected; the server has no tools.</source>
        <translation>Conectado; el servidor no tiene herramientas.</translation>
    </message>
</context>
<context>
    <name>velto::FigureBrowserSheet</name>
    <message>
        <source>Figures &amp; Tables</source>
        <translation>Figuras y tablas</translation>
    </message>
    <message>
        <source>No labeled figures or tables</source>
        <translation>No hay figuras ni tablas etiquetadas</translation>
    </message>
    <message>
        <source>Label a figure &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; or a table &lt;code&gt;{#tbl:name}&lt;/code&gt; and it appears here, in manuscript order, with its reference count.</source>
        <translation>Etiquete una figura con &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; o una tabla con &lt;code&gt;{#tbl:name}&lt;/code&gt; y aparecerá aquí, en el orden del manuscrito, con su número de referencias.</translation>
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
        <source>Tables (%1)</source>
        <translation>Tablas (%1)</translation>
    </message>
    <message>
        <source>Figures (%1)</source>
        <translation>Figuras (%1)</translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation>Mostrar «%1» en el editor</translation>
    </message>
</context>
<context>
    <name>velto::FilePreview</name>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajustar al alto</translation>
    </message>
    <message>
        <source>Fit the page to the preview width</source>
        <translation>Ajustar la página al ancho de la vista previa</translation>
    </message>
    <message>
        <source>Fit one page to the preview height</source>
        <translation>Ajustar una página al alto de la vista previa</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Scroll to the top of the document</source>
        <translation>Ir al principio del documento</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>Preparando la vista previa…</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>No preview for this kind of file.</source>
        <translation>No hay vista previa para este tipo de archivo.</translation>
    </message>
</context>
<context>
    <name>velto::FilterListEditor</name>
    <message>
        <source>Filter order</source>
        <translation>Orden de los filtros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No filters — @citations and cross-references stay raw.</source>
        <translation>Sin filtros: las @citas y las referencias cruzadas quedan sin procesar.</translation>
    </message>
    <message>
        <source>Filters, in run order</source>
        <translation>Filtros, en orden de ejecución</translation>
    </message>
    <message>
        <source>Runs top to bottom — citeproc counts as a filter. For linguistic examples, place pandoc-ling above citeproc so example refs resolve before citations claim them.</source>
        <translation>Se ejecuta de arriba abajo; citeproc cuenta como filtro. Para ejemplos lingüísticos, coloque pandoc-ling encima de citeproc para que las referencias a ejemplos se resuelvan antes que las citas.</translation>
    </message>
    <message>
        <source>citeproc (citations)</source>
        <translation>citeproc (citas)</translation>
    </message>
    <message>
        <source>Built-in Lua Filter</source>
        <translation>Filtro Lua integrado</translation>
    </message>
    <message>
        <source>No built-in filters</source>
        <translation>No hay filtros integrados</translation>
    </message>
    <message>
        <source>From Templates ▸ Lua Filters</source>
        <translation>Desde Plantillas ▸ Filtros Lua</translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation>No hay documentos .lua en Plantillas ▸ Filtros Lua</translation>
    </message>
    <message>
        <source>Lua Filter File…</source>
        <translation>Archivo de filtro Lua…</translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation>Elige uno o varios archivos de filtro Lua de pandoc (.lua).</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA)</source>
        <translation>Filtros Lua (*.lua *.LUA)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>velto::FilterOrderDialog</name>
    <message>
        <source>Filter order</source>
        <translation>Orden de los filtros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Writes this project&apos;s compile Defaults file — shared with %1.</source>
        <translation>Escribe el archivo Defaults de compilación del proyecto, compartido con %1.</translation>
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
        <translation>Reemplazar en el proyecto</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Reemplazar:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop after the document being changed; what was replaced can be undone</source>
        <translation>Detenerse tras el documento que se está cambiando; lo reemplazado se puede deshacer</translation>
    </message>
    <message>
        <source>Replace Selected</source>
        <translation>Reemplazar seleccionadas</translation>
    </message>
    <message>
        <source> Stopped before the last documents.</source>
        <translation> Detenido antes de los últimos documentos.</translation>
    </message>
    <message>
        <source>No matches in this project.</source>
        <translation>No hay coincidencias en este proyecto.</translation>
    </message>
    <message>
        <source>Find text across every document in the project.</source>
        <translation>Buscar texto en todos los documentos del proyecto.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>velto::FloatingReferences</name>
    <message>
        <source>References</source>
        <translation>Referencias</translation>
    </message>
</context>
<context>
    <name>velto::FontFamilyChooser</name>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Filter families</source>
        <translation>Filtrar familias</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>El veloz murciélago hindú comía feliz cardillo y kiwi</translation>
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
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Negrita (Ctrl+B)</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Cursiva (Ctrl+I)</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>Subrayado (Ctrl+U)</translation>
    </message>
    <message>
        <source>Strikethrough (Ctrl+Alt+U)</source>
        <translation>Tachado (Ctrl+Alt+U)</translation>
    </message>
    <message>
        <source>Highlight (Alt+Shift+U)</source>
        <translation>Resaltar (Alt+Mayús+U)</translation>
    </message>
    <message>
        <source>Subscript (Alt+-)</source>
        <translation>Subíndice (Alt+-)</translation>
    </message>
    <message>
        <source>Superscript (Alt+=)</source>
        <translation>Superíndice (Alt+=)</translation>
    </message>
    <message>
        <source>Bulleted list (Ctrl+Shift+7)</source>
        <translation>Lista con viñetas (Ctrl+Mayús+7)</translation>
    </message>
    <message>
        <source>Numbered list (Ctrl+Shift+9)</source>
        <translation>Lista numerada (Ctrl+Mayús+9)</translation>
    </message>
    <message>
        <source>Task list (Ctrl+Shift+8)</source>
        <translation>Lista de tareas (Ctrl+Mayús+8)</translation>
    </message>
    <message>
        <source>Blockquote (Ctrl+Shift+.)</source>
        <translation>Cita en bloque (Ctrl+Mayús+.)</translation>
    </message>
    <message>
        <source>Add link (Ctrl+K)</source>
        <translation>Añadir enlace (Ctrl+K)</translation>
    </message>
    <message>
        <source>Add footnote (Alt+Shift+K)</source>
        <translation>Añadir nota al pie (Alt+Mayús+K)</translation>
    </message>
    <message>
        <source>Code (Ctrl+J)</source>
        <translation>Código (Ctrl+J)</translation>
    </message>
    <message>
        <source>Paragraph style — Body or a heading level (Alt+0–6)</source>
        <translation>Estilo de párrafo: cuerpo o un nivel de encabezado (Alt+0–6)</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCanvas</name>
    <message>
        <source>An empty board</source>
        <translation>Un tablero vacío</translation>
    </message>
    <message>
        <source>Add documents with the ⊞ button, double-click for a sticky note, or drag files straight in.</source>
        <translation>Añada documentos con el botón ⊞, haga doble clic para una nota adhesiva o arrastre archivos directamente.</translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation>Añadir todos los documentos</translation>
    </message>
    <message>
        <source>The whole board — click or drag to scroll there</source>
        <translation>Todo el tablero: haga clic o arrastre para desplazarse allí</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The board couldn&apos;t be rendered for export.</source>
        <translation>No se pudo representar el tablero para exportarlo.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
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
    <message>
        <source>Reading the board’s pictures…</source>
        <translation>Leyendo las imágenes del tablero…</translation>
    </message>
</context>
<context>
    <name>velto::FreeformPalette</name>
    <message>
        <source>New card — a document that also appears in the binder and the normal corkboard</source>
        <translation>Tarjeta nueva: un documento que también aparece en el archivador y en el tablero de corcho normal</translation>
    </message>
    <message>
        <source>Sticky note — board-only, and convertible to a card later (right-click ▸ Convert to Card)</source>
        <translation>Nota adhesiva: solo en el tablero, convertible después en tarjeta (clic derecho ▸ Convertir en tarjeta)</translation>
    </message>
    <message>
        <source>Text box — plain text on the canvas (not convertible to a card)</source>
        <translation>Cuadro de texto: texto sin formato en el lienzo (no convertible en tarjeta)</translation>
    </message>
    <message>
        <source>Shapes and lines</source>
        <translation>Formas y líneas</translation>
    </message>
    <message>
        <source>Add a frame — a labelled region; dragging it moves everything inside it</source>
        <translation>Añadir un marco: una zona con etiqueta; al arrastrarlo se mueve todo lo que contiene</translation>
    </message>
    <message>
        <source>Attach — a photo or video, a web link or any file. Ctrl+V pastes too.</source>
        <translation>Adjuntar: una foto o un vídeo, un enlace web o cualquier archivo. Ctrl+V también pega.</translation>
    </message>
    <message>
        <source>Add a file from the Research folder to this board</source>
        <translation>Añadir a este tablero un archivo de la carpeta Investigación</translation>
    </message>
    <message>
        <source>Link tool — drag from any card, note, or shape to another to connect them; release on empty canvas to create a linked object (Esc to leave)</source>
        <translation>Herramienta de enlace: arrastre desde cualquier tarjeta, nota o forma hasta otra para conectarlas; suelte en el lienzo vacío para crear un objeto enlazado (Esc para salir)</translation>
    </message>
    <message>
        <source>Add documents to this board — one at a time, or all of them. New documents no longer appear here automatically.</source>
        <translation>Añadir documentos a este tablero, de uno en uno o todos. Los documentos nuevos ya no aparecen aquí automáticamente.</translation>
    </message>
    <message>
        <source>Arrange — grid, mind map, manuscript map, reset; align and distribute the selection. Hold Alt on Map the Manuscript to re-lay out everything on the ring.</source>
        <translation>Organizar: cuadrícula, mapa mental, mapa del manuscrito, restablecer; alinear y distribuir la selección. Mantenga Alt en «Mapear el manuscrito» para recolocar todo en el anillo.</translation>
    </message>
    <message>
        <source>Zoom — presets, or fit everything on screen (Ctrl+0)</source>
        <translation>Zoom: valores preestablecidos, o ajustar todo a la pantalla (Ctrl+0)</translation>
    </message>
    <message>
        <source>Board — background, export as image, bookmark</source>
        <translation>Tablero: fondo, exportar como imagen, marcador</translation>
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
    <name>velto::HelpWindow</name>
    <message>
        <source>Velto Writer Help</source>
        <translation>Ayuda de Velto Writer</translation>
    </message>
    <message>
        <source>Tutorial: Your First Manuscript</source>
        <translation>Tutorial: su primer manuscrito</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
</context>
<context>
    <name>velto::ImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <name>velto::InspectorLinksPage</name>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Links To</source>
        <translation>Enlaza a</translation>
    </message>
    <message>
        <source>Linked From</source>
        <translation>Enlazado desde</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>Con marcador</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Añadir este documento a marcadores</translation>
    </message>
    <message>
        <source>Remove this document from the project bookmarks</source>
        <translation>Quitar este documento de los marcadores del proyecto</translation>
    </message>
    <message>
        <source>Add this document to the project bookmarks, listed in the toolbar&apos;s bookmark popover</source>
        <translation>Añadir este documento a los marcadores del proyecto, que aparecen en la ventana emergente de marcadores de la barra de herramientas</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Turn the first mention in “%1” into a [[link]]</source>
        <translation>Convertir la primera mención en «%1» en un [[enlace]]</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Canvas — </source>
        <translation>Lienzo — </translation>
    </message>
    <message>
        <source>Show this file on the canvas</source>
        <translation>Mostrar este archivo en el lienzo</translation>
    </message>
    <message>
        <source>This document links nowhere.</source>
        <translation>Este documento no enlaza a ninguna parte.</translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation>Abrir «%1»</translation>
    </message>
    <message>
        <source>No documents link here.</source>
        <translation>Ningún documento enlaza aquí.</translation>
    </message>
    <message>
        <source>Open “%1” in the editor</source>
        <translation>Abrir «%1» en el editor</translation>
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
    <message>
        <source>Type a tag and press Space or Return to add it (the # is optional). Inline #tags typed in the text join the same index — browse both in %1.</source>
        <translation>Escriba una etiqueta y pulse Espacio o Intro para añadirla (el # es opcional). Las #etiquetas escritas en el texto entran en el mismo índice: explore ambas en %1.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Raw blocks reach only their own format: a &lt;code&gt;{=latex}&lt;/code&gt; block is dropped from Word and HTML, and vice versa. &lt;code&gt;%1&lt;/code&gt; becomes a page break in all of them.</source>
        <translation>Los bloques sin procesar solo llegan a su propio formato: un bloque &lt;code&gt;{=latex}&lt;/code&gt; desaparece en Word y HTML, y viceversa. &lt;code&gt;%1&lt;/code&gt; se convierte en un salto de página en todos.</translation>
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
    <message>
        <source>Section compiles the title as a heading; Text drops the heading; Heading compiles the title alone</source>
        <translation>Sección compila el título como encabezado; Texto omite el encabezado; Encabezado compila solo el título</translation>
    </message>
    <message>
        <source>words</source>
        <translation>palabras</translation>
    </message>
    <message>
        <source>Word-count goal for this document (0 = none) — also in the toolbar&apos;s target ring, the corkboard cards, and the outline&apos;s Words column</source>
        <translation>Objetivo de palabras para este documento (0 = ninguno); también en el anillo de objetivo de la barra de herramientas, en las tarjetas del tablero y en la columna Palabras del esquema</translation>
    </message>
    <message>
        <source>Copy Markdown Link becomes ![synopsis](file) — pandoc typesets the synopsis as the figure caption</source>
        <translation>«Copiar enlace Markdown» pasa a ser ![synopsis](file): pandoc compone la sinopsis como pie de figura</translation>
    </message>
</context>
<context>
    <name>velto::InspectorTitleField</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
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
    <message>
        <source>Suggesting — record edits as reviewable insertions and deletions; Editing (direct) when off</source>
        <translation>Sugerir: registrar las ediciones como inserciones y eliminaciones revisables; Edición (directa) cuando está desactivado</translation>
    </message>
    <message>
        <source>Read the suggested edits kept beside this document&apos;s text over it, in place of the editor</source>
        <translation>Leer las ediciones sugeridas guardadas junto al texto de este documento sobre él, en lugar del editor</translation>
    </message>
</context>
<context>
    <name>velto::JournalMonthGrid</name>
    <message>
        <source>Open this day&apos;s entry</source>
        <translation>Abrir la entrada de este día</translation>
    </message>
    <message>
        <source>Create an entry for this day</source>
        <translation>Crear una entrada para este día</translation>
    </message>
</context>
<context>
    <name>velto::JournalPanel</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Jump to a month or year</source>
        <translation>Ir a un mes o un año</translation>
    </message>
    <message>
        <source>Today&apos;s Entry</source>
        <translation>Entrada de hoy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>No journal entries yet. Click a day above to start one.</source>
        <translation>Aún no hay entradas en el diario. Haga clic en un día de arriba para empezar una.</translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation>Abrir «%1»</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Copiar enlace Markdown</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::JournalSettingsTab</name>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Automatic (Draft ▸ Journal)</source>
        <translation>Automático (Borrador ▸ Diario)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>The binder folder entries live in. Automatic creates a Journal folder in the draft on first use.</source>
        <translation>La carpeta del archivador donde viven las entradas. Automático crea una carpeta Diario en el borrador la primera vez.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Entry template:</source>
        <translation>Plantilla de entrada:</translation>
    </message>
    <message>
        <source>How entries are filed inside the Journal folder. Numeric folders keep the binder in date order in every language; the month-name layout is easier to browse.</source>
        <translation>Cómo se archivan las entradas dentro de la carpeta Diario. Las carpetas numéricas mantienen el archivador en orden de fecha en cualquier idioma; la disposición con nombres de mes es más fácil de explorar.</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>How today&apos;s entry is titled — shown with today&apos;s date.</source>
        <translation>Cómo se titula la entrada de hoy; se muestra con la fecha de hoy.</translation>
    </message>
    <message>
        <source>Entry title:</source>
        <translation>Título de la entrada:</translation>
    </message>
    <message>
        <source>Add documents to the Templates folder to choose one here.</source>
        <translation>Añada documentos a la carpeta Plantillas para elegir uno aquí.</translation>
    </message>
    <message>
        <source>New entries (%1, Ctrl+Alt+J) start from this template. Automatic uses a Templates document named “Journal” when one exists, else a dated heading.</source>
        <translation>Las entradas nuevas (%1, Ctrl+Alt+J) parten de esta plantilla. Automático usa un documento de Plantillas llamado «Journal» si existe; si no, un encabezado con fecha.</translation>
    </message>
</context>
<context>
    <name>velto::LastExportLine</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>Exportar de nuevo</translation>
    </message>
</context>
<context>
    <name>velto::LinkedObjectPicker</name>
    <message>
        <source>New Linked Object</source>
        <translation>Nuevo objeto enlazado</translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation>Nota adhesiva</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
</context>
<context>
    <name>velto::MCPSettingsSection</name>
    <message>
        <source>MCP integrations</source>
        <translation>Integraciones MCP</translation>
    </message>
    <message>
        <source>Velto MCP server</source>
        <translation>Servidor MCP de Velto</translation>
    </message>
    <message>
        <source>External MCP servers</source>
        <translation>Servidores MCP externos</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptCheckSheet</name>
    <message>
        <source>Check Manuscript</source>
        <translation>Revisar el manuscrito</translation>
    </message>
    <message>
        <source>Nothing to fix</source>
        <translation>Nada que corregir</translation>
    </message>
    <message>
        <source>Every @reference resolves to a label, every label is used, and every citation key is in the bibliography.</source>
        <translation>Cada @referencia lleva a una etiqueta, cada etiqueta se usa y cada clave de cita está en la bibliografía.</translation>
    </message>
    <message>
        <source>Compiled documents only</source>
        <translation>Solo documentos compilados</translation>
    </message>
    <message>
        <source>Check only what reaches the compiled document (Include in Compile), or everything in the binder</source>
        <translation>Revisar solo lo que llega al documento compilado (Incluir en la compilación) o todo el archivador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop this check; the last result stays</source>
        <translation>Detener esta revisión; el último resultado se mantiene</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Volver a revisar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Leyendo el manuscrito…</translation>
    </message>
    <message>
        <source>No problems found — every reference resolves.</source>
        <translation>No se encontraron problemas: todas las referencias se resuelven.</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problema</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problemas</translation>
    </message>
    <message>
        <source>%1 to look at</source>
        <translation>%1 para revisar</translation>
    </message>
    <message>
        <source>Open or fold the %1 findings of this kind</source>
        <translation>Abrir o plegar los %1 hallazgos de este tipo</translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation>Mostrar «%1» en el editor</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptDiffSheet</name>
    <message>
        <source>Compare Manuscript</source>
        <translation>Comparar manuscrito</translation>
    </message>
    <message>
        <source>No snapshots yet. Take one (Alt+S) at a milestone — before a submission, say — and this will show everything that changed since.</source>
        <translation>Aún no hay instantáneas. Tome una (Alt+S) en un hito —antes de un envío, por ejemplo— y aquí se mostrará todo lo que cambió desde entonces.</translation>
    </message>
    <message>
        <source>Since:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Nothing has changed since then.</source>
        <translation>No ha cambiado nada desde entonces.</translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation>Copiar como Markdown</translation>
    </message>
    <message>
        <source>For pasting into a response to reviewers</source>
        <translation>Para pegar en una respuesta a los revisores</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptMapper</name>
    <message>
        <source>Mapping needs at least two documents on this board.</source>
        <translation>El mapa necesita al menos dos documentos en este tablero.</translation>
    </message>
    <message>
        <source>No @fig:, @sec:, or [[wikilink]] connections between these documents yet.</source>
        <translation>Aún no hay conexiones @fig:, @sec: o [[wikilink]] entre estos documentos.</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownEditor</name>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Find and Replace…</source>
        <translation>Buscar y reemplazar…</translation>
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
        <source>This document is too long to edit here: it has %1 characters, and documents of up to %2 characters can be edited. It is open read-only and shows its first %3 characters.</source>
        <translation>Este documento es demasiado largo para editarlo aquí: tiene %1 caracteres y se pueden editar documentos de hasta %2. Está abierto solo para lectura y muestra sus primeros %3 caracteres.</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownImportSheet</name>
    <message>
        <source>Import Markdown</source>
        <translation>Importar Markdown</translation>
    </message>
    <message>
        <source>Markdown file</source>
        <translation>Archivo Markdown</translation>
    </message>
    <message>
        <source>“%1” will be added to the manuscript. Choose how to split it into documents.</source>
        <translation>«%1» se añadirá al manuscrito. Elija cómo dividirlo en documentos.</translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation>Dividir en:</translation>
    </message>
    <message>
        <source>Don&apos;t split — one document</source>
        <translation>No dividir: un solo documento</translation>
    </message>
    <message>
        <source>Top level (#)</source>
        <translation>Nivel superior (#)</translation>
    </message>
    <message>
        <source>Two levels (##)</source>
        <translation>Dos niveles (##)</translation>
    </message>
    <message>
        <source>Three levels (###)</source>
        <translation>Tres niveles (###)</translation>
    </message>
    <message>
        <source>Every heading</source>
        <translation>Cada encabezado</translation>
    </message>
    <message>
        <source>Nest sub-sections as child documents</source>
        <translation>Anidar las subsecciones como documentos hijos</translation>
    </message>
    <message>
        <source>A section with sub-sections becomes a parent document that keeps its own text, with the sub-sections as children — matching the outline. Off: every section is a flat sibling.</source>
        <translation>Una sección con subsecciones se convierte en un documento padre que conserva su propio texto, con las subsecciones como hijos, igual que en el esquema. Desactivado: cada sección es un hermano al mismo nivel.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownMessageView</name>
    <message>
        <source>Show the Whole Reply</source>
        <translation>Mostrar la respuesta completa</translation>
    </message>
</context>
<context>
    <name>velto::MathTypesetter</name>
    <message>
        <source>The formula could not be drawn.</source>
        <translation>No se pudo dibujar la fórmula.</translation>
    </message>
</context>
<context>
    <name>velto::MathWorker</name>
    <message>
        <source>The formula took too long to typeset.</source>
        <translation>La composición de la fórmula tardó demasiado.</translation>
    </message>
    <message>
        <source>The formula typesetter stopped.</source>
        <translation>El compositor de fórmulas se detuvo.</translation>
    </message>
    <message>
        <source>The formula typesetter could not be started.</source>
        <translation>No se pudo iniciar el compositor de fórmulas.</translation>
    </message>
    <message>
        <source>The formula typesetter is not available.</source>
        <translation>El compositor de fórmulas no está disponible.</translation>
    </message>
    <message>
        <source>The formula typesetter answered too much.</source>
        <translation>El compositor de fórmulas respondió demasiado.</translation>
    </message>
</context>
<context>
    <name>velto::MetadataNoticeStrip</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>velto::MissingFileNote</name>
    <message>
        <source>File is missing from the project folder.</source>
        <translation>Falta el archivo en la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Locate File…</source>
        <translation>Localizar archivo…</translation>
    </message>
    <message>
        <source>Choose the file on this computer; a copy goes back where this entry expects it</source>
        <translation>Elija el archivo en este equipo; una copia vuelve a donde la espera esta entrada</translation>
    </message>
    <message>
        <source>Downloading? Check Again</source>
        <translation>¿Descargando? Volver a comprobar</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localizar %1</translation>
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
        <translation>Índice de nombres</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>No recurring names found</source>
        <translation>No se encontraron nombres recurrentes</translation>
    </message>
    <message>
        <source>Names that appear at least twice in the compiled draft are indexed with per-document counts. If a name isn&apos;t picked up automatically, add it below — added names are always tracked.</source>
        <translation>Los nombres que aparecen al menos dos veces en el borrador compilado se indexan con su recuento por documento. Si un nombre no se detecta solo, añádalo abajo: los nombres añadidos siempre se siguen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add a name…</source>
        <translation>Añadir un nombre…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Hidden (%1)</source>
        <translation>Ocultos (%1)</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>Restaurar «%1»</translation>
    </message>
    <message>
        <source>Pinned — always indexed, even below two mentions</source>
        <translation>Fijado: siempre indexado, incluso con menos de dos menciones</translation>
    </message>
    <message>
        <source>Jump to the first mention</source>
        <translation>Ir a la primera mención</translation>
    </message>
    <message>
        <source>like “%1”</source>
        <translation>como «%1»</translation>
    </message>
    <message>
        <source>Remove from the index</source>
        <translation>Quitar del índice</translation>
    </message>
    <message>
        <source>Not a name — hide it from the index (Restore lives in the Hidden menu below)</source>
        <translation>No es un nombre: ocultarlo del índice (Restaurar está en el menú Ocultos de abajo)</translation>
    </message>
    <message>
        <source>No mentions in the compiled draft yet.</source>
        <translation>Aún no hay menciones en el borrador compilado.</translation>
    </message>
    <message>
        <source>Jump to “%1” in %2</source>
        <translation>Ir a «%1» en %2</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>Desfijar «%1»</translation>
    </message>
    <message>
        <source>Pin “%1” to the Index</source>
        <translation>Fijar «%1» en el índice</translation>
    </message>
    <message>
        <source>Not a Name — Hide “%1”</source>
        <translation>No es un nombre: ocultar «%1»</translation>
    </message>
</context>
<context>
    <name>velto::NavigatorDialog</name>
    <message>
        <source>Go To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation>sin numerar</translation>
    </message>
    <message>
        <source>Return shows it in the Bibliography; right-click to cite it at the caret</source>
        <translation>Intro lo muestra en la bibliografía; clic derecho para citarlo en el cursor</translation>
    </message>
    <message>
        <source>not referenced</source>
        <translation>sin referencias</translation>
    </message>
    <message>
        <source>Rename Tag…</source>
        <translation>Cambiar nombre de la etiqueta…</translation>
    </message>
    <message>
        <source>Show in Bibliography</source>
        <translation>Mostrar en la bibliografía</translation>
    </message>
    <message>
        <source>Cite at Caret</source>
        <translation>Citar en el cursor</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Cambiar nombre de la etiqueta</translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation>Le cambia el nombre en las palabras clave de cada documento y en cada #etiqueta del texto.</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Reading the documents…</source>
        <translation>Leyendo los documentos…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
</context>
<context>
    <name>velto::NewCommentSheet</name>
    <message>
        <source>Add Comment</source>
        <translation>Añadir comentario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>velto::NewSuggestionSheet</name>
    <message>
        <source>Suggest an Edit</source>
        <translation>Sugerir una edición</translation>
    </message>
    <message>
        <source>Instead of</source>
        <translation>En lugar de</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Leave it empty to suggest deleting the passage.</source>
        <translation>Déjelo vacío para sugerir eliminar el pasaje.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Por qué (opcional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velto::OutlineItemModel</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Title &amp; Synopsis</source>
        <translation>Título y sinopsis</translation>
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
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
</context>
<context>
    <name>velto::OutlineList</name>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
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
        <source>Double-click to rename</source>
        <translation>Doble clic para cambiar el nombre</translation>
    </message>
    <message>
        <source>Word-count goal for this section (blank = none)</source>
        <translation>Objetivo de palabras para esta sección (vacío = ninguno)</translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation>Sinopsis…</translation>
    </message>
</context>
<context>
    <name>velto::OutlineModeBadge</name>
    <message>
        <source>Outliner Mode is on. Click ✕ or press Ctrl+8 to leave it.</source>
        <translation>El modo esquema está activado. Haga clic en ✕ o pulse Ctrl+8 para salir.</translation>
    </message>
    <message>
        <source>Outliner</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Exit Outliner Mode (Ctrl+8)</source>
        <translation>Salir del modo esquema (Ctrl+8)</translation>
    </message>
    <message>
        <source>Exit Outliner Mode</source>
        <translation>Salir del modo esquema</translation>
    </message>
</context>
<context>
    <name>velto::OutlineRowDelegate</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Sin estado</translation>
    </message>
</context>
<context>
    <name>velto::OutlineView</name>
    <message>
        <source>No documents in this section.</source>
        <translation>No hay documentos en esta sección.</translation>
    </message>
    <message>
        <source>Nothing to outline — add a section below.</source>
        <translation>Nada que esquematizar: añada una sección abajo.</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Sección nueva</translation>
    </message>
    <message>
        <source>New section right after the selection, same level, title ready to type (Ctrl+Return · Ctrl+Shift+Return for a child)</source>
        <translation>Sección nueva justo después de la selección, al mismo nivel, con el título listo para escribir (Ctrl+Intro · Ctrl+Mayús+Intro para un hijo)</translation>
    </message>
    <message>
        <source>New folder (Research and Templates only — nest documents in the draft)</source>
        <translation>Carpeta nueva (solo Investigación y Plantillas; en el borrador, anide documentos)</translation>
    </message>
    <message>
        <source>From Template</source>
        <translation>Desde plantilla</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
        <translation>Código de acceso incorrecto</translation>
    </message>
    <message>
        <source>Passcode Required</source>
        <translation>Se necesita un código de acceso</translation>
    </message>
    <message>
        <source>That passcode didn’t match. Try again, or cancel.</source>
        <translation>Ese código de acceso no coincide. Vuelva a intentarlo o cancele.</translation>
    </message>
    <message>
        <source>This shared project is protected. Enter its passcode to open it.</source>
        <translation>Este proyecto compartido está protegido. Escriba su código de acceso para abrirlo.</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>velto::PasteField</name>
    <message>
        <source>Paste a BibTeX entry (@article{…}) — Return adds it</source>
        <translation>Pegue una entrada BibTeX (@article{…}); Intro la añade</translation>
    </message>
</context>
<context>
    <name>velto::PdfFailureView</name>
    <message>
        <source>The PDF didn&apos;t render</source>
        <translation>No se pudo representar el PDF</translation>
    </message>
</context>
<context>
    <name>velto::PdfPreviewWindow</name>
    <message>
        <source>PDF Preview — %1</source>
        <translation>Vista previa del PDF — %1</translation>
    </message>
    <message>
        <source>Source changed</source>
        <translation>Fuente cambiada</translation>
    </message>
    <message>
        <source>The document has changed since this PDF was rendered — Refresh to update.</source>
        <translation>El documento cambió desde que se generó este PDF: pulse Actualizar para ponerlo al día.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Render the current text to PDF through the PDF engine</source>
        <translation>Generar el texto actual en PDF con el motor PDF</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velto::PdfReaderClient</name>
    <message>
        <source>The PDF reader could not be started.</source>
        <translation>No se pudo iniciar el lector de PDF.</translation>
    </message>
    <message>
        <source>The PDF took too long to open.</source>
        <translation>El PDF tardó demasiado en abrirse.</translation>
    </message>
    <message>
        <source>The PDF could not be read.</source>
        <translation>No se pudo leer el PDF.</translation>
    </message>
    <message>
        <source>The PDF reader stopped before the file was written.</source>
        <translation>El lector de PDF se detuvo antes de escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>velto::PdfReadingView</name>
    <message>
        <source>This page could not be drawn.</source>
        <translation>No se pudo dibujar esta página.</translation>
    </message>
</context>
<context>
    <name>velto::PdfRenderingIndicator</name>
    <message>
        <source>Rendering the PDF…</source>
        <translation>Generando el PDF…</translation>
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
        <translation>Cerrar la vista previa</translation>
    </message>
    <message>
        <source>Nothing to Preview</source>
        <translation>Nada que previsualizar</translation>
    </message>
    <message>
        <source>Select a document to see its live preview.</source>
        <translation>Seleccione un documento para ver su vista previa en directo.</translation>
    </message>
    <message>
        <source>Open the %1 PDF in a separate window (movable and resizable)</source>
        <translation>Abrir el PDF de %1 en una ventana aparte (movible y redimensionable)</translation>
    </message>
    <message>
        <source>Export the %1 as PDF</source>
        <translation>Exportar %1 como PDF</translation>
    </message>
    <message>
        <source>Print the %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the PDF: </source>
        <translation>No se pudo exportar el PDF: </translation>
    </message>
    <message>
        <source>the render was cancelled.</source>
        <translation>la generación se canceló.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velto::PreviewWebView</name>
    <message>
        <source>Print “%1”</source>
        <translation>Imprimir «%1»</translation>
    </message>
</context>
<context>
    <name>velto::PreviewWindow</name>
    <message>
        <source>Select a document to preview it.</source>
        <translation>Seleccione un documento para previsualizarlo.</translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <translation>Vista previa — %1</translation>
    </message>
</context>
<context>
    <name>velto::ProblemsPanel</name>
    <message>
        <source>Show All…</source>
        <translation>Mostrar todo…</translation>
    </message>
    <message>
        <source>Compile Anyway</source>
        <translation>Compilar de todos modos</translation>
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
        <translation>Ajustes del proyecto</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Flujo de trabajo</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>velto::ProjectStorage</name>
    <message>
        <source>Saving has waited %1 s for the disk, which does not answer. Your text stays in this window and is saved as soon as the disk answers.</source>
        <translation>El guardado lleva %1 s esperando al disco, que no responde. Su texto sigue en esta ventana y se guardará en cuanto el disco responda.</translation>
    </message>
    <message>
        <source> Tried %1 times since %2; it is tried again until it works.</source>
        <translation> %1 intentos desde %2; se vuelve a intentar hasta que funcione.</translation>
    </message>
    <message>
        <source> It is tried again until it works.</source>
        <translation> Se vuelve a intentar hasta que funcione.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Guardar de nuevo</translation>
    </message>
    <message>
        <source>Link It</source>
        <translation>Enlazarlo</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) of the binder have no file in the project folder: they open empty. Nothing of the project was moved or deleted.</source>
        <translation>
            <numerusform>%n documento del archivador no tiene archivo en la carpeta del proyecto: se abre vacío. No se movió ni borró nada del proyecto.</numerusform>
            <numerusform>%n documentos del archivador no tienen archivo en la carpeta del proyecto: se abren vacíos. No se movió ni borró nada del proyecto.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a file of its own by now; %2 was left as it is.</source>
        <translation>%1 ya tiene un archivo propio; %2 se dejó como estaba.</translation>
    </message>
</context>
<context>
    <name>velto::ProjectSuggestions</name>
    <message>
        <source>This suggestion was already accepted, rejected or withdrawn.</source>
        <translation>Esta sugerencia ya se aceptó, rechazó o retiró.</translation>
    </message>
    <message>
        <source>The passage this suggestion is about is no longer in the text, so it can only be rejected.</source>
        <translation>El pasaje de esta sugerencia ya no está en el texto, así que solo se puede rechazar.</translation>
    </message>
</context>
<context>
    <name>velto::ProjectTrustDialog</name>
    <message>
        <source>Refused even when trusted (they name a file or code; type them in Project Settings to use them):</source>
        <translation>Rechazados incluso si confía (nombran un archivo o código; escríbalos en Ajustes del proyecto para usarlos):</translation>
    </message>
    <message>
        <source>Defaults file left out even when trusted:</source>
        <translation>Archivo Defaults omitido incluso si confía:</translation>
    </message>
    <message>
        <source>Run This Project’s Own Tools?</source>
        <translation>¿Ejecutar las herramientas propias de este proyecto?</translation>
    </message>
    <message>
        <source>“%1” carries compile settings that run programs or read files on this computer. They came with the project, so Velto uses none of them until you say so. This is exactly what would run or be read:</source>
        <translation>«%1» trae ajustes de compilación que ejecutan programas o leen archivos de este equipo. Llegaron con el proyecto, así que Velto no usa ninguno hasta que usted lo diga. Esto es exactamente lo que se ejecutaría o leería:</translation>
    </message>
    <message>
        <source>Trust only a project you know. If any of these files change later, you are asked again. Without trust the compile still runs, with the program&apos;s own settings only.</source>
        <translation>Confíe solo en un proyecto que conozca. Si alguno de estos archivos cambia después, se le volverá a preguntar. Sin confianza la compilación se ejecuta igualmente, solo con los ajustes propios del programa.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Don’t Trust</source>
        <translation>No confiar</translation>
    </message>
    <message>
        <source>Trust This Project</source>
        <translation>Confiar en este proyecto</translation>
    </message>
</context>
<context>
    <name>velto::QtSpeechEngine</name>
    <message>
        <source>No speech engine is installed. Install speech-dispatcher with espeak-ng (or flite) to read aloud.</source>
        <translation>No hay ningún motor de voz instalado. Instale speech-dispatcher con espeak-ng (o flite) para leer en voz alta.</translation>
    </message>
    <message>
        <source>The speech engine could not speak.</source>
        <translation>El motor de voz no pudo hablar.</translation>
    </message>
    <message>
        <source>The speech engine could not speak: %1</source>
        <translation>El motor de voz no pudo hablar: %1</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>No se pudo iniciar el motor de voz.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>No se pudo iniciar el motor de voz: %1</translation>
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
        <translation>Captura rápida de Velto Writer</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation>Salir de Velto Writer</translation>
    </message>
</context>
<context>
    <name>velto::QuickOpenDialog</name>
    <message>
        <source>Open a document…</source>
        <translation>Abrir un documento…</translation>
    </message>
    <message>
        <source>Quick Open</source>
        <translation>Apertura rápida</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>All Documents</source>
        <translation>Todos los documentos</translation>
    </message>
</context>
<context>
    <name>velto::QuickReferenceWindow</name>
    <message>
        <source>Show the inspector</source>
        <translation>Mostrar el inspector</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation>Dejar de mantener esta ventana encima</translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation>Mantener esta ventana encima (fijar)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>This document is no longer in the project.</source>
        <translation>Este documento ya no está en el proyecto.</translation>
    </message>
    <message>
        <source>Folders can&apos;t be detached — open one of their documents.</source>
        <translation>Las carpetas no se pueden separar: abra uno de sus documentos.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>%1 words in this document</source>
        <translation>%1 palabras en este documento</translation>
    </message>
    <message>
        <source>%1 of %2 words toward this document&apos;s goal</source>
        <translation>%1 de %2 palabras hacia el objetivo de este documento</translation>
    </message>
</context>
<context>
    <name>velto::ReadAloudController</name>
    <message>
        <source>Reading aloud stopped: the speech engine did not answer.</source>
        <translation>Lectura en voz alta detenida: el motor de voz no respondió.</translation>
    </message>
    <message>
        <source>Reading aloud stopped: nothing was heard. The speech engine did not begin to speak within a few seconds; check that this computer has a working sound output.</source>
        <translation>Lectura en voz alta detenida: no se oyó nada. El motor de voz no empezó a hablar en unos segundos; compruebe que este equipo tiene una salida de sonido que funcione.</translation>
    </message>
    <message>
        <source>Reading aloud stopped: the speech engine stopped in the middle of a sentence and did not go on.</source>
        <translation>Lectura en voz alta detenida: el motor de voz se detuvo a mitad de frase y no siguió.</translation>
    </message>
</context>
<context>
    <name>velto::ReadOnlyNoticeStrip</name>
    <message>
        <source>This document is open read-only, and its file is never written over. %1</source>
        <translation>Este documento está abierto solo para lectura y su archivo nunca se sobrescribe. %1</translation>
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
    <name>velto::RecoverView</name>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Nothing has been lost.</source>
        <translation>No se ha perdido nada.</translation>
    </message>
    <message>
        <source>When two devices edit one document at once, the copy that loses is kept here instead of being discarded.</source>
        <translation>Cuando dos dispositivos editan a la vez un documento, la copia que pierde se guarda aquí en lugar de descartarse.</translation>
    </message>
    <message>
        <source>Select a copy to compare it with the document.</source>
        <translation>Seleccione una copia para compararla con el documento.</translation>
    </message>
    <message>
        <source>Delete Copy</source>
        <translation>Eliminar copia</translation>
    </message>
    <message>
        <source>Take Back…</source>
        <translation>Recuperar…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>No conflict copies</source>
        <translation>No hay copias en conflicto</translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(s)</source>
        <translation>
            <numerusform>%n copia en conflicto</numerusform>
            <numerusform>%n copias en conflicto</numerusform>
        </translation>
    </message>
    <message>
        <source>· several documents have this name</source>
        <translation>· varios documentos tienen este nombre</translation>
    </message>
    <message>
        <source>· document deleted</source>
        <translation>· documento eliminado</translation>
    </message>
    <message>
        <source>+%1 in copy</source>
        <translation>+%1 en la copia</translation>
    </message>
    <message>
        <source>−%1 not in copy</source>
        <translation>−%1 no en la copia</translation>
    </message>
</context>
<context>
    <name>velto::ReferencesPanel</name>
    <message>
        <source>Search references…</source>
        <translation>Buscar referencias…</translation>
    </message>
    <message>
        <source>Reload .bib files and refresh the reference list</source>
        <translation>Volver a cargar los archivos .bib y actualizar la lista de referencias</translation>
    </message>
    <message>
        <source>DOI…</source>
        <translation>DOI…</translation>
    </message>
    <message>
        <source>Import a reference by DOI</source>
        <translation>Importar una referencia por DOI</translation>
    </message>
    <message>
        <source>Zotero…</source>
        <translation>Zotero…</translation>
    </message>
    <message>
        <source>Find and import a reference from Zotero</source>
        <translation>Buscar e importar una referencia de Zotero</translation>
    </message>
    <message>
        <source>Repeated keys: keep each key&apos;s FIRST entry (the one citations already use) and remove the repeats</source>
        <translation>Claves repetidas: conservar la PRIMERA entrada de cada clave (la que ya usan las citas) y quitar las repeticiones</translation>
    </message>
    <message>
        <source>Delete the selected entries from the bibliography (Delete)</source>
        <translation>Eliminar de la bibliografía las entradas seleccionadas (Supr)</translation>
    </message>
    <message>
        <source>Cite the selected entries at the cursor — one [@a; @b; …] citation</source>
        <translation>Citar las entradas seleccionadas en el cursor: una sola cita [@a; @b; …]</translation>
    </message>
    <message>
        <source>No references yet.
Paste a BibTeX entry above, or add .bib files
to the project&apos;s Bibliography folder.</source>
        <translation>Aún no hay referencias.
Pegue arriba una entrada BibTeX, o añada archivos .bib
a la carpeta Bibliografía del proyecto.</translation>
    </message>
    <message>
        <source>The BibTeX source is removed from the project&apos;s .bib file. Documents citing these keys keep the raw @key text.</source>
        <translation>Se quita el código BibTeX del archivo .bib del proyecto. Los documentos que citan estas claves conservan el texto @clave sin procesar.</translation>
    </message>
    <message>
        <source>Remove repeated BibTeX entries?</source>
        <translation>¿Quitar las entradas BibTeX repetidas?</translation>
    </message>
    <message>
        <source>For every key that appears more than once, the FIRST entry is kept (the one citations already resolve to) and the repeats are removed. Entries flagged as “similar” (same title under different keys) are left alone.</source>
        <translation>Para cada clave que aparece más de una vez, se conserva la PRIMERA entrada (a la que ya remiten las citas) y se quitan las repeticiones. Las entradas marcadas como «similares» (mismo título con claves distintas) no se tocan.</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Limpiar duplicados</translation>
    </message>
</context>
<context>
    <name>velto::RenameLineEdit</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>velto::RenameProjectAlert</name>
    <message>
        <source>Rename Project</source>
        <translation>Cambiar nombre del proyecto</translation>
    </message>
    <message>
        <source>This renames the project file itself, so the window title and the file always agree.</source>
        <translation>Esto cambia el nombre del propio archivo del proyecto, de modo que el título de la ventana y el archivo siempre coinciden.</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>velto::ResearchFileViewer</name>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Copiar enlace Markdown</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation>Descargando de la unidad en la nube…</translation>
    </message>
    <message>
        <source>Couldn’t download this file from the cloud drive.</source>
        <translation>No se pudo descargar este archivo de la unidad en la nube.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>velto::ResizableSplitHandle</name>
    <message>
        <source>Drag to resize panes</source>
        <translation>Arrastre para cambiar el tamaño de los paneles</translation>
    </message>
    <message>
        <source>Resize pane divider</source>
        <translation>Divisor para cambiar el tamaño de los paneles</translation>
    </message>
</context>
<context>
    <name>velto::ResizeGrip</name>
    <message>
        <source>Drag to resize</source>
        <translation>Arrastre para cambiar el tamaño</translation>
    </message>
</context>
<context>
    <name>velto::ReviewBar</name>
    <message>
        <source>Review one author&apos;s changes only</source>
        <translation>Revisar solo los cambios de un autor</translation>
    </message>
    <message>
        <source>Previous change (%1)</source>
        <translation>Cambio anterior (%1)</translation>
    </message>
    <message>
        <source>Next change (%1)</source>
        <translation>Cambio siguiente (%1)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Reject this change (%1)</source>
        <translation>Rechazar este cambio (%1)</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Accept this change (%1)</source>
        <translation>Aceptar este cambio (%1)</translation>
    </message>
    <message>
        <source>Accept or reject every change</source>
        <translation>Aceptar o rechazar todos los cambios</translation>
    </message>
    <message>
        <source>Hide the review bar</source>
        <translation>Ocultar la barra de revisión</translation>
    </message>
    <message>
        <source>All authors</source>
        <translation>Todos los autores</translation>
    </message>
</context>
<context>
    <name>velto::ReviewDiffView</name>
    <message>
        <source>Reviewing changes — read-only. Accept or reject in the inspector.</source>
        <translation>Revisando cambios: solo lectura. Acepte o rechace en el inspector.</translation>
    </message>
    <message>
        <source>All Markup shows the diff; No Markup shows the result if accepted; Original shows the text as it reads now.</source>
        <translation>Todas las marcas muestra las diferencias; Sin marcas muestra el resultado si se acepta; Original muestra el texto como se lee ahora.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>velto::ReviewPanel</name>
    <message>
        <source>Select a document to see its comments and suggested changes.</source>
        <translation>Seleccione un documento para ver sus comentarios y cambios sugeridos.</translation>
    </message>
</context>
<context>
    <name>velto::RewritePromptsEditor</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Delete this prompt</source>
        <translation>Eliminar esta instrucción</translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheet</name>
    <message>
        <source>Rewrite Selection</source>
        <translation>Reescribir la selección</translation>
    </message>
    <message>
        <source>Save this instruction to your prompts</source>
        <translation>Guardar esta instrucción en sus instrucciones</translation>
    </message>
    <message>
        <source>Edit rewrite</source>
        <translation>Editar la reescritura</translation>
    </message>
    <message>
        <source>Edit the suggestion directly; turn off to see it as a diff again</source>
        <translation>Editar la sugerencia directamente; desactívelo para volver a verla como diferencias</translation>
    </message>
    <message>
        <source>Paste Rewrite</source>
        <translation>Pegar reescritura</translation>
    </message>
    <message>
        <source>Copy Claude&apos;s rewrite, then click here to compare it with your original</source>
        <translation>Copie la reescritura de Claude y haga clic aquí para compararla con su original</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Suggest Edits</source>
        <translation>Sugerir ediciones</translation>
    </message>
    <message>
        <source>Apply as review suggestions — each change accepted or rejected in the inspector, attributed to the assistant</source>
        <translation>Aplicar como sugerencias de revisión: cada cambio se acepta o rechaza en el inspector y se atribuye al asistente</translation>
    </message>
    <message>
        <source>No saved prompts</source>
        <translation>No hay instrucciones guardadas</translation>
    </message>
    <message>
        <source>Apply the rewrite directly, without review</source>
        <translation>Aplicar la reescritura directamente, sin revisión</translation>
    </message>
    <message>
        <source>Saved prompts — add, edit, or delete them in %1</source>
        <translation>Instrucciones guardadas: añádalas, edítelas o elimínelas en %1</translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheetState</name>
    <message>
        <source>The passage was changed or closed in the editor after it was sent, so the rewrite can&apos;t be put in its place. Copy what you need from it, then Cancel and rewrite the passage again.</source>
        <translation>El pasaje cambió o se cerró en el editor después de enviarlo, así que la reescritura no puede ocupar su lugar. Copie lo que necesite, cancele y vuelva a reescribir el pasaje.</translation>
    </message>
    <message>
        <source>Send to Claude</source>
        <translation>Enviar a Claude</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in. Press Return there, copy the rewrite, then Paste Rewrite.</source>
        <translation>Abierto en Claude con la petición ya escrita. Pulse Intro allí, copie la reescritura y luego elija «Pegar reescritura».</translation>
    </message>
    <message>
        <source> The passage is on your clipboard instead.</source>
        <translation> El pasaje está en su portapapeles.</translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s rewrite first.</source>
        <translation>El portapapeles está vacío: copie primero la reescritura de Claude.</translation>
    </message>
    <message>
        <source>That&apos;s the passage you sent, not a rewrite of it.</source>
        <translation>Ese es el pasaje que envió, no una reescritura.</translation>
    </message>
    <message>
        <source>Pasted — check the diff, then Replace.</source>
        <translation>Pegado: revise las diferencias y luego Reemplazar.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s) · sends the selected text</source>
        <translation>
            <numerusform>%Ln palabra · envía el texto seleccionado</numerusform>
            <numerusform>%Ln palabras · envía el texto seleccionado</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::ScriveningsStack</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Open alone</source>
        <translation>Abrir solo</translation>
    </message>
    <message>
        <source>Open only this document, without its subdocuments</source>
        <translation>Abrir solo este documento, sin sus subdocumentos</translation>
    </message>
</context>
<context>
    <name>velto::SearchResultsView</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save this search as a collection — rerun it live from the binder&apos;s ✨ menu or %1</source>
        <translation>Guardar esta búsqueda como colección: vuelva a ejecutarla en directo desde el menú ✨ del archivador o %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Sin coincidencias.</translation>
    </message>
</context>
<context>
    <name>velto::SectionMarkupField</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Insert markup</source>
        <translation>Insertar marcas</translation>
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
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Triángulo rectángulo</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Block Arrow</source>
        <translation>Flecha de bloque</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Flecha doble</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Bocadillo</translation>
    </message>
    <message>
        <source>Callout</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectBadge</name>
    <message>
        <source>Shared project links and collaborator permissions</source>
        <translation>Enlaces del proyecto compartido y permisos de los colaboradores</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectPopover</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The link for this permission level</source>
        <translation>El enlace para este nivel de permiso</translation>
    </message>
    <message>
        <source>Shared Project</source>
        <translation>Proyecto compartido</translation>
    </message>
    <message>
        <source>Share a link with the permission level you want to give. Collaborators open the project in Velto Writer.</source>
        <translation>Comparta un enlace con el nivel de permiso que quiera dar. Los colaboradores abren el proyecto en Velto Writer.</translation>
    </message>
    <message>
        <source>Links by permission</source>
        <translation>Enlaces por permiso</translation>
    </message>
    <message>
        <source>Each link contains the decryption key. Share only with its intended recipient.</source>
        <translation>Cada enlace contiene la clave de descifrado. Compártalo solo con su destinatario.</translation>
    </message>
    <message>
        <source>Current access link</source>
        <translation>Enlace de acceso actual</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Editing now</source>
        <translation>Editando ahora</translation>
    </message>
    <message>
        <source>End-to-End Encrypted</source>
        <translation>Cifrado de extremo a extremo</translation>
    </message>
    <message>
        <source>Documents, the binder, and research files are sealed on this computer with AES-256-GCM before upload — the server stores only ciphertext it can&apos;t read. The decryption key is included in each link and this computer&apos;s keyring; without a complete link the contents can&apos;t be recovered, so keep the owner link safe.</source>
        <translation>Los documentos, el archivador y los archivos de investigación se sellan en este equipo con AES-256-GCM antes de subirlos: el servidor solo guarda texto cifrado que no puede leer. La clave de descifrado va en cada enlace y en el llavero de este equipo; sin un enlace completo el contenido no se puede recuperar, así que guarde bien el enlace de propietario.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Delete the recovery box from Velto Cloud — the key stays in your links and keyrings</source>
        <translation>Eliminar de Velto Cloud la caja de recuperación; la clave sigue en sus enlaces y llaveros</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectState</name>
    <message>
        <source>Loading permission links…</source>
        <translation>Cargando los enlaces de permiso…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load share links: %1</source>
        <translation>No se pudieron cargar los enlaces para compartir: %1</translation>
    </message>
    <message>
        <source>Separate permission links aren&apos;t available from this server.</source>
        <translation>Este servidor no ofrece enlaces de permiso separados.</translation>
    </message>
    <message>
        <source>No recovery passphrase — the key exists only in this link and your devices&apos; keyrings.</source>
        <translation>Sin frase de recuperación: la clave solo existe en este enlace y en los llaveros de sus dispositivos.</translation>
    </message>
    <message>
        <source>Recovery passphrase set (hint: %1) — the key can be unlocked from your account on any device.</source>
        <translation>Frase de recuperación definida (pista: %1): la clave se puede desbloquear desde su cuenta en cualquier dispositivo.</translation>
    </message>
    <message>
        <source>Recovery passphrase set — the key can be unlocked from your account on any device.</source>
        <translation>Frase de recuperación definida: la clave se puede desbloquear desde su cuenta en cualquier dispositivo.</translation>
    </message>
    <message>
        <source>Change Passphrase…</source>
        <translation>Cambiar frase de contraseña…</translation>
    </message>
    <message>
        <source>Set Recovery Passphrase…</source>
        <translation>Definir frase de recuperación…</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the passphrase: %1</source>
        <translation>No se pudo definir la frase de contraseña: %1</translation>
    </message>
    <message>
        <source>Remove the recovery passphrase?</source>
        <translation>¿Quitar la frase de recuperación?</translation>
    </message>
    <message>
        <source>The key then exists only in your share links and your devices&apos; keyrings. A device without them can&apos;t open the project.</source>
        <translation>La clave solo existirá entonces en sus enlaces para compartir y en los llaveros de sus dispositivos. Un dispositivo sin ellos no podrá abrir el proyecto.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove it: %1</source>
        <translation>No se pudo quitar: %1</translation>
    </message>
</context>
<context>
    <name>velto::SingleFileRow</name>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>A named copy of this document, kept in the project. Browse Snapshots (%1) compares and restores it.</source>
        <translation>Una copia con nombre de este documento, guardada en el proyecto. Examinar instantáneas (%1) la compara y la restaura.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotsInspectorPane</name>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>Take a snapshot of the text as it is now (Alt+S)</source>
        <translation>Tomar una instantánea del texto tal como está ahora (Alt+S)</translation>
    </message>
    <message>
        <source>Delete the selected snapshot</source>
        <translation>Eliminar la instantánea seleccionada</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Show what changed between the selected snapshot and the current text</source>
        <translation>Mostrar qué cambió entre la instantánea seleccionada y el texto actual</translation>
    </message>
    <message>
        <source>More — rename, review as tracked changes, the full Snapshots window</source>
        <translation>Más: cambiar el nombre, revisar como cambios controlados, la ventana completa de instantáneas</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Revisar como cambios controlados…</translation>
    </message>
    <message>
        <source>Open Snapshots Window…</source>
        <translation>Abrir ventana de instantáneas…</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Replace the text with the selected snapshot (the current text is snapshotted first)</source>
        <translation>Reemplazar el texto por la instantánea seleccionada (antes se toma una instantánea del texto actual)</translation>
    </message>
    <message>
        <source>No snapshots yet</source>
        <translation>Aún no hay instantáneas</translation>
    </message>
    <message>
        <source>Click + before a big revision; rolling back is one click from here.</source>
        <translation>Haga clic en + antes de una revisión grande; revertir está a un clic desde aquí.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Select a snapshot to see its text.</source>
        <translation>Seleccione una instantánea para ver su texto.</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Comparando…</translation>
    </message>
    <message>
        <source>Delete this snapshot?</source>
        <translation>¿Eliminar esta instantánea?</translation>
    </message>
    <message>
        <source>The snapshot is removed from the project. The document itself isn&apos;t changed.</source>
        <translation>La instantánea se quita del proyecto. El documento en sí no cambia.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Roll back to this snapshot?</source>
        <translation>¿Revertir a esta instantánea?</translation>
    </message>
    <message>
        <source>Rename Snapshot</source>
        <translation>Cambiar nombre de la instantánea</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Roll Back…</source>
        <translation>Revertir…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>The snapshot matches the current text.</source>
        <translation>La instantánea coincide con el texto actual.</translation>
    </message>
    <message>
        <source>The document&apos;s text is replaced by the snapshot&apos;s. The current text is kept as a snapshot first (“Before restore”), and %1 works too.</source>
        <translation>El texto del documento se sustituye por el de la instantánea. El texto actual se guarda antes como instantánea («Antes de restaurar»), y %1 también funciona.</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotsView</name>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>Label (optional)</source>
        <translation>Etiqueta (opcional)</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>No snapshots yet.</source>
        <translation>Aún no hay instantáneas.</translation>
    </message>
    <message>
        <source>Take one before a big revision — restoring and comparing are always one click from here.</source>
        <translation>Tome una antes de una revisión grande: restaurar y comparar están siempre a un clic desde aquí.</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Solo cambios</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>Compare the selected snapshot against the current text or another snapshot</source>
        <translation>Comparar la instantánea seleccionada con el texto actual u otra instantánea</translation>
    </message>
    <message>
        <source>Current text</source>
        <translation>Texto actual</translation>
    </message>
    <message>
        <source>vs current text</source>
        <translation>con el texto actual</translation>
    </message>
    <message>
        <source>Select a snapshot to compare it with the current text.</source>
        <translation>Seleccione una instantánea para compararla con el texto actual.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep a Local Copy</source>
        <translation>Guardar una copia local</translation>
    </message>
    <message>
        <source>Copy this snapshot into the project on this computer (it keeps its id, so it lists once)</source>
        <translation>Copiar esta instantánea en el proyecto de este equipo (conserva su identificador, así que aparece una sola vez)</translation>
    </message>
    <message>
        <source>Review as Changes…</source>
        <translation>Revisar como cambios…</translation>
    </message>
    <message>
        <source>Bring this snapshot in as tracked changes to accept or reject each difference, instead of replacing the text.</source>
        <translation>Traer esta instantánea como cambios controlados para aceptar o rechazar cada diferencia, en lugar de reemplazar el texto.</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Snapshots of “%1”</source>
        <translation>Instantáneas de «%1»</translation>
    </message>
    <message>
        <source>On Velto Cloud — taken on the web or another device</source>
        <translation>En Velto Cloud: tomadas en la web o en otro dispositivo</translation>
    </message>
    <message>
        <source>Checking Velto Cloud…</source>
        <translation>Comprobando Velto Cloud…</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Rename Snapshot</source>
        <translation>Cambiar nombre de la instantánea</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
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
        <source>Can&apos;t roll back this change</source>
        <translation>No se puede revertir este cambio</translation>
    </message>
    <message>
        <source>The document changed since this comparison was made. The comparison has been refreshed — try again.</source>
        <translation>El documento cambió desde que se hizo esta comparación. La comparación se ha actualizado: vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Revisar como cambios controlados…</translation>
    </message>
    <message>
        <source>vs %1</source>
        <translation>con %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SoundOutput</name>
    <message>
        <source>Reading aloud stopped: nothing can be heard, because this computer has no working sound output (no sound server such as PipeWire or PulseAudio, and no sound card). Read Aloud needs one.</source>
        <translation>Lectura en voz alta detenida: no se puede oír nada porque este equipo no tiene una salida de sonido que funcione (ningún servidor de sonido como PipeWire o PulseAudio, ni tarjeta de sonido). Leer en voz alta la necesita.</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesEditor</name>
    <message>
        <source>Add Span Style</source>
        <translation>Añadir estilo de fragmento</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Examples: &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Add the same selector more than once to combine looks. Editor only.</source>
        <translation>Ejemplos: &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Añada el mismo selector más de una vez para combinar aspectos. Solo en el editor.</translation>
    </message>
    <message>
        <source>class</source>
        <translation>clase</translation>
    </message>
    <message>
        <source>Use .class, #id, or key=value (for example, v=guide).</source>
        <translation>Use .clase, #id o clave=valor (por ejemplo, v=guide).</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Remove this span style</source>
        <translation>Quitar este estilo de fragmento</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesSheet</name>
    <message>
        <source>Span Styles</source>
        <translation>Estilos de fragmento</translation>
    </message>
    <message>
        <source>Span styles</source>
        <translation>Estilos de fragmento</translation>
    </message>
    <message>
        <source>Map Markdown classes to editor-only looks.</source>
        <translation>Asociar clases de Markdown a aspectos solo del editor.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>velto::SpellingPanel</name>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Sustitución</translation>
    </message>
    <message>
        <source>Guesses:</source>
        <translation>Sugerencias:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Buscar siguiente</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Aprender</translation>
    </message>
    <message>
        <source>&amp;Dictionary:</source>
        <translation>&amp;Diccionario:</translation>
    </message>
    <message>
        <source>This &amp;document</source>
        <translation>Este &amp;documento</translation>
    </message>
    <message>
        <source>The whole &amp;project</source>
        <translation>Todo el &amp;proyecto</translation>
    </message>
    <message>
        <source>The whole &amp;file</source>
        <translation>Todo el &amp;archivo</translation>
    </message>
    <message>
        <source>Use for:</source>
        <translation>Usar para:</translation>
    </message>
    <message>
        <source>Loading the dictionary…</source>
        <translation>Cargando el diccionario…</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install one with your package manager (for example hunspell-en-us or hunspell-de-de), then open this panel again.</source>
        <translation>No hay ningún diccionario ortográfico instalado. Instale uno con su gestor de paquetes (por ejemplo hunspell-en-us o hunspell-es) y vuelva a abrir este panel.</translation>
    </message>
    <message>
        <source>No misspelled words.</source>
        <translation>No hay palabras mal escritas.</translation>
    </message>
    <message>
        <source>Not in the dictionary: “%1”</source>
        <translation>No está en el diccionario: «%1»</translation>
    </message>
</context>
<context>
    <name>velto::SprintController</name>
    <message numerus="yes">
        <source>Sprint over — %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint terminado: %1 palabra en %2 min</numerusform>
            <numerusform>Sprint terminado: %1 palabras en %2 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sprint: %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint: %1 palabra en %2 min</numerusform>
            <numerusform>Sprint: %1 palabras en %2 min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SprintPill</name>
    <message>
        <source>End the sprint</source>
        <translation>Terminar el sprint</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln word(s)</source>
        <translation>
            <numerusform>+%Ln palabra</numerusform>
            <numerusform>+%Ln palabras</numerusform>
        </translation>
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
    <name>velto::StorageNoticeBar</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
    <message>
        <source>Drag to set the exact order pandoc runs filters, citeproc, and pandoc-crossref for this project — e.g. put pandoc-ling above citeproc so example refs resolve first. Writes the project&apos;s compile Defaults file, shared with %1.</source>
        <translation>Arrastre para fijar el orden exacto en que pandoc ejecuta los filtros, citeproc y pandoc-crossref en este proyecto; por ejemplo, ponga pandoc-ling encima de citeproc para que las referencias de ejemplos se resuelvan antes. Escribe el archivo de valores predeterminados del proyecto, compartido con %1.</translation>
    </message>
</context>
<context>
    <name>velto::SuggestedEditsSection</name>
    <message>
        <source>Suggested Edit</source>
        <translation>Edición sugerida</translation>
    </message>
    <message>
        <source>Suggested by %1</source>
        <translation>Sugerida por %1</translation>
    </message>
    <message>
        <source>Write the proposal in place of the passage</source>
        <translation>Escribir la propuesta en lugar del pasaje</translation>
    </message>
    <message>
        <source>The passage is no longer in the text</source>
        <translation>El pasaje ya no está en el texto</translation>
    </message>
    <message>
        <source>Leave the text as it is</source>
        <translation>Dejar el texto como está</translation>
    </message>
    <message numerus="yes">
        <source>%n suggested edit(s) kept beside the text</source>
        <translation>
            <numerusform>%n edición sugerida guardada junto al texto</numerusform>
            <numerusform>%n ediciones sugeridas guardadas junto al texto</numerusform>
        </translation>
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
        <source>Tracked changes are tinted by who made them, using the shared author palette — the same colors as the web.</source>
        <translation>Los cambios controlados se tiñen según quién los hizo, con la paleta de autores compartida: los mismos colores que en la web.</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Changes are colored by author — each reviewer&apos;s edits in their own color, insertions underlined and deletions struck through. Your color follows the name set in %1.</source>
        <translation>Los cambios se colorean por autor: las ediciones de cada revisor en su color, inserciones subrayadas y eliminaciones tachadas. Su color sigue el nombre definido en %1.</translation>
    </message>
</context>
<context>
    <name>velto::SuggestionsSection</name>
    <message>
        <source>Reject All</source>
        <translation>Rechazar todas</translation>
    </message>
    <message>
        <source>Accept All</source>
        <translation>Aceptar todas</translation>
    </message>
    <message>
        <source>Show My Edits</source>
        <translation>Mostrar mis ediciones</translation>
    </message>
    <message>
        <source>Mark everything you&apos;ve changed since Suggesting was turned on as suggestions to review.</source>
        <translation>Marcar todo lo que cambió desde que activó las sugerencias como sugerencias para revisar.</translation>
    </message>
    <message>
        <source>No suggestions yet. Turn on %1, edit freely, then choose %2 (Ctrl+Alt+Shift+M). Or select text and use %3 (Alt+Shift+M).</source>
        <translation>Aún no hay sugerencias. Active %1, edite libremente y luego elija %2 (Ctrl+Alt+Mayús+M). O seleccione texto y use %3 (Alt+Mayús+M).</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Cambio anterior</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Cambio siguiente</translation>
    </message>
    <message>
        <source>Accept or reject every change in this document</source>
        <translation>Aceptar o rechazar todos los cambios de este documento</translation>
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
        <source>All authors</source>
        <translation>Todos los autores</translation>
    </message>
    <message>
        <source>No suggestions by %1.</source>
        <translation>No hay sugerencias de %1.</translation>
    </message>
    <message>
        <source>Change by %1</source>
        <translation>Cambio de %1</translation>
    </message>
</context>
<context>
    <name>velto::SynopsisImage</name>
    <message>
        <source>Double-click to open in the default app</source>
        <translation>Doble clic para abrir en la aplicación predeterminada</translation>
    </message>
</context>
<context>
    <name>velto::TableEditorSheet</name>
    <message>
        <source>Edit Table</source>
        <translation>Editar tabla</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Deletes the focused row (or the last one)</source>
        <translation>Elimina la fila con el foco (o la última)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Eliminar columna</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
</context>
<context>
    <name>velto::TableOverlay</name>
    <message>
        <source>Rendered table — click to edit its markdown</source>
        <translation>Tabla representada: haga clic para editar su Markdown</translation>
    </message>
</context>
<context>
    <name>velto::TagChipsEditor</name>
    <message>
        <source>Add this existing tag</source>
        <translation>Añadir esta etiqueta existente</translation>
    </message>
    <message>
        <source>Remove this tag</source>
        <translation>Quitar esta etiqueta</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Add tag — Space or Return commits</source>
        <translation>Añadir etiqueta: Espacio o Intro la confirma</translation>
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
        <translation>Índice de etiquetas</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>No tags yet</source>
        <translation>Aún no hay etiquetas</translation>
    </message>
    <message>
        <source>Add keywords in the inspector, or type #tags straight into the text — both feed one index.</source>
        <translation>Añada palabras clave en el inspector o escriba #etiquetas directamente en el texto: ambas alimentan un solo índice.</translation>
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
        <source>Rename Tag</source>
        <translation>Cambiar nombre de la etiqueta</translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation>Le cambia el nombre en las palabras clave de cada documento y en cada #etiqueta del texto.</translation>
    </message>
    <message>
        <source>Rename “#%1” Everywhere…</source>
        <translation>Cambiar el nombre de «#%1» en todas partes…</translation>
    </message>
</context>
<context>
    <name>velto::TargetEditorRow</name>
    <message>
        <source>Goal:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source>words</source>
        <translation>palabras</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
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
    <message numerus="yes">
        <source>%Ln word(s) so far</source>
        <translation>
            <numerusform>%Ln palabra hasta ahora</numerusform>
            <numerusform>%Ln palabras hasta ahora</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::TemplateDownload</name>
    <message>
        <source>The template couldn’t be downloaded. Check your connection and try again.</source>
        <translation>No se pudo descargar la plantilla. Compruebe su conexión y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>velto::TemplateEditorSheet</name>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation>Metadatos de formato (YAML)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The binder structure lives in the template file. To change it, create a project from this template, adjust the binder, and use %1</source>
        <translation>La estructura del archivador está en el archivo de la plantilla. Para cambiarla, cree un proyecto a partir de esta plantilla, ajuste el archivador y use %1</translation>
    </message>
</context>
<context>
    <name>velto::TemplateImportPanel</name>
    <message>
        <source>Import Template</source>
        <translation>Importar plantilla</translation>
    </message>
    <message>
        <source>Velto templates (*.veltotemplate)</source>
        <translation>Plantillas de Velto (*.veltotemplate)</translation>
    </message>
</context>
<context>
    <name>velto::TemplatePickerDialog</name>
    <message>
        <source>New Project</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Import Template…</source>
        <translation>Importar plantilla…</translation>
    </message>
    <message>
        <source>Add a .veltotemplate file to My Templates</source>
        <translation>Añadir un archivo .veltotemplate a Mis plantillas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save to Velto Cloud…</source>
        <translation>Guardar en Velto Cloud…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Reset to Built-in</source>
        <translation>Restablecer la integrada</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Personalizar…</translation>
    </message>
</context>
<context>
    <name>velto::TemplateStore</name>
    <message>
        <source>That doesn’t look like a Velto Writer template.</source>
        <translation>Eso no parece una plantilla de Velto Writer.</translation>
    </message>
    <message>
        <source>The template could not be copied.</source>
        <translation>No se pudo copiar la plantilla.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>velto::TextFontPicker</name>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>The body font for xelatex/lualatex PDFs. A Unicode-complete face (STIX Two Text, TeX Gyre Termes, DejaVu Serif) sets Greek, subscripts and symbols natively; Latin Modern relies on Velto Writer&apos;s per-character fallbacks. A mainfont in your front matter always wins.</source>
        <translation>La fuente del texto para los PDF de xelatex/lualatex. Una fuente Unicode completa (STIX Two Text, TeX Gyre Termes, DejaVu Serif) compone griego, subíndices y símbolos por sí misma; Latin Modern depende de las sustituciones por carácter de Velto Writer. Un mainfont en los metadatos iniciales siempre prevalece.</translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation>Fuente del texto:</translation>
    </message>
    <message>
        <source>Font family name, as the font manager shows it</source>
        <translation>Nombre de la familia tipográfica, tal como lo muestra el gestor de fuentes</translation>
    </message>
    <message>
        <source>Not installed here — xelatex will stop with “font not found”.</source>
        <translation>No está instalada aquí: xelatex se detendrá con «font not found».</translation>
    </message>
    <message>
        <source>Latin Modern (LaTeX default)</source>
        <translation>Latin Modern (predeterminada de LaTeX)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Otra…</translation>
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
    <name>velto::ToolbarSearchField</name>
    <message>
        <source>Search project…</source>
        <translation>Buscar en el proyecto…</translation>
    </message>
</context>
<context>
    <name>velto::UrlOpening</name>
    <message>
        <source>Couldn’t Open Template</source>
        <translation>No se pudo abrir la plantilla</translation>
    </message>
    <message>
        <source>Couldn’t create the project from this template. %1</source>
        <translation>No se pudo crear el proyecto a partir de esta plantilla. %1</translation>
    </message>
    <message>
        <source>Couldn’t Open Link</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
    <message>
        <source>Velto Writer can’t open links of this kind.</source>
        <translation>Velto Writer no puede abrir enlaces de este tipo.</translation>
    </message>
    <message>
        <source>Couldn’t Open Project</source>
        <translation>No se pudo abrir el proyecto</translation>
    </message>
    <message>
        <source>The project %1 is no longer where it was, so its documents were taken out of the desktop’s search.</source>
        <translation>El proyecto %1 ya no está donde estaba, así que sus documentos se quitaron de la búsqueda del escritorio.</translation>
    </message>
    <message>
        <source>Could Not Import Template</source>
        <translation>No se pudo importar la plantilla</translation>
    </message>
    <message>
        <source>Template Imported</source>
        <translation>Plantilla importada</translation>
    </message>
    <message>
        <source>%1 was added to My Templates — choose it in %2 (Ctrl+Shift+N).</source>
        <translation>%1 se añadió a Mis plantillas: elíjala en %2 (Ctrl+Mayús+N).</translation>
    </message>
    <message>
        <source>A project already exists at that location. Choose a different name or location.</source>
        <translation>Ya existe un proyecto en esa ubicación. Elija otro nombre u otra ubicación.</translation>
    </message>
</context>
<context>
    <name>velto::VeltoApplication</name>
    <message>
        <source>Couldn’t Open</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>Create a Project from Template</source>
        <translation>Crear un proyecto a partir de una plantilla</translation>
    </message>
    <message>
        <source>Create Project</source>
        <translation>Crear proyecto</translation>
    </message>
    <message>
        <source>Velto projects (*.velto)</source>
        <translation>Proyectos de Velto (*.velto)</translation>
    </message>
    <message>
        <source>Preferences Not Restored</source>
        <translation>Preferencias no restauradas</translation>
    </message>
    <message>
        <source>Unsaved Text Kept in Memory</source>
        <translation>Texto sin guardar conservado en memoria</translation>
    </message>
    <message numerus="yes">
        <source>When Velto Writer last ended, text that no disk would take was kept in memory, where it stays only until you log out: %n file(s) in %1. Copy them somewhere safe now.</source>
        <translation>
            <numerusform>La última vez que se cerró Velto Writer, el texto que ningún disco aceptó se conservó en memoria, donde solo permanece hasta que cierre la sesión: %n archivo en %1. Cópielo ahora a un lugar seguro.</numerusform>
            <numerusform>La última vez que se cerró Velto Writer, el texto que ningún disco aceptó se conservó en memoria, donde solo permanece hasta que cierre la sesión: %n archivos en %1. Cópielos ahora a un lugar seguro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::VeltoMCPSetupView</name>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add Projects…</source>
        <translation>Añadir proyectos…</translation>
    </message>
    <message>
        <source>Select a .velto project or a folder containing projects.</source>
        <translation>Seleccione un proyecto .velto o una carpeta que contenga proyectos.</translation>
    </message>
    <message>
        <source>Add Open Projects</source>
        <translation>Añadir proyectos abiertos</translation>
    </message>
    <message>
        <source>Serve on this computer</source>
        <translation>Servir en este equipo</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>The port on 127.0.0.1 the server listens on; it applies when the server starts.</source>
        <translation>El puerto de 127.0.0.1 en el que escucha el servidor; se aplica al iniciarse el servidor.</translation>
    </message>
    <message>
        <source>Allow comments and tracked suggestions over HTTP</source>
        <translation>Permitir comentarios y sugerencias controladas por HTTP</translation>
    </message>
    <message>
        <source>Copy HTTP client configuration</source>
        <translation>Copiar la configuración del cliente HTTP</translation>
    </message>
    <message>
        <source>Copy bearer token</source>
        <translation>Copiar token bearer</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Write the HTTP client configuration to a file readable only by you.</source>
        <translation>Escribir la configuración del cliente HTTP en un archivo que solo usted pueda leer.</translation>
    </message>
    <message>
        <source>The copied configuration includes the access token. Sharing stops when you quit Velto.</source>
        <translation>La configuración copiada incluye el token de acceso. El uso compartido termina al cerrar Velto.</translation>
    </message>
    <message>
        <source>Starting server…</source>
        <translation>Iniciando el servidor…</translation>
    </message>
    <message>
        <source>Command-line server (stdio)</source>
        <translation>Servidor de línea de órdenes (stdio)</translation>
    </message>
    <message>
        <source>Velto includes a bundled velto-mcp server. Add the projects you want to share with Claude Desktop, Claude Code, Codex, or another MCP client; set a custom executable path only if needed.</source>
        <translation>Velto incluye un servidor velto-mcp. Añada los proyectos que quiera compartir con Claude Desktop, Claude Code, Codex u otro cliente MCP; indique una ruta de ejecutable propia solo si hace falta.</translation>
    </message>
    <message>
        <source>Custom velto-mcp path (optional)</source>
        <translation>Ruta propia de velto-mcp (opcional)</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose velto-mcp</source>
        <translation>Elegir velto-mcp</translation>
    </message>
    <message>
        <source>Use Bundled</source>
        <translation>Usar el incluido</translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation>Acceso de solo lectura</translation>
    </message>
    <message>
        <source>When enabled, the generated config removes comment, suggestion, and reference-writing tools.</source>
        <translation>Si está activado, la configuración generada quita las herramientas que escriben comentarios, sugerencias y referencias.</translation>
    </message>
    <message>
        <source>Generated MCP client configuration</source>
        <translation>Configuración del cliente MCP generada</translation>
    </message>
    <message>
        <source>Copy client config</source>
        <translation>Copiar configuración del cliente</translation>
    </message>
    <message>
        <source>The MCP client launches velto-mcp directly; Velto Writer needn&apos;t be running.</source>
        <translation>El cliente MCP inicia velto-mcp directamente; no hace falta que Velto Writer esté abierto.</translation>
    </message>
    <message>
        <source>No project scopes added. The server can access only projects listed here.</source>
        <translation>No se ha añadido ningún ámbito de proyecto. El servidor solo accede a los proyectos indicados aquí.</translation>
    </message>
    <message>
        <source>Remove project scope</source>
        <translation>Quitar ámbito de proyecto</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Save MCP client configuration</source>
        <translation>Guardar la configuración del cliente MCP</translation>
    </message>
    <message>
        <source>Couldn’t Save</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Add Velto project scopes</source>
        <translation>Añadir ámbitos de proyectos de Velto</translation>
    </message>
</context>
<context>
    <name>velto::VersionBrowserView</name>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Full Text</source>
        <translation>Texto completo</translation>
    </message>
    <message>
        <source>Changes compares this version with the text in the editor now</source>
        <translation>Cambios compara esta versión con el texto que hay ahora en el editor</translation>
    </message>
    <message>
        <source>No earlier versions of this document.</source>
        <translation>No hay versiones anteriores de este documento.</translation>
    </message>
    <message>
        <source>Versions are recorded as the document autosaves — on this computer and, via the project&apos;s synced history, on your other devices too.</source>
        <translation>Las versiones se registran cuando el documento se guarda automáticamente: en este equipo y, mediante el historial sincronizado del proyecto, también en sus otros dispositivos.</translation>
    </message>
    <message>
        <source>Restoring replaces the editor text — one undoable edit; the current text becomes a version itself on the next save.</source>
        <translation>Restaurar sustituye el texto del editor: una edición que se puede deshacer; el texto actual pasa a ser una versión en el siguiente guardado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Review as Tracked Changes</source>
        <translation>Revisar como cambios controlados</translation>
    </message>
    <message>
        <source>Bring this version in as tracked changes so you can accept or reject each difference, instead of replacing the text outright.</source>
        <translation>Traer esta versión como cambios controlados para aceptar o rechazar cada diferencia, en lugar de reemplazar el texto entero.</translation>
    </message>
    <message>
        <source>Restore This Version</source>
        <translation>Restaurar esta versión</translation>
    </message>
    <message>
        <source>Versions of “%1”</source>
        <translation>Versiones de «%1»</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Fecha desconocida</translation>
    </message>
    <message>
        <source>Identical to the current text</source>
        <translation>Idéntica al texto actual</translation>
    </message>
    <message>
        <source>Select a version to preview it.</source>
        <translation>Seleccione una versión para previsualizarla.</translation>
    </message>
    <message>
        <source>Select a version to see what changed.</source>
        <translation>Seleccione una versión para ver qué cambió.</translation>
    </message>
    <message>
        <source>This version matches the current text exactly.</source>
        <translation>Esta versión coincide exactamente con el texto actual.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier version(s)</source>
        <translation>
            <numerusform>%n versión anterior</numerusform>
            <numerusform>%n versiones anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced history</source>
        <translation>Historial sincronizado</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Copia en conflicto</translation>
    </message>
    <message>
        <source>compared with the editor now</source>
        <translation>comparado con el texto actual del editor</translation>
    </message>
</context>
<context>
    <name>velto::VersionsInspectorPane</name>
    <message>
        <source>File History</source>
        <translation>Historial del archivo</translation>
    </message>
    <message>
        <source>Look for versions again</source>
        <translation>Volver a buscar versiones</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Full Text</source>
        <translation>Texto completo</translation>
    </message>
    <message>
        <source>Changes compares the version with the text in the editor now</source>
        <translation>Cambios compara la versión con el texto que hay ahora en el editor</translation>
    </message>
    <message>
        <source>More — review as tracked changes, the full version browser</source>
        <translation>Más: revisar como cambios controlados, el explorador completo de versiones</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Revisar como cambios controlados…</translation>
    </message>
    <message>
        <source>Open Version Browser…</source>
        <translation>Abrir el explorador de versiones…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Replace the text with this version (undoable)</source>
        <translation>Reemplazar el texto por esta versión (se puede deshacer)</translation>
    </message>
    <message>
        <source>Versions are recorded as the document autosaves — on this computer and, through the project&apos;s synced history, on your other devices.</source>
        <translation>Las versiones se registran cuando el documento se guarda automáticamente: en este equipo y, mediante el historial sincronizado del proyecto, en sus otros dispositivos.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Copia en conflicto</translation>
    </message>
    <message>
        <source>Synced history</source>
        <translation>Historial sincronizado</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>Looking for versions…</source>
        <translation>Buscando versiones…</translation>
    </message>
    <message>
        <source>No earlier versions</source>
        <translation>No hay versiones anteriores</translation>
    </message>
    <message>
        <source>Select a version to see it.</source>
        <translation>Seleccione una versión para verla.</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>¿Restaurar esta versión?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>This version matches the current text.</source>
        <translation>Esta versión coincide con el texto actual.</translation>
    </message>
    <message>
        <source>The document&apos;s text is replaced by this version — one edit you can undo; the current text is kept as a snapshot first (“Before restore”).</source>
        <translation>El texto del documento se sustituye por esta versión: una edición que puede deshacer; el texto actual se guarda antes como instantánea («Antes de restaurar»).</translation>
    </message>
</context>
<context>
    <name>velto::VoiceChoiceModel</name>
    <message>
        <source>Automatic (best installed)</source>
        <translation>Automática (la mejor instalada)</translation>
    </message>
    <message>
        <source>Loading voices…</source>
        <translation>Cargando voces…</translation>
    </message>
</context>
<context>
    <name>velto::WebCaptureSheet</name>
    <message>
        <source>Capture Web Page</source>
        <translation>Capturar página web</translation>
    </message>
    <message>
        <source>Saves a readable snapshot of the page&apos;s text into Research, with the source link and capture date — safe from link rot, searchable like any note.</source>
        <translation>Guarda en Investigación una instantánea legible del texto de la página, con el enlace de origen y la fecha de captura: a salvo de enlaces rotos y buscable como cualquier nota.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
</context>
<context>
    <name>velto::WebPageCapture</name>
    <message>
        <source>The page couldn&apos;t be captured: it took longer than %1 seconds.</source>
        <translation>No se pudo capturar la página: tardó más de %1 segundos.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a web address.</source>
        <translation>Eso no parece una dirección web.</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: it is larger than %1 MB.</source>
        <translation>No se pudo obtener la página: ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: %1</source>
        <translation>No se pudo obtener la página: %1</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched (HTTP %1).</source>
        <translation>No se pudo obtener la página (HTTP %1).</translation>
    </message>
    <message>
        <source>No readable text found on that page — it may be fully script-rendered. Try printing it to PDF and importing that.</source>
        <translation>No se encontró texto legible en esa página; puede que se genere entera con scripts. Pruebe a imprimirla en PDF e importarlo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the page into Research.</source>
        <translation>No se pudo guardar la página en Investigación.</translation>
    </message>
    <message>
        <source>Captured “%1” into Research</source>
        <translation>Se capturó «%1» en Investigación</translation>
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
        <translation>Respuesta del asistente</translation>
    </message>
</context>
<context>
    <name>velto::WindowManager</name>
    <message>
        <source>A template package is imported, not opened as a project.</source>
        <translation>Un paquete de plantilla se importa, no se abre como proyecto.</translation>
    </message>
</context>
<context>
    <name>velto::WindowPin</name>
    <message>
        <source>— works under X11 only</source>
        <translation>— solo funciona en X11</translation>
    </message>
    <message>
        <source>Pin window on top</source>
        <translation>Fijar la ventana encima</translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation>Mantener esta ventana encima (fijar)</translation>
    </message>
    <message>
        <source>Unpin window</source>
        <translation>Desfijar la ventana</translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation>Dejar de mantener esta ventana encima</translation>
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
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Comentarios y sugerencias</translation>
    </message>
    <message>
        <source>Show the comments and suggested changes on this document</source>
        <translation>Mostrar los comentarios y cambios sugeridos de este documento</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliografía</translation>
    </message>
    <message>
        <source>Show the project&apos;s bibliography — search, cite, add references</source>
        <translation>Mostrar la bibliografía del proyecto: buscar, citar, añadir referencias</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Show the inspector — synopsis, notes, metadata (Alt+Ctrl+I)</source>
        <translation>Mostrar el inspector: sinopsis, notas, metadatos (Alt+Ctrl+I)</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Show the writing assistant — chat, rewrite, review</source>
        <translation>Mostrar el asistente de escritura: chat, reescribir, revisar</translation>
    </message>
</context>
<context>
    <name>velto::WordReviewImport</name>
    <message>
        <source>Reading “%1”…</source>
        <translation>Leyendo «%1»…</translation>
    </message>
    <message>
        <source>Converting it with pandoc…</source>
        <translation>Convirtiéndolo con pandoc…</translation>
    </message>
    <message>
        <source>Reading the comments and tracked changes…</source>
        <translation>Leyendo los comentarios y cambios controlados…</translation>
    </message>
    <message>
        <source>Finding the passages in your documents (%1 of %2)…</source>
        <translation>Buscando los pasajes en sus documentos (%1 de %2)…</translation>
    </message>
    <message>
        <source>Writing into the documents…</source>
        <translation>Escribiendo en los documentos…</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Import Word Review</source>
        <translation>Importar revisión de Word</translation>
    </message>
    <message>
        <source>Word Review Imported</source>
        <translation>Revisión de Word importada</translation>
    </message>
    <message>
        <source>Import cancelled — nothing came in from “%1”</source>
        <translation>Importación cancelada: no llegó nada de «%1»</translation>
    </message>
</context>
<context>
    <name>velto::WordReviewImportWindow</name>
    <message>
        <source>Import Review from Word</source>
        <translation>Importar revisión desde Word</translation>
    </message>
    <message>
        <source>Importing the review in “%1”</source>
        <translation>Importando la revisión en «%1»</translation>
    </message>
</context>
<context>
    <name>velto::WorkflowSettingsTab</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Rename what each color means in this project. Empty = the color&apos;s own name.</source>
        <translation>Cambie lo que significa cada color en este proyecto. Vacío = el nombre propio del color.</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>The workflow steps offered everywhere a status is set.</source>
        <translation>Los pasos del flujo de trabajo que se ofrecen dondequiera que se fija un estado.</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Añadir estado</translation>
    </message>
    <message>
        <source>Use Defaults</source>
        <translation>Usar los predeterminados</translation>
    </message>
    <message>
        <source>Restore the built-in status list</source>
        <translation>Restaurar la lista de estados integrada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Remove this status</source>
        <translation>Quitar este estado</translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryChart</name>
    <message numerus="yes">
        <source>%1: %Ln word(s)</source>
        <translation>
            <numerusform>%1: %Ln palabra</numerusform>
            <numerusform>%1: %Ln palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryView</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Mejor día</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>hace 30 días</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>Words you write each day will chart here.</source>
        <translation>Las palabras que escriba cada día se verán aquí en un gráfico.</translation>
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
    <message>
        <source>Turns off the on-screen presence layers only — you stay connected and your edits still sync in real time. Authorship colours are turned on per window in %1.</source>
        <translation>Solo desactiva las capas de presencia en pantalla: sigue conectado y sus ediciones se sincronizan en tiempo real. Los colores de autoría se activan por ventana en %1.</translation>
    </message>
    <message>
        <source>Your own words and phrases to flag — one per line, or comma-separated. Matched whole-word, ignoring case. Switch the category on in %1.</source>
        <translation>Sus propias palabras y expresiones que marcar: una por línea o separadas por comas. Palabras completas, sin distinguir mayúsculas. Active la categoría en %1.</translation>
    </message>
    <message>
        <source>%1 reads once a speech engine is installed.</source>
        <translation>%1 lee en voz alta en cuanto haya un motor de voz instalado.</translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetChooser</name>
    <message>
        <source>Writing Style</source>
        <translation>Estilo de escritura</translation>
    </message>
    <message>
        <source>How do you like to write?</source>
        <translation>¿Cómo prefiere escribir?</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Decidir más tarde</translation>
    </message>
    <message>
        <source>Velto Writer can look like a plain-text Markdown editor, like a word processor, or something in between. Pick a starting point — you can change it, or any single setting, in %1.</source>
        <translation>Velto Writer puede parecer un editor de Markdown de texto sin formato, un procesador de textos o algo intermedio. Elija un punto de partida: puede cambiarlo, o cualquier ajuste suelto, en %1.</translation>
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
        <translation>Añadir referencia desde Zotero</translation>
    </message>
    <message>
        <source>Searches the Zotero library on this computer. Nothing goes over the network, and nothing is written back to Zotero.</source>
        <translation>Busca en la biblioteca de Zotero de este equipo. Nada sale a la red y nada se escribe de vuelta en Zotero.</translation>
    </message>
    <message>
        <source>Author, title, or year</source>
        <translation>Autor, título o año</translation>
    </message>
    <message>
        <source>Open Zotero</source>
        <translation>Abrir Zotero</translation>
    </message>
    <message>
        <source>Bring Zotero forward — to fix an entry before taking it</source>
        <translation>Traer Zotero al frente para corregir una entrada antes de tomarla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation>Añadir a la bibliografía</translation>
    </message>
</context>
</TS>
