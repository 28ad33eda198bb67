<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIContextSources</name>
    <message>
        <source>Research: %1</source>
        <translation>Recherche: %1</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>(the server sent an HTML error page)</source>
        <translation>(der Server hat eine HTML-Fehlerseite gesendet)</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the local model — %1. Is Ollama, LM Studio or Unsloth running?</source>
        <translation>Das lokale Modell ist nicht erreichbar — %1. Läuft Ollama, LM Studio oder Unsloth?</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t available: %1</source>
        <translation>Das Modell auf dem Gerät ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The model replied with an error (%1). %2</source>
        <translation>Das Modell hat mit einem Fehler geantwortet (%1). %2</translation>
    </message>
    <message>
        <source>The local model sent a reply with no text. %1</source>
        <translation>Das lokale Modell hat eine Antwort ohne Text gesendet. %1</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t seem to be installed on this computer. Install it, or choose another provider in %2.</source>
        <translation>%1 scheint auf diesem Computer nicht installiert zu sein. Installieren Sie es oder wählen Sie in %2 einen anderen Anbieter.</translation>
    </message>
    <message>
        <source>Linux refused to run %1 (permission denied). Usually one of:
• the file isn&apos;t executable — `chmod +x %1` in a terminal;
• it lies on a drive mounted without the right to run programs (noexec);
• it&apos;s a script whose interpreter isn&apos;t where the app can see it — give the full path in %2.</source>
        <translation>Linux hat die Ausführung von %1 verweigert (keine Berechtigung). Meist liegt es an einem dieser Gründe:
• die Datei ist nicht ausführbar — `chmod +x %1` in einem Terminal;
• sie liegt auf einem Laufwerk, das ohne das Recht zum Ausführen von Programmen eingehängt ist (noexec);
• es ist ein Skript, dessen Interpreter nicht dort liegt, wo das Programm ihn sieht — geben Sie in %2 den vollständigen Pfad an.</translation>
    </message>
    <message>
        <source>The writing assistant is off. Turn it on in %1.</source>
        <translation>Der Schreibassistent ist ausgeschaltet. Schalten Sie ihn in %1 ein.</translation>
    </message>
    <message>
        <source>No API key for that provider. Add one in %1, or switch to the Claude app or a local model.</source>
        <translation>Für diesen Anbieter gibt es keinen API-Schlüssel. Fügen Sie in %1 einen hinzu oder wechseln Sie zur Claude-App oder zu einem lokalen Modell.</translation>
    </message>
    <message>
        <source>The model returned nothing.</source>
        <translation>Das Modell hat nichts zurückgegeben.</translation>
    </message>
    <message>
        <source>The local model didn&apos;t finish within 10 minutes. Expanding a long passage on a local model can be slow — try a shorter selection, a smaller or faster model, or a simpler instruction.</source>
        <translation>Das lokale Modell ist nicht innerhalb von 10 Minuten fertig geworden. Einen langen Abschnitt mit einem lokalen Modell zu erweitern kann dauern — versuchen Sie eine kürzere Auswahl, ein kleineres oder schnelleres Modell oder eine einfachere Anweisung.</translation>
    </message>
    <message>
        <source>This provider opens the Claude app instead of answering here — use Send to Claude.</source>
        <translation>Dieser Anbieter öffnet die Claude-App, statt hier zu antworten — verwenden Sie „An Claude senden“.</translation>
    </message>
    <message>
        <source>Couldn&apos;t build the link to the Claude app.</source>
        <translation>Der Link zur Claude-App konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>This build can&apos;t run the Claude command line (the Flatpak sandbox forbids it). Use the Claude app, a local model, or an API key.</source>
        <translation>Diese Ausgabe kann die Claude-Befehlszeile nicht ausführen (die Flatpak-Sandbox verbietet es). Verwenden Sie die Claude-App, ein lokales Modell oder einen API-Schlüssel.</translation>
    </message>
    <message>
        <source>Velto Writer won&apos;t send the API key over plain http to a server on another computer. Use an https:// address, or remove the key in %1.</source>
        <translation>Velto Writer sendet den API-Schlüssel nicht über unverschlüsseltes http an einen Server auf einem anderen Computer. Verwenden Sie eine https://-Adresse oder entfernen Sie den Schlüssel in %1.</translation>
    </message>
    <message>
        <source>The instructions are too long to hand to the %1 command (more than 128 KB). Shorten the instruction and try again.</source>
        <translation>Die Anweisungen sind zu lang für den Befehl %1 (mehr als 128 KB). Kürzen Sie die Anweisung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>AIProviders</name>
    <message>
        <source>Claude app — send only</source>
        <translation>Claude-App – nur senden</translation>
    </message>
    <message>
        <source>Claude Code on this computer</source>
        <translation>Claude Code auf diesem Computer</translation>
    </message>
    <message>
        <source>ChatGPT (Codex) on this computer</source>
        <translation>ChatGPT (Codex) auf diesem Computer</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Eigene OpenAI-kompatible API</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modell auf dem Gerät</translation>
    </message>
    <message>
        <source>Claude API</source>
        <translation>Claude-API</translation>
    </message>
    <message>
        <source>OpenAI API</source>
        <translation>OpenAI-API</translation>
    </message>
    <message>
        <source>Gemini API</source>
        <translation>Gemini-API</translation>
    </message>
</context>
<context>
    <name>AgentCommands</name>
    <message>
        <source>The claude command reported an error without a message.</source>
        <translation>Der Befehl claude hat einen Fehler ohne Meldung gemeldet.</translation>
    </message>
    <message>
        <source>The claude command returned an error before sending anything — usually it isn&apos;t signed in. Run `claude` once in a terminal and sign in (or `claude login`), then try again.</source>
        <translation>Der Befehl claude hat einen Fehler gemeldet, bevor er etwas gesendet hat — meist ist er nicht angemeldet. Führen Sie `claude` einmal in einem Terminal aus und melden Sie sich an (oder `claude login`), dann versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>(No tokens were used, which usually means the command isn&apos;t signed in — run `claude` once in a terminal.)</source>
        <translation>(Es wurden keine Tokens verbraucht; meist heißt das, dass der Befehl nicht angemeldet ist — führen Sie `claude` einmal in einem Terminal aus.)</translation>
    </message>
    <message>
        <source>The claude command exited without a message. Run it once in a terminal to check it&apos;s signed in.</source>
        <translation>Der Befehl claude wurde ohne Meldung beendet. Führen Sie ihn einmal in einem Terminal aus, um zu prüfen, ob er angemeldet ist.</translation>
    </message>
    <message>
        <source>Sign in to Codex first: run `codex login` in a terminal (it uses your ChatGPT account).</source>
        <translation>Melden Sie sich zuerst bei Codex an: führen Sie `codex login` in einem Terminal aus (es verwendet Ihr ChatGPT-Konto).</translation>
    </message>
    <message>
        <source>The codex command exited without a message.</source>
        <translation>Der Befehl codex wurde ohne Meldung beendet.</translation>
    </message>
    <message>
        <source>The Claude Code command line</source>
        <translation>Die Befehlszeile von Claude Code</translation>
    </message>
    <message>
        <source>OpenAI&apos;s Codex command line</source>
        <translation>Die Codex-Befehlszeile von OpenAI</translation>
    </message>
    <message>
        <source>Claude reported an error.</source>
        <translation>Claude hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The %1 command didn&apos;t answer within 10 minutes, so it was stopped.</source>
        <translation>Der Befehl %1 hat nicht innerhalb von 10 Minuten geantwortet und wurde daher beendet.</translation>
    </message>
</context>
<context>
    <name>AnalysisScripts</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>%1 konnte nicht als Text gelesen werden.</translation>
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
        <translation>Umschreiben</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Begutachten</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstract</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>Answered from the documents selected in the binder (Ctrl-click several, or select a folder) or the whole manuscript — and if the text doesn&apos;t say, the answer says so.</source>
        <translation>Beantwortet aus den im Binder gewählten Dokumenten (mehrere mit Strg-Klick oder einen Ordner wählen) oder dem ganzen Manuskript — und wenn der Text es nicht sagt, sagt die Antwort das.</translation>
    </message>
    <message>
        <source>Drafts a journal-style abstract from the manuscript, or from the documents selected in the binder. Copy it; nothing is inserted.</source>
        <translation>Entwirft ein Abstract im Stil einer Fachzeitschrift aus dem Manuskript oder aus den im Binder gewählten Dokumenten. Kopieren Sie es; es wird nichts eingefügt.</translation>
    </message>
    <message>
        <source>Summarizes the selected document, folder or documents — or the whole manuscript — in up to three sentences; one document or folder can take it as its synopsis.</source>
        <translation>Fasst das gewählte Dokument, den Ordner oder die Dokumente — oder das ganze Manuskript — in bis zu drei Sätzen zusammen; ein Dokument oder Ordner kann das als Synopsis übernehmen.</translation>
    </message>
    <message>
        <source>Reads the selected document — or several selected in the binder (Ctrl-click), together — as a referee would, and returns objections tied to passages, added as comments you can resolve.</source>
        <translation>Liest das gewählte Dokument — oder mehrere im Binder gewählte (Strg-Klick) zusammen — wie ein Gutachter und gibt an Textstellen gebundene Einwände zurück, als Kommentare, die Sie erledigen können.</translation>
    </message>
    <message>
        <source>Send to Claude</source>
        <translation>An Claude senden</translation>
    </message>
    <message>
        <source>Draft Abstract</source>
        <translation>Abstract entwerfen</translation>
    </message>
    <message>
        <source>Summarize Document</source>
        <translation>Dokument zusammenfassen</translation>
    </message>
    <message>
        <source>Review Document</source>
        <translation>Dokument begutachten</translation>
    </message>
    <message numerus="yes">
        <source>the %n selected documents</source>
        <translation>
            <numerusform>das gewählte Dokument</numerusform>
            <numerusform>die %n gewählten Dokumente</numerusform>
        </translation>
    </message>
    <message>
        <source>this document</source>
        <translation>dieses Dokument</translation>
    </message>
    <message>
        <source>the manuscript (up to ~40,000 characters)</source>
        <translation>das Manuskript (bis etwa 40.000 Zeichen)</translation>
    </message>
    <message>
        <source>the selected document</source>
        <translation>das gewählte Dokument</translation>
    </message>
    <message>
        <source>Sends %1 to %2 — stays on this computer.</source>
        <translation>Sendet %1 an %2 — bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Sends %1 to %2.</source>
        <translation>Sendet %1 an %2.</translation>
    </message>
    <message>
        <source>Context: the whole manuscript.</source>
        <translation>Kontext: das ganze Manuskript.</translation>
    </message>
    <message>
        <source>Context: the selected document — “%1”.</source>
        <translation>Kontext: das gewählte Dokument — „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>Context: the %n selected documents.</source>
        <translation>
            <numerusform>Kontext: das gewählte Dokument.</numerusform>
            <numerusform>Kontext: die %n gewählten Dokumente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered from the first %1k characters — the manuscript is longer than that.</source>
        <translation>Beantwortet aus den ersten %1k Zeichen — das Manuskript ist länger.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n comment(s) — see the inspector.</source>
        <translation>
            <numerusform>%n Kommentar hinzugefügt — siehe Inspektor.</numerusform>
            <numerusform>%n Kommentare hinzugefügt — siehe Inspektor.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the points quoted the document closely enough to anchor.</source>
        <translation>Keiner der Punkte zitiert das Dokument genau genug, um ihn zu verankern.</translation>
    </message>
</context>
<context>
    <name>AssistantReadiness</name>
    <message>
        <source>Linux has no on-device system model. Choose “Local model” in %1 and run a local server such as Ollama or llama.cpp.</source>
        <translation>Linux hat kein Modell auf dem Gerät. Wählen Sie „Lokales Modell“ in %1 und starten Sie einen lokalen Server wie Ollama oder llama.cpp.</translation>
    </message>
    <message>
        <source>Linux has no system language model. Choose “Local model” in %1 and run a local server such as Ollama or llama.cpp.</source>
        <translation>Linux hat kein Sprachmodell des Systems. Wählen Sie „Lokales Modell“ in %1 und starten Sie einen lokalen Server wie Ollama oder llama.cpp.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Claude command line itself. Use the Claude app, a local model, or an API key.</source>
        <translation>Diese Flatpak-Ausgabe kann die Claude-Befehlszeile nicht selbst starten. Verwenden Sie die Claude-App, ein lokales Modell oder einen API-Schlüssel.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the `claude` command. Install Claude Code, or set its path in %1.</source>
        <translation>Der Befehl `claude` wurde nicht gefunden. Installieren Sie Claude Code oder geben Sie seinen Pfad in %1 an.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Codex command line itself. Use a local model or an API key.</source>
        <translation>Diese Flatpak-Ausgabe kann die Codex-Befehlszeile nicht selbst starten. Verwenden Sie ein lokales Modell oder einen API-Schlüssel.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the `codex` command. Install OpenAI&apos;s Codex CLI and sign in with `codex login`, or set its path in %1.</source>
        <translation>Der Befehl `codex` wurde nicht gefunden. Installieren Sie die Codex-CLI von OpenAI und melden Sie sich mit `codex login` an, oder geben Sie seinen Pfad in %1 an.</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>the reply was larger than 10 MB</source>
        <translation>die Antwort war größer als 10 MB</translation>
    </message>
    <message>
        <source>add the API URL and model in %1</source>
        <translation>API-URL und Modell in %1 eintragen</translation>
    </message>
</context>
<context>
    <name>AssistantSettingsTexts</name>
    <message>
        <source>Off by default. Nothing is ever sent automatically — every request is a command you choose, and every suggestion is shown before it changes a word.</source>
        <translation>Standardmäßig aus. Nichts wird je automatisch gesendet — jede Anfrage ist ein Befehl, den Sie wählen, und jeder Vorschlag wird gezeigt, bevor er ein Wort ändert.</translation>
    </message>
    <message>
        <source>Uses the Claude account already signed in on this computer, through the Claude Code command line — no API key, no per-token bill, and answers come straight back into Velto.</source>
        <translation>Verwendet das Claude-Konto, das auf diesem Computer bereits angemeldet ist, über die Befehlszeile von Claude Code — kein API-Schlüssel, keine Abrechnung pro Token, und die Antworten kommen direkt zurück in Velto.</translation>
    </message>
    <message>
        <source>Uses the ChatGPT account already signed in to OpenAI&apos;s Codex command line on this computer — no API key, no per-token bill, and answers come straight back into Velto.</source>
        <translation>Verwendet das ChatGPT-Konto, das auf diesem Computer bereits in der Codex-Befehlszeile von OpenAI angemeldet ist — kein API-Schlüssel, keine Abrechnung pro Token, und die Antworten kommen direkt zurück in Velto.</translation>
    </message>
    <message>
        <source>Ollama, LM Studio, Unsloth or any OpenAI-compatible server running on this computer. Nothing leaves the machine; works offline. An API key is optional — only for servers that require one.</source>
        <translation>Ollama, LM Studio, Unsloth oder ein anderer OpenAI-kompatibler Server auf diesem Computer. Nichts verlässt den Rechner; funktioniert offline. Ein API-Schlüssel ist optional — nur für Server, die einen verlangen.</translation>
    </message>
    <message>
        <source>Any OpenAI-compatible API endpoint. Velto Writer only sends text when you request it, using the server URL, model, and optional key you provide.</source>
        <translation>Ein beliebiger OpenAI-kompatibler API-Endpunkt. Velto Writer sendet Text nur, wenn Sie es verlangen, mit der Server-URL, dem Modell und dem optionalen Schlüssel, die Sie angeben.</translation>
    </message>
    <message>
        <source>Linux has no on-device system model. Choose “Local model” to run one on this computer through a server such as Ollama or llama.cpp.</source>
        <translation>Linux hat kein Modell des Systems auf dem Gerät. Wählen Sie „Lokales Modell“, um eines auf diesem Computer über einen Server wie Ollama oder llama.cpp auszuführen.</translation>
    </message>
    <message>
        <source>Anthropic&apos;s API, using your own key. Text you act on is sent to Anthropic, and billed per token.</source>
        <translation>Die API von Anthropic, mit Ihrem eigenen Schlüssel. Text, mit dem Sie arbeiten, wird an Anthropic gesendet und pro Token abgerechnet.</translation>
    </message>
    <message>
        <source>OpenAI&apos;s API, using your own key. Text you act on is sent to OpenAI, and billed per token.</source>
        <translation>Die API von OpenAI, mit Ihrem eigenen Schlüssel. Text, mit dem Sie arbeiten, wird an OpenAI gesendet und pro Token abgerechnet.</translation>
    </message>
    <message>
        <source>Google&apos;s Gemini API, using your own key. Text you act on is sent to Google, and billed per token.</source>
        <translation>Die Gemini-API von Google, mit Ihrem eigenen Schlüssel. Text, mit dem Sie arbeiten, wird an Google gesendet und pro Token abgerechnet.</translation>
    </message>
    <message>
        <source>Opens the Claude app with your text and the instruction already written — no API key, no extra cost, using the plan you have. The answer appears in Claude; paste it back to review it here.</source>
        <translation>Öffnet die Claude-App mit Ihrem Text und der bereits geschriebenen Anweisung — kein API-Schlüssel, keine Zusatzkosten, mit dem Tarif, den Sie haben. Die Antwort erscheint in Claude; fügen Sie sie hier wieder ein, um sie zu prüfen.</translation>
    </message>
    <message>
        <source>Velto Writer opens Claude with your text and the instruction already written — press Return there to send it. Copy the answer, come back, and Paste it: Velto Writer shows it as a diff against your own words before anything is replaced.

A link can carry a request but not a reply, so each send starts a new chat and results don&apos;t return automatically. For that, use a local model or an API key.</source>
        <translation>Velto Writer öffnet Claude mit Ihrem Text und der bereits geschriebenen Anweisung — drücken Sie dort die Eingabetaste, um sie zu senden. Kopieren Sie die Antwort, kommen Sie zurück und fügen Sie sie ein: Velto Writer zeigt sie als Vergleich mit Ihren eigenen Worten, bevor etwas ersetzt wird.

Ein Link kann eine Anfrage tragen, aber keine Antwort, daher beginnt jedes Senden einen neuen Chat, und Ergebnisse kommen nicht von selbst zurück. Dafür verwenden Sie ein lokales Modell oder einen API-Schlüssel.</translation>
    </message>
    <message>
        <source>Detected automatically at %1. Leave this field blank to keep auto-detecting, or enter a different command path.</source>
        <translation>Automatisch gefunden unter %1. Lassen Sie dieses Feld leer, um weiter automatisch zu suchen, oder geben Sie einen anderen Befehlspfad ein.</translation>
    </message>
    <message>
        <source>Leave blank to auto-detect. Enter a full command path only when Codex is installed somewhere unusual.</source>
        <translation>Leer lassen für automatische Erkennung. Geben Sie nur dann einen vollständigen Befehlspfad ein, wenn Codex an einem ungewöhnlichen Ort installiert ist.</translation>
    </message>
    <message>
        <source>Leave blank to auto-detect. Enter a full command path only when Claude Code is installed somewhere unusual.</source>
        <translation>Leer lassen für automatische Erkennung. Geben Sie nur dann einen vollständigen Befehlspfad ein, wenn Claude Code an einem ungewöhnlichen Ort installiert ist.</translation>
    </message>
    <message>
        <source>Signed in as whoever you are in Codex (`codex login` uses your ChatGPT account) — no key, no per-token bill, and answers come back into Velto. Leave blank to keep auto-detecting.</source>
        <translation>Angemeldet als die Person, die Sie in Codex sind (`codex login` verwendet Ihr ChatGPT-Konto) — kein Schlüssel, keine Abrechnung pro Token, und die Antworten kommen zurück in Velto. Leer lassen für weitere automatische Erkennung.</translation>
    </message>
    <message>
        <source>Install OpenAI&apos;s Codex CLI (`npm install -g @openai/codex`), run `codex login`, or give the full path to the `codex` binary — `which codex` in a terminal will tell you.</source>
        <translation>Installieren Sie die Codex-CLI von OpenAI (`npm install -g @openai/codex`), führen Sie `codex login` aus oder geben Sie den vollständigen Pfad zum Programm `codex` an — `which codex` in einem Terminal verrät ihn.</translation>
    </message>
    <message>
        <source>Signed in as whoever you are in Claude Code — no key, no per-token bill, and answers come back into Velto. Leave blank to keep auto-detecting.</source>
        <translation>Angemeldet als die Person, die Sie in Claude Code sind — kein Schlüssel, keine Abrechnung pro Token, und die Antworten kommen zurück in Velto. Leer lassen für weitere automatische Erkennung.</translation>
    </message>
    <message>
        <source>Install Claude Code (`npm install -g @anthropic-ai/claude-code`) and sign in, or give the full path to the `claude` binary — `which claude` in a terminal will tell you.</source>
        <translation>Installieren Sie Claude Code (`npm install -g @anthropic-ai/claude-code`) und melden Sie sich an, oder geben Sie den vollständigen Pfad zum Programm `claude` an — `which claude` in einem Terminal verrät ihn.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Codex command line itself — use another provider.</source>
        <translation>Diese Flatpak-Ausgabe kann die Codex-Befehlszeile nicht selbst starten — verwenden Sie einen anderen Anbieter.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Claude command line itself — use another provider.</source>
        <translation>Diese Flatpak-Ausgabe kann die Claude-Befehlszeile nicht selbst starten — verwenden Sie einen anderen Anbieter.</translation>
    </message>
    <message>
        <source>The address of your local OpenAI-compatible server. Ollama normally uses port 11434; LM Studio uses 1234; Unsloth Studio shows its port in Settings ▸ API.</source>
        <translation>Die Adresse Ihres lokalen OpenAI-kompatiblen Servers. Ollama verwendet normalerweise Port 11434, LM Studio 1234; Unsloth Studio zeigt seinen Port unter Settings ▸ API.</translation>
    </message>
    <message>
        <source>The exact model name reported by your server, such as llama3.1, qwen2.5, or mistral.</source>
        <translation>Der genaue Modellname, den Ihr Server meldet, etwa llama3.1, qwen2.5 oder mistral.</translation>
    </message>
    <message>
        <source>This key is stored in your keyring and sent only to this local server as a bearer token.</source>
        <translation>Dieser Schlüssel wird in Ihrem Schlüsselbund gespeichert und nur als Bearer-Token an diesen lokalen Server gesendet.</translation>
    </message>
    <message>
        <source>Optional. Ollama needs no key. Unsloth issues one per app in Settings ▸ API, and LM Studio can require one. Velto Writer stores it in your keyring and sends it only to this server.</source>
        <translation>Optional. Ollama braucht keinen Schlüssel. Unsloth vergibt einen pro App unter Settings ▸ API, und LM Studio kann einen verlangen. Velto Writer speichert ihn in Ihrem Schlüsselbund und sendet ihn nur an diesen Server.</translation>
    </message>
    <message>
        <source>The base URL for an OpenAI-compatible API. For example https://api.example.com/v1. Include /v1 when your provider specifies it; Velto Writer uses its chat-completions endpoint.</source>
        <translation>Die Basis-URL einer OpenAI-kompatiblen API, zum Beispiel https://api.example.com/v1. Nehmen Sie /v1 auf, wenn Ihr Anbieter es angibt; Velto Writer verwendet deren Chat-Completions-Endpunkt.</translation>
    </message>
    <message>
        <source>The model identifier from your provider&apos;s documentation or dashboard, for example: provider-model-name.</source>
        <translation>Die Modellkennung aus der Dokumentation oder dem Dashboard Ihres Anbieters, zum Beispiel: provider-model-name.</translation>
    </message>
    <message>
        <source>This key is stored in your keyring and sent only to this API endpoint.</source>
        <translation>Dieser Schlüssel wird in Ihrem Schlüsselbund gespeichert und nur an diesen API-Endpunkt gesendet.</translation>
    </message>
    <message>
        <source>Optional for APIs that accept requests without a key. If required, Velto Writer sends it as an Authorization bearer token and keeps it in your keyring.</source>
        <translation>Optional für APIs, die Anfragen ohne Schlüssel annehmen. Wenn nötig, sendet Velto Writer ihn als Authorization-Bearer-Token und bewahrt ihn in Ihrem Schlüsselbund auf.</translation>
    </message>
    <message>
        <source>A key for %1 is stored in your keyring.</source>
        <translation>Ein Schlüssel für %1 ist in Ihrem Schlüsselbund gespeichert.</translation>
    </message>
    <message>
        <source>Stored in your keyring, never in the project or in settings. Each provider keeps its own key.</source>
        <translation>Im Schlüsselbund gespeichert, nie im Projekt oder in den Einstellungen. Jeder Anbieter hat seinen eigenen Schlüssel.</translation>
    </message>
    <message>
        <source>No keyring is running, so the key can&apos;t be stored. Start your desktop&apos;s keyring (GNOME Keyring or KWallet) and save it again.</source>
        <translation>Es läuft kein Schlüsselbund, daher kann der Schlüssel nicht gespeichert werden. Starten Sie den Schlüsselbund Ihres Desktops (GNOME Keyring oder KWallet) und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Sends a tiny real request to check the handshake — most useful for a local model, the Claude command line, or an API key.</source>
        <translation>Sendet eine winzige echte Anfrage, um die Verbindung zu prüfen — am nützlichsten bei einem lokalen Modell, der Claude-Befehlszeile oder einem API-Schlüssel.</translation>
    </message>
    <message>
        <source>When on, Rewrite Selection defaults to Suggest Edits — the AI&apos;s changes arrive as tracked suggestions you accept or reject, rather than replacing your text outright</source>
        <translation>Wenn eingeschaltet, verwendet „Auswahl umschreiben“ standardmäßig „Änderungen vorschlagen“ — die Änderungen der KI kommen als nachverfolgte Vorschläge, die Sie annehmen oder ablehnen, statt Ihren Text direkt zu ersetzen</translation>
    </message>
    <message>
        <source>Quick instructions offered in Rewrite Selection. Add, edit, or delete them here.</source>
        <translation>Kurze Anweisungen, die „Auswahl umschreiben“ anbietet. Hier hinzufügen, bearbeiten oder löschen.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not save “%1”: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is a symbolic link.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Es ist ein symbolischer Link.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is not a regular file.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Could not save “%1”: a file of that name already exists.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Eine Datei dieses Namens gibt es bereits.</translation>
    </message>
    <message>
        <source>Could not save “%1”: its folder could not be created.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Sein Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not read “%1”: it is not a regular file.</source>
        <translation>„%1“ konnte nicht gelesen werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Could not save the file: it has no name.</source>
        <translation>Die Datei konnte nicht gespeichert werden: Sie hat keinen Namen.</translation>
    </message>
    <message>
        <source>“%1” changed meanwhile and was left as it is.</source>
        <translation>„%1“ hat sich inzwischen geändert und wurde so belassen.</translation>
    </message>
</context>
<context>
    <name>AuditFinding</name>
    <message>
        <source>Broken cross-reference</source>
        <translation>Defekter Querverweis</translation>
    </message>
    <message>
        <source>Never referenced</source>
        <translation>Nie verwiesen</translation>
    </message>
    <message>
        <source>Duplicate label</source>
        <translation>Doppelte Marke</translation>
    </message>
    <message>
        <source>Citation not in bibliography</source>
        <translation>Zitat nicht in der Bibliografie</translation>
    </message>
    <message>
        <source>In the bibliography, never cited</source>
        <translation>In der Bibliografie, nie zitiert</translation>
    </message>
    <message>
        <source>Duplicate bibliography entry</source>
        <translation>Doppelter Bibliografieeintrag</translation>
    </message>
    <message>
        <source>Bibliography entry missing fields</source>
        <translation>Bibliografieeintrag mit fehlenden Feldern</translation>
    </message>
    <message>
        <source>Inconsistent term</source>
        <translation>Uneinheitlicher Begriff</translation>
    </message>
    <message>
        <source>Acronym used before defined</source>
        <translation>Abkürzung vor ihrer Definition verwendet</translation>
    </message>
    <message>
        <source>Acronym defined twice</source>
        <translation>Abkürzung zweimal definiert</translation>
    </message>
    <message>
        <source>Heading level skipped</source>
        <translation>Überschriftenebene übersprungen</translation>
    </message>
    <message>
        <source>Section with no text</source>
        <translation>Abschnitt ohne Text</translation>
    </message>
    <message>
        <source>Figure never used</source>
        <translation>Abbildung nie verwendet</translation>
    </message>
    <message>
        <source>Figure older than its source</source>
        <translation>Abbildung älter als ihre Quelle</translation>
    </message>
</context>
<context>
    <name>AuditFindings</name>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — define once, at first use.</source>
        <translation>
            <numerusform>%n-mal definiert (%1) — nur einmal definieren, bei der ersten Verwendung.</numerusform>
            <numerusform>%n-mal definiert (%1) — nur einmal definieren, bei der ersten Verwendung.</numerusform>
        </translation>
    </message>
    <message>
        <source>First used here, but only defined later (in %1). Move the definition to first use.</source>
        <translation>Hier zuerst verwendet, aber erst später definiert (in %1). Verschieben Sie die Definition an die erste Verwendung.</translation>
    </message>
    <message>
        <source>@%1 doesn&apos;t match any cross-reference label in the manuscript.</source>
        <translation>@%1 passt zu keiner Querverweismarke im Manuskript.</translation>
    </message>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — references resolve to the first.</source>
        <translation>
            <numerusform>%n-mal definiert (%1) — Verweise führen zur ersten Stelle.</numerusform>
            <numerusform>%n-mal definiert (%1) — Verweise führen zur ersten Stelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>This cross-reference label is never referenced with @%1.</source>
        <translation>Auf diese Querverweismarke wird nie mit @%1 verwiesen.</translation>
    </message>
    <message>
        <source>@%1 isn&apos;t a key in this project&apos;s bibliography.</source>
        <translation>@%1 ist kein Schlüssel in der Bibliografie dieses Projekts.</translation>
    </message>
    <message>
        <source>%1 — in the .bib, but nothing cites it.</source>
        <translation>%1 — in der .bib-Datei, aber nichts zitiert es.</translation>
    </message>
    <message>
        <source>Same title as “%1” — the reference list will show it twice.</source>
        <translation>Gleicher Titel wie „%1“ — das Literaturverzeichnis zeigt ihn zweimal.</translation>
    </message>
    <message>
        <source>Missing %1 — the citation will render incompletely.</source>
        <translation>%1 fehlt — das Zitat wird unvollständig dargestellt.</translation>
    </message>
    <message>
        <source>“%1” has a heading and no text under it.</source>
        <translation>„%1“ hat eine Überschrift und keinen Text darunter.</translation>
    </message>
    <message>
        <source>Jumps from level %1 to %2 — level %3 is missing.</source>
        <translation>Springt von Ebene %1 zu Ebene %2 — Ebene %3 fehlt.</translation>
    </message>
    <message>
        <source>In the project, referenced by no document.</source>
        <translation>Im Projekt, aber von keinem Dokument verwendet.</translation>
    </message>
    <message>
        <source>%1 was changed after this was last generated — the manuscript may be showing an old plot.</source>
        <translation>%1 wurde geändert, nachdem dies zuletzt erzeugt wurde — das Manuskript zeigt vielleicht ein altes Diagramm.</translation>
    </message>
    <message>
        <source>Spelled more than one way: %1.</source>
        <translation>Unterschiedlich geschrieben: %1.</translation>
    </message>
</context>
<context>
    <name>BibliographyHealth</name>
    <message>
        <source>No bibliography entries found — add references to the Bibliography folder first.</source>
        <translation>Keine Literatureinträge gefunden — fügen Sie zuerst Literaturangaben zum Ordner „Bibliography“ hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n reference(s) against Crossref…</source>
        <translation>
            <numerusform>%n Literaturangabe wird mit Crossref abgeglichen…</numerusform>
            <numerusform>%n Literaturangaben werden mit Crossref abgeglichen…</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Crossref — the bibliography health check needs a network connection. Missing-DOI checks were still run.</source>
        <translation>Crossref war nicht erreichbar — die Prüfung der Literaturangaben braucht eine Netzwerkverbindung. Die Prüfung auf fehlende DOIs lief trotzdem.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) — report in Research</source>
        <translation>
            <numerusform>%n Befund — Bericht in Research</numerusform>
            <numerusform>%n Befunde — Bericht in Research</numerusform>
        </translation>
    </message>
    <message>
        <source>Bibliography is healthy — report in Research</source>
        <translation>Die Literaturangaben sind in Ordnung — Bericht in Research</translation>
    </message>
    <message>
        <source>%1 — a RETRACTION has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1 — für %2 wurde ein WIDERRUF veröffentlicht (%3). Vor dem Zitieren prüfen.</translation>
    </message>
    <message>
        <source>%1 — a withdrawal has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1 — für %2 wurde eine Rücknahme veröffentlicht (%3). Vor dem Zitieren prüfen.</translation>
    </message>
    <message>
        <source>%1 — an expression of concern has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1 — für %2 wurde eine Besorgniserklärung veröffentlicht (%3). Vor dem Zitieren prüfen.</translation>
    </message>
    <message>
        <source>Bibliography Health Report</source>
        <translation>Bericht zur Bibliografieprüfung</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n DOIs checked against Crossref</source>
        <translation>
            <numerusform>%n DOI bei Crossref geprüft</numerusform>
            <numerusform>%n DOIs bei Crossref geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>No problems found — every checked DOI resolves, nothing is retracted, and no cited preprint has a published successor. ✓</source>
        <translation>Keine Probleme gefunden — jede geprüfte DOI wird aufgelöst, nichts ist widerrufen, und kein zitierter Preprint hat eine veröffentlichte Nachfolgefassung. ✓</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>Einen Blick wert</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>%1 — no %2 field (%3). Most journals require DOIs in the reference list.</source>
        <translation>%1 — kein Feld %2 (%3). Die meisten Fachzeitschriften verlangen DOIs im Literaturverzeichnis.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — not checked (run cap of %n DOIs reached).</source>
        <translation>
            <numerusform>%1 — nicht geprüft (Höchstzahl von %n DOI pro Durchlauf erreicht).</numerusform>
            <numerusform>%1 — nicht geprüft (Höchstzahl von %n DOIs pro Durchlauf erreicht).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — cites the PREPRINT; the published version exists: %2 (%3). Consider citing the journal version.</source>
        <translation>%1 — zitiert den PREPRINT; die veröffentlichte Fassung gibt es bereits: %2 (%3). Zitieren Sie besser die Zeitschriftenfassung.</translation>
    </message>
    <message>
        <source>%1 — DOI %2 is not registered at Crossref. Check it for a typo (%3).</source>
        <translation>%1 — die DOI %2 ist bei Crossref nicht registriert. Prüfen Sie sie auf Tippfehler (%3).</translation>
    </message>
    <message>
        <source>%1 — couldn&apos;t reach Crossref for %2 (offline?).</source>
        <translation>%1 — Crossref war für %2 nicht erreichbar (offline?).</translation>
    </message>
</context>
<context>
    <name>BibliographyMenu</name>
    <message numerus="yes">
        <source>Bibliography — %n reference(s)</source>
        <translation>
            <numerusform>Bibliografie — %n Literaturangabe</numerusform>
            <numerusform>Bibliografie — %n Literaturangaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BinderCreation</name>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>BinderItem</name>
    <message>
        <source>A binder item in the manifest has a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Ein Binder-Eintrag im Manifest hat unter „%1“ einen Wert des falschen Typs.</translation>
    </message>
</context>
<context>
    <name>BinderPlacement</name>
    <message>
        <source>Folders can live at the top level of the binder, inside the Draft, and inside Research and Templates — but not inside References or Trash. Inside the Draft you can also nest documents Scrivener-style: a document with children works like a folder and keeps its own text (use “%1”, or Ctrl+Shift+Right to indent).</source>
        <translation>Ordner können auf der obersten Ebene des Binders liegen, im Entwurf sowie in Research und Vorlagen — aber nicht in Literaturangaben oder im Papierkorb. Im Entwurf können Sie Dokumente auch im Scrivener-Stil verschachteln: Ein Dokument mit Unterdokumenten verhält sich wie ein Ordner und behält seinen eigenen Text („%1“ verwenden oder mit Strg+Umschalt+Rechts einrücken).</translation>
    </message>
    <message>
        <source>Only documents can sit above the draft folder — a folder there would become the draft. To make a folder the draft, right-click it and choose %1.</source>
        <translation>Über dem Entwurfsordner können nur Dokumente liegen — ein Ordner dort würde zum Entwurf. Um einen Ordner zum Entwurf zu machen, klicken Sie ihn mit der rechten Maustaste an und wählen Sie „%1“.</translation>
    </message>
</context>
<context>
    <name>BinderRenaming</name>
    <message>
        <source>“%1” could not be renamed: this window cannot rename its file.</source>
        <translation>„%1“ konnte nicht umbenannt werden: Dieses Fenster kann seine Datei nicht umbenennen.</translation>
    </message>
    <message>
        <source>Could not convert %1: %2</source>
        <translation>%1 konnte nicht umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>A file named %1 already exists.</source>
        <translation>Eine Datei namens %1 gibt es bereits.</translation>
    </message>
</context>
<context>
    <name>BinderRowFace</name>
    <message>
        <source>Stale figure — its script or data changed since it was drawn (Run Stale Scripts)</source>
        <translation>Veraltete Abbildung — ihr Skript oder ihre Daten haben sich geändert, seit sie erzeugt wurde (Veraltete Skripte ausführen)</translation>
    </message>
</context>
<context>
    <name>BinderTextDocument</name>
    <message>
        <source>Another version of %1 is on disk and could not be kept.</source>
        <translation>Eine andere Fassung von %1 liegt auf dem Datenträger und konnte nicht aufbewahrt werden.</translation>
    </message>
</context>
<context>
    <name>BinderTrash</name>
    <message>
        <source>The draft and the special folders are a fixed part of the project — %1 can&apos;t be deleted. Its contents can be moved to the Trash individually.</source>
        <translation>Der Entwurf und die besonderen Ordner sind ein fester Teil des Projekts — %1 kann nicht gelöscht werden. Sein Inhalt kann einzeln in den Papierkorb verschoben werden.</translation>
    </message>
</context>
<context>
    <name>BoardCards</name>
    <message>
        <source>Couldn&apos;t set the canvas background: %1</source>
        <translation>Der Hintergrund der Leinwand konnte nicht festgelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>BoardFiles</name>
    <message>
        <source>Could not copy %1 onto the board.</source>
        <translation>%1 konnte nicht auf die Pinnwand kopiert werden.</translation>
    </message>
    <message>
        <source>Could not save onto the board: %1</source>
        <translation>Konnte nicht auf der Pinnwand gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t look like a web address.</source>
        <translation>%1 sieht nicht wie eine Webadresse aus.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available on disk yet (it may still be downloading from the cloud drive).</source>
        <translation>%1 ist noch nicht auf dem Datenträger verfügbar (vielleicht wird es noch vom Cloud-Laufwerk heruntergeladen).</translation>
    </message>
    <message>
        <source>Could not move to Research: %1</source>
        <translation>Konnte nicht nach Research verschoben werden: %1</translation>
    </message>
</context>
<context>
    <name>BoardHeaderRules</name>
    <message>
        <source>Click to rename “%1”</source>
        <translation>Klicken, um „%1“ umzubenennen</translation>
    </message>
    <message>
        <source>Open “%1” in the corkboard</source>
        <translation>„%1“ in der Pinnwand öffnen</translation>
    </message>
    <message>
        <source>Open “%1” in the editor</source>
        <translation>„%1“ im Editor öffnen</translation>
    </message>
    <message>
        <source>Back to the top-level board</source>
        <translation>Zurück zur obersten Pinnwand</translation>
    </message>
    <message>
        <source>Unlock the outline folder so it can follow binder selection</source>
        <translation>Gliederungsordner entsperren, damit er der Auswahl im Binder folgt</translation>
    </message>
    <message>
        <source>Lock the outline to this folder while the editor follows selection</source>
        <translation>Gliederung an diesen Ordner binden, während der Editor der Auswahl folgt</translation>
    </message>
    <message>
        <source>Unlock outline folder</source>
        <translation>Gliederungsordner entsperren</translation>
    </message>
    <message>
        <source>Lock outline folder</source>
        <translation>Gliederungsordner sperren</translation>
    </message>
    <message>
        <source>Unlock the editor to show the selected corkboard card</source>
        <translation>Editor entsperren, um die gewählte Karte der Pinnwand zu zeigen</translation>
    </message>
    <message>
        <source>Unlock editor selection</source>
        <translation>Editorauswahl entsperren</translation>
    </message>
    <message>
        <source>Lock the editor to %1; corkboard selection will not replace it</source>
        <translation>Editor auf %1 sperren; die Auswahl in der Pinnwand ersetzt es nicht</translation>
    </message>
    <message>
        <source>Lock editor to %1</source>
        <translation>Editor auf %1 sperren</translation>
    </message>
</context>
<context>
    <name>BoardItem</name>
    <message>
        <source>A board object has a missing or invalid &quot;%1&quot;.</source>
        <translation>Bei einem Objekt der Pinnwand fehlt „%1“ oder ist ungültig.</translation>
    </message>
</context>
<context>
    <name>BoardNoteConversion</name>
    <message>
        <source>Could not create the document file — the note was left unchanged.</source>
        <translation>Die Dokumentdatei konnte nicht angelegt werden — die Notiz blieb unverändert.</translation>
    </message>
</context>
<context>
    <name>BuiltInTemplates</name>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Essay</translation>
    </message>
    <message>
        <source>Novel</source>
        <translation>Roman</translation>
    </message>
    <message>
        <source>Quarto Report</source>
        <translation>Quarto-Bericht</translation>
    </message>
    <message>
        <source>Typst Article</source>
        <translation>Typst-Artikel</translation>
    </message>
    <message>
        <source>Velto Showcase</source>
        <translation>Velto-Rundgang</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Fiction</source>
        <translation>Belletristik</translation>
    </message>
    <message>
        <source>Non-fiction</source>
        <translation>Sachtext</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>My Templates</source>
        <translation>Meine Vorlagen</translation>
    </message>
    <message>
        <source>An empty project.</source>
        <translation>Ein leeres Projekt.</translation>
    </message>
    <message>
        <source>A short argument with an introduction, body and conclusion.</source>
        <translation>Eine kurze Argumentation mit Einleitung, Hauptteil und Schluss.</translation>
    </message>
    <message>
        <source>Parts and chapters, with folders for characters and places.</source>
        <translation>Teile und Kapitel, mit Ordnern für Figuren und Schauplätze.</translation>
    </message>
    <message>
        <source>A report with executable code cells, rendered by Quarto.</source>
        <translation>Ein Bericht mit ausführbaren Code-Zellen, gesetzt mit Quarto.</translation>
    </message>
    <message>
        <source>An article typeset with Typst.</source>
        <translation>Ein mit Typst gesetzter Artikel.</translation>
    </message>
    <message>
        <source>A tour of the writing tools: review markup, citations and research files.</source>
        <translation>Ein Rundgang durch die Schreibwerkzeuge: Überarbeitungsmarkierungen, Zitate und Recherchedateien.</translation>
    </message>
    <message>
        <source>Part One</source>
        <translation>Teil 1</translation>
    </message>
    <message>
        <source>Chapter 1</source>
        <translation>Kapitel 1</translation>
    </message>
    <message>
        <source>Chapter 2</source>
        <translation>Kapitel 2</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Protagonist</source>
        <translation>Hauptfigur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Wants:</source>
        <translation>Wünsche:</translation>
    </message>
    <message>
        <source>Fears:</source>
        <translation>Ängste:</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Schauplätze</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <source>State the question and why it matters.</source>
        <translation>Die Frage stellen und sagen, warum sie wichtig ist.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumentation</translation>
    </message>
    <message>
        <source>Make one point per paragraph.</source>
        <translation>Ein Gedanke pro Absatz.</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Schluss</translation>
    </message>
    <message>
        <source>Answer the question you asked.</source>
        <translation>Die gestellte Frage beantworten.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Hauptteil</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>This project shows what the editor can do. {++Suggested text++}{&gt;&gt;@Editor&lt;&lt;} appears like this.</source>
        <translation>Dieses Projekt zeigt, was der Editor kann. {++Vorgeschlagener Text++}{&gt;&gt;@Editor&lt;&lt;} sieht so aus.</translation>
    </message>
    <message>
        <source>Citations</source>
        <translation>Zitate</translation>
    </message>
    <message>
        <source>Cite a source as [@example2024].</source>
        <translation>Zitieren Sie eine Quelle so: [@example2024].</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
</context>
<context>
    <name>CSLStyles</name>
    <message>
        <source>APA (7th edition)</source>
        <translation>APA (7. Auflage)</translation>
    </message>
    <message>
        <source>Chicago (author–date)</source>
        <translation>Chicago (Autor–Jahr)</translation>
    </message>
    <message>
        <source>Chicago (notes &amp; bibliography)</source>
        <translation>Chicago (Fußnoten &amp; Bibliografie)</translation>
    </message>
    <message>
        <source>MLA (9th edition)</source>
        <translation>MLA (9. Auflage)</translation>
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
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CardCommandText</name>
    <message>
        <source>%1 exports are written directly — no pandoc run.</source>
        <translation>%1-Exporte werden direkt geschrieben — ohne pandoc.</translation>
    </message>
    <message>
        <source>This card renders with Quarto; the pandoc command it would run is:</source>
        <translation>Diese Karte wird mit Quarto erzeugt; der pandoc-Befehl, den sie ausführen würde, lautet:</translation>
    </message>
    <message>
        <source>This card renders the PDF with Typst; the pandoc command it would run is:</source>
        <translation>Diese Karte erzeugt das PDF mit Typst; der pandoc-Befehl, den sie ausführen würde, lautet:</translation>
    </message>
    <message>
        <source>then the post-process command:</source>
        <translation>danach der Nachbearbeitungsbefehl:</translation>
    </message>
    <message>
        <source>Velto can’t read this file to see what it sets — pandoc will look for it when you compile.</source>
        <translation>Velto kann diese Datei nicht lesen, um zu sehen, was sie festlegt — pandoc sucht sie beim Kompilieren.</translation>
    </message>
    <message>
        <source>The file sets no top-level options.</source>
        <translation>Die Datei legt keine Optionen auf oberster Ebene fest.</translation>
    </message>
    <message>
        <source>It sets: %1. Switches for these are left to the file.</source>
        <translation>Sie legt fest: %1. Die Schalter dafür überlässt Velto der Datei.</translation>
    </message>
</context>
<context>
    <name>ChatPrompt</name>
    <message>
        <source>Answered using: </source>
        <translation>Beantwortet mit: </translation>
    </message>
    <message>
        <source>No matching passages in the project — answered without project context.</source>
        <translation>Keine passenden Stellen im Projekt — ohne Projektkontext beantwortet.</translation>
    </message>
</context>
<context>
    <name>ClosingPrompt</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Waiting for the Disk</source>
        <translation>Warten auf den Datenträger</translation>
    </message>
    <message>
        <source>The last changes are still on their way to the disk, which has not answered for %1 s. The window closes as soon as they are saved.</source>
        <translation>Die letzten Änderungen sind noch auf dem Weg zum Datenträger, der seit %1 s nicht antwortet. Das Fenster schließt sich, sobald sie gesichert sind.</translation>
    </message>
    <message>
        <source>Text Not Saved</source>
        <translation>Text nicht gesichert</translation>
    </message>
    <message>
        <source>%1 could not be saved, and no copy of it could be kept anywhere: its unsaved text is only in this window.</source>
        <translation>%1 konnte nicht gesichert werden, und nirgends konnte eine Kopie davon aufbewahrt werden: Der ungesicherte Text ist nur in diesem Fenster.</translation>
    </message>
    <message>
        <source>%1 could not be saved, and no copy of them could be kept anywhere: their unsaved text is only in this window.</source>
        <translation>%1 konnten nicht gesichert werden, und nirgends konnte eine Kopie davon aufbewahrt werden: Der ungesicherte Text ist nur in diesem Fenster.</translation>
    </message>
    <message>
        <source>Save again once there is room, or copy the text somewhere safe before you quit.</source>
        <translation>Sichern Sie erneut, sobald Platz ist, oder kopieren Sie den Text an einen sicheren Ort, bevor Sie beenden.</translation>
    </message>
    <message>
        <source>Save again once there is room, or copy the text somewhere safe before you close the window.</source>
        <translation>Sichern Sie erneut, sobald Platz ist, oder kopieren Sie den Text an einen sicheren Ort, bevor Sie das Fenster schließen.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Erneut sichern</translation>
    </message>
    <message>
        <source>Copy the Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The text is on the clipboard: paste it somewhere that can keep it, such as another disk or an e-mail, before you go on.</source>
        <translation>Der Text ist in der Zwischenablage: Fügen Sie ihn an einem Ort ein, der ihn behalten kann, etwa auf einem anderen Datenträger oder in einer E-Mail, bevor Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>CloudAccountError</name>
    <message>
        <source>Sign in to Velto Cloud first.</source>
        <translation>Melden Sie sich zuerst bei Velto Cloud an.</translation>
    </message>
    <message>
        <source>The server&apos;s answer couldn&apos;t be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>Die Wiederherstellungs-Schlüsselbox konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1.</source>
        <translation>Der Server antwortete mit HTTP %1.</translation>
    </message>
</context>
<context>
    <name>CloudAccountPane</name>
    <message>
        <source>Velto Cloud isn&apos;t started in this program.</source>
        <translation>Velto Cloud ist in diesem Programm nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>CloudAccountRules</name>
    <message>
        <source>New here? The same step creates your account. Signing in sends only your email address to the server.</source>
        <translation>Neu hier? Derselbe Schritt legt Ihr Konto an. Beim Anmelden wird nur Ihre E-Mail-Adresse an den Server gesendet.</translation>
    </message>
    <message>
        <source>New here? The same step creates your account. Signing in sends only your email address to %1.</source>
        <translation>Neu hier? Derselbe Schritt legt Ihr Konto an. Beim Anmelden wird nur Ihre E-Mail-Adresse an %1 gesendet.</translation>
    </message>
    <message>
        <source>We emailed a 6-digit code to %1. Enter it here — or open the link in that message on any device.</source>
        <translation>Wir haben einen 6-stelligen Code an %1 gesendet. Geben Sie ihn hier ein — oder öffnen Sie den Link in dieser Nachricht auf einem beliebigen Gerät.</translation>
    </message>
    <message>
        <source>We emailed a 6-digit code to %1.</source>
        <translation>Wir haben einen 6-stelligen Code an %1 gesendet.</translation>
    </message>
    <message>
        <source>Development server — your code is %1.</source>
        <translation>Entwicklungsserver — Ihr Code ist %1.</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>No keyring on this computer can keep your sign-in, so it is kept for this session only — you&apos;ll sign in again after Velto Writer quits.</source>
        <translation>Kein Schlüsselbund auf diesem Computer kann Ihre Anmeldung aufbewahren, daher gilt sie nur für diese Sitzung — nach dem Beenden von Velto Writer melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>No keyring on this computer can keep this project&apos;s key, so it is kept for this session only — after Velto Writer quits, the project stops syncing until you open its share link again.</source>
        <translation>Kein Schlüsselbund auf diesem Computer kann den Schlüssel dieses Projekts aufbewahren, daher gilt er nur für diese Sitzung — nach dem Beenden von Velto Writer wird das Projekt nicht mehr synchronisiert, bis Sie seinen Freigabelink erneut öffnen.</translation>
    </message>
</context>
<context>
    <name>CloudCompile</name>
    <message>
        <source>Sign in to Velto Cloud, or open a project shared through it, to compile on the server.</source>
        <translation>Melden Sie sich bei Velto Cloud an oder öffnen Sie ein darüber freigegebenes Projekt, um auf dem Server zu kompilieren.</translation>
    </message>
    <message>
        <source>Sending the manuscript…</source>
        <translation>Manuskript wird gesendet…</translation>
    </message>
    <message>
        <source>The project could not be packed for the server.</source>
        <translation>Das Projekt konnte nicht für den Server gepackt werden.</translation>
    </message>
</context>
<context>
    <name>CloudConflicts</name>
    <message numerus="yes">
        <source>Another device&apos;s version of %n document(s) was saved separately by the sync service. Your text is unchanged; the other versions are in %1.</source>
        <translation>
            <numerusform>Die Fassung eines anderen Geräts von %n Dokument wurde vom Synchronisierungsdienst getrennt gespeichert. Ihr Text ist unverändert; die anderen Fassungen liegen in %1.</numerusform>
            <numerusform>Die Fassungen eines anderen Geräts von %n Dokumenten wurden vom Synchronisierungsdienst getrennt gespeichert. Ihr Text ist unverändert; die anderen Fassungen liegen in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The binder from another device was saved as a separate copy. Its documents have been added back to the binder; check their order.</source>
        <translation>Der Binder eines anderen Geräts wurde als eigene Kopie gespeichert. Seine Dokumente wurden wieder in den Binder aufgenommen; prüfen Sie ihre Reihenfolge.</translation>
    </message>
</context>
<context>
    <name>CloudDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>End-to-end encrypt this project</source>
        <translation>Dieses Projekt Ende-zu-Ende verschlüsseln</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Passphrase again</source>
        <translation>Passphrase wiederholen</translation>
    </message>
    <message>
        <source>Hint (optional — shown when unlocking; never the passphrase itself)</source>
        <translation>Hinweis (optional — wird beim Entsperren gezeigt; nie die Passphrase selbst)</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Open Shared Project</source>
        <translation>Freigegebenes Projekt öffnen</translation>
    </message>
    <message>
        <source>Paste the project’s share link. You’ll co-author it live, and a working copy is kept on this computer.</source>
        <translation>Fügen Sie den Freigabelink des Projekts ein. Sie schreiben live mit, und auf diesem Computer wird eine Arbeitskopie aufbewahrt.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>That doesn’t look like a Velto Writer share link. A share link looks like https://your-server/p/ID#key.</source>
        <translation>Das sieht nicht nach einem Freigabelink von Velto Writer aus. Ein Freigabelink sieht so aus: https://your-server/p/ID#key.</translation>
    </message>
    <message>
        <source>Project name: %1</source>
        <translation>Projektname: %1</translation>
    </message>
</context>
<context>
    <name>CloudNetwork</name>
    <message>
        <source>Only a server on this computer may be reached over plain http; a server elsewhere needs an https address.</source>
        <translation>Nur ein Server auf diesem Computer darf über einfaches http erreicht werden; ein Server anderswo braucht eine https-Adresse.</translation>
    </message>
    <message>
        <source>The server sent more than this request can take, so its answer was dropped.</source>
        <translation>Der Server sandte mehr, als diese Anfrage aufnehmen kann, daher wurde seine Antwort verworfen.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Der Server hat zu lange nicht geantwortet.</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Der Server hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>Die Adresse des Servers wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified, so no connection was made.</source>
        <translation>Das Zertifikat des Servers konnte nicht geprüft werden, daher wurde keine Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The file to send could not be read.</source>
        <translation>Die zu sendende Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CloudProjectRows</name>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>Not on this computer — click to download</source>
        <translation>Nicht auf diesem Computer — zum Herunterladen klicken</translation>
    </message>
    <message>
        <source>Needs its key — unlock with your recovery passphrase, or open the share link here once</source>
        <translation>Braucht seinen Schlüssel — mit Ihrer Wiederherstellungs-Passphrase entsperren oder den Freigabelink einmal hier öffnen</translation>
    </message>
    <message>
        <source>Needs its key — open the share link on this computer once</source>
        <translation>Braucht seinen Schlüssel — öffnen Sie den Freigabelink einmal auf diesem Computer</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Von diesem Computer entfernen</translation>
    </message>
    <message>
        <source>Download and Open</source>
        <translation>Herunterladen und öffnen</translation>
    </message>
    <message>
        <source>Unlock with Passphrase…</source>
        <translation>Mit Passphrase entsperren…</translation>
    </message>
    <message>
        <source>Remove from My Cloud List</source>
        <translation>Aus meiner Cloud-Liste entfernen</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud…</source>
        <translation>Aus Velto Cloud löschen…</translation>
    </message>
</context>
<context>
    <name>CloudPublishing</name>
    <message>
        <source>Creating the project on Velto Cloud…</source>
        <translation>Projekt wird in Velto Cloud angelegt…</translation>
    </message>
    <message>
        <source>Uploading documents (%1 of %2)…</source>
        <translation>Dokumente werden hochgeladen (%1 von %2)…</translation>
    </message>
    <message>
        <source>Uploading research files (%1 of %2)…</source>
        <translation>Recherchedateien werden hochgeladen (%1 von %2)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Wird abgeschlossen…</translation>
    </message>
    <message>
        <source>Save to Velto Cloud</source>
        <translation>In Velto Cloud speichern</translation>
    </message>
    <message>
        <source>The project is created in your Velto Cloud account and opens here. It syncs to every device signed in to the account, and you can share it from the project window.</source>
        <translation>Das Projekt wird in Ihrem Velto-Cloud-Konto angelegt und hier geöffnet. Es wird mit jedem an diesem Konto angemeldeten Gerät synchronisiert, und Sie können es aus dem Projektfenster freigeben.</translation>
    </message>
    <message>
        <source>The project is created on this self-hosted server and opens here. It syncs through its share links — keep the owner link safe.</source>
        <translation>Das Projekt wird auf diesem selbst betriebenen Server angelegt und hier geöffnet. Es wird über seine Freigabelinks synchronisiert — bewahren Sie den Eigentümerlink sicher auf.</translation>
    </message>
    <message>
        <source>Move “%1” to Velto Cloud?</source>
        <translation>„%1“ in Velto Cloud verschieben?</translation>
    </message>
    <message>
        <source>A copy of the project goes to your Velto Cloud account and this window switches to it, syncing from now on. The original at %1 stays where it is, untouched.</source>
        <translation>Eine Kopie des Projekts geht in Ihr Velto-Cloud-Konto, und dieses Fenster wechselt zu ihr und synchronisiert ab jetzt. Das Original unter %1 bleibt unberührt, wo es ist.</translation>
    </message>
    <message>
        <source>A copy of the project goes to this self-hosted server and this window switches to it, syncing through its owner link. The original at %1 stays where it is, untouched.</source>
        <translation>Eine Kopie des Projekts geht auf diesen selbst betriebenen Server, und dieses Fenster wechselt zu ihr und synchronisiert über ihren Eigentümerlink. Das Original unter %1 bleibt unberührt, wo es ist.</translation>
    </message>
    <message>
        <source>Encrypted projects are sealed on your devices; the server stores only ciphertext. Web features that read the text (compile, publish, server-side merge) are off for them, and the key lives only in your share link and this computer&apos;s keyring — lose both and nobody can open it.</source>
        <translation>Verschlüsselte Projekte werden auf Ihren Geräten versiegelt; der Server speichert nur Chiffretext. Webfunktionen, die den Text lesen (Kompilieren, Veröffentlichen, Zusammenführen auf dem Server), sind für sie aus, und der Schlüssel liegt nur in Ihrem Freigabelink und im Schlüsselbund dieses Computers — verlieren Sie beides, kann niemand es öffnen.</translation>
    </message>
    <message>
        <source>This project is already a shared project — it&apos;s on the server it came from.</source>
        <translation>Dieses Projekt ist bereits ein freigegebenes Projekt — es liegt auf dem Server, von dem es kam.</translation>
    </message>
    <message>
        <source>Files Kept on This Computer</source>
        <translation>Auf diesem Computer behaltene Dateien</translation>
    </message>
    <message>
        <source>Sign in to your Velto Cloud account first (%1, or “Account…” in the welcome window), then try again.</source>
        <translation>Melden Sie sich zuerst bei Ihrem Velto-Cloud-Konto an (%1 oder „Konto…“ im Willkommensfenster) und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>CloudServer</name>
    <message>
        <source>Enter the address of a server.</source>
        <translation>Geben Sie die Adresse eines Servers ein.</translation>
    </message>
    <message>
        <source>A server address begins with https:// (or nothing).</source>
        <translation>Eine Serveradresse beginnt mit https:// (oder mit nichts).</translation>
    </message>
    <message>
        <source>That is not a server address.</source>
        <translation>Das ist keine Serveradresse.</translation>
    </message>
    <message>
        <source>No HTTP answer.</source>
        <translation>Keine HTTP-Antwort.</translation>
    </message>
    <message>
        <source>HTTP %1 — not a Velto Cloud server.</source>
        <translation>HTTP %1 — kein Velto-Cloud-Server.</translation>
    </message>
</context>
<context>
    <name>CloudTrash</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 and %n other(s)</source>
        <translation>
            <numerusform>%1, %2 und %n weiteres</numerusform>
            <numerusform>%1, %2 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>No project is open to put it back into.</source>
        <translation>Es ist kein Projekt geöffnet, in das es zurückgelegt werden könnte.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash beside the project.</source>
        <translation>%1 liegt nicht mehr im Papierkorb neben dem Projekt.</translation>
    </message>
    <message>
        <source>%1 could not be moved back into the project.</source>
        <translation>%1 konnte nicht zurück ins Projekt verschoben werden.</translation>
    </message>
    <message>
        <source>%1 was deleted for good on Velto Cloud (emptied from the Trash elsewhere). This computer’s copy is kept in “%2”: %3 puts it back.</source>
        <translation>%1 wurde auf Velto Cloud endgültig gelöscht (anderswo aus dem Papierkorb entfernt). Die Kopie dieses Computers liegt in „%2“: %3 legt sie zurück.</translation>
    </message>
    <message>
        <source>%1 were deleted for good on Velto Cloud (emptied from the Trash elsewhere). This computer’s copies are kept in “%2”: %3 puts them back.</source>
        <translation>%1 wurden auf Velto Cloud endgültig gelöscht (anderswo aus dem Papierkorb entfernt). Die Kopien dieses Computers liegen in „%2“: %3 legt sie zurück.</translation>
    </message>
    <message>
        <source>%1 (%2) was deleted on Velto Cloud. This computer’s copy was moved to the trash beside the project instead of being erased: “%3”. %4 puts it back.</source>
        <translation>%1 (%2) wurde auf Velto Cloud gelöscht. Die Kopie dieses Computers wurde in den Papierkorb neben dem Projekt verschoben statt gelöscht: „%3“. %4 legt sie zurück.</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Find in File…</source>
        <translation>In Datei suchen…</translation>
    </message>
    <message>
        <source>Close Split Editor</source>
        <translation>Geteilten Editor schließen</translation>
    </message>
    <message>
        <source>Close Third Pane</source>
        <translation>Dritten Bereich schließen</translation>
    </message>
    <message>
        <source>Hide Binder &amp; Inspector</source>
        <translation>Binder &amp; Inspektor ausblenden</translation>
    </message>
    <message>
        <source>Show Binder &amp; Inspector</source>
        <translation>Binder &amp; Inspektor einblenden</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Auf Fenstergröße zoomen</translation>
    </message>
    <message>
        <source>Exit Composition Mode</source>
        <translation>Kompositionsmodus beenden</translation>
    </message>
    <message>
        <source>Stop Reading</source>
        <translation>Vorlesen beenden</translation>
    </message>
    <message>
        <source>Resume Reading</source>
        <translation>Vorlesen fortsetzen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Neues Projekt…</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Neues Typst-Dokument</translation>
    </message>
    <message>
        <source>New Lua Filter…</source>
        <translation>Neuer Lua-Filter…</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Neue Datei…</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Projekt öffnen…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>Open Shared Project…</source>
        <translation>Geteiltes Projekt öffnen…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Welcome Window</source>
        <translation>Willkommensfenster</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Research Files…</source>
        <translation>Recherchedateien…</translation>
    </message>
    <message>
        <source>Word Document…</source>
        <translation>Word-Dokument…</translation>
    </message>
    <message>
        <source>Word Review…</source>
        <translation>Word-Überarbeitung…</translation>
    </message>
    <message>
        <source>Bring a reviewed copy back: its comments, replies and tracked changes land in the documents they belong to.</source>
        <translation>Eine überarbeitete Kopie zurückholen: Ihre Kommentare, Antworten und nachverfolgten Änderungen landen in den Dokumenten, zu denen sie gehören.</translation>
    </message>
    <message>
        <source>Markdown File…</source>
        <translation>Markdown-Datei…</translation>
    </message>
    <message>
        <source>Scrivener Project…</source>
        <translation>Scrivener-Projekt…</translation>
    </message>
    <message>
        <source>Script (Python / R)…</source>
        <translation>Skript (Python / R)…</translation>
    </message>
    <message>
        <source>Web Page…</source>
        <translation>Webseite…</translation>
    </message>
    <message>
        <source>Export Project as Template…</source>
        <translation>Projekt als Vorlage exportieren…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>Kopie speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print Editor Text…</source>
        <translation>Editortext drucken…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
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
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy as Rich Text</source>
        <translation>Als formatierten Text kopieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation>Auswahl zum Suchen verwenden</translation>
    </message>
    <message>
        <source>Spelling and Grammar</source>
        <translation>Rechtschreibung und Grammatik</translation>
    </message>
    <message>
        <source>Show Spelling and Grammar</source>
        <translation>Rechtschreibung und Grammatik einblenden</translation>
    </message>
    <message>
        <source>Check Document Now</source>
        <translation>Dokument jetzt prüfen</translation>
    </message>
    <message>
        <source>Check Spelling While Typing</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Check Grammar With Spelling</source>
        <translation>Grammatik mit Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Correct Spelling Automatically</source>
        <translation>Rechtschreibung automatisch korrigieren</translation>
    </message>
    <message>
        <source>Find in Project…</source>
        <translation>Im Projekt suchen…</translation>
    </message>
    <message>
        <source>Replace in Project…</source>
        <translation>Im Projekt ersetzen…</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Aktuelle Suche sichern</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Element verschieben</translation>
    </message>
    <message>
        <source>Move Item Up</source>
        <translation>Element nach oben</translation>
    </message>
    <message>
        <source>Move Item Down</source>
        <translation>Element nach unten</translation>
    </message>
    <message>
        <source>Indent Item</source>
        <translation>Element einrücken</translation>
    </message>
    <message>
        <source>Outdent Item</source>
        <translation>Element ausrücken</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Corkboard + Editor</source>
        <translation>Pinnwand + Editor</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Arrange by Label</source>
        <translation>Nach Etikett anordnen</translation>
    </message>
    <message>
        <source>Arrange by Status</source>
        <translation>Nach Status anordnen</translation>
    </message>
    <message>
        <source>Outliner Mode</source>
        <translation>Gliederungsmodus</translation>
    </message>
    <message>
        <source>Command Palette…</source>
        <translation>Befehlspalette…</translation>
    </message>
    <message>
        <source>Split Editor</source>
        <translation>Editor teilen</translation>
    </message>
    <message>
        <source>Third Pane</source>
        <translation>Dritter Bereich</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Binder</translation>
    </message>
    <message>
        <source>Show Binder</source>
        <translation>Binder einblenden</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle ausklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <source>Show Format Bar</source>
        <translation>Formatleiste einblenden</translation>
    </message>
    <message>
        <source>Open Selected Item</source>
        <translation>Ausgewähltes Element öffnen</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Im Schnellreferenzfenster öffnen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Show Preview Window</source>
        <translation>Vorschaufenster einblenden</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau einblenden</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Literatur einblenden</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Inspektor einblenden</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Kommentare &amp; Vorschläge</translation>
    </message>
    <message>
        <source>Show Authorship Colours</source>
        <translation>Autorenfarben einblenden</translation>
    </message>
    <message>
        <source>Tint each passage of the live document in the colour of the co-author who wrote it.</source>
        <translation>Jede Passage des Live-Dokuments in der Farbe der Person einfärben, die sie geschrieben hat.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Increase Text Size</source>
        <translation>Text vergrößern</translation>
    </message>
    <message>
        <source>Decrease Text Size</source>
        <translation>Text verkleinern</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Textgröße zurücksetzen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Toggle Checkbox</source>
        <translation>Kontrollkästchen umschalten</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Zeile nach oben</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Zeile nach unten</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Zeile duplizieren</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Blockzitat</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblock</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Kommentar umschalten</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Add Wikilink</source>
        <translation>Wikilink einfügen</translation>
    </message>
    <message>
        <source>Add Footnote</source>
        <translation>Fußnote einfügen</translation>
    </message>
    <message>
        <source>Add Content Block</source>
        <translation>Inhaltsblock einfügen</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>An der Auswahl teilen</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Mit Auswahl als Titel teilen</translation>
    </message>
    <message>
        <source>Add Date</source>
        <translation>Datum einfügen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>Paste CSV/TSV as Table</source>
        <translation>CSV/TSV als Tabelle einfügen</translation>
    </message>
    <message>
        <source>Format Table</source>
        <translation>Tabelle formatieren</translation>
    </message>
    <message>
        <source>Format All Tables</source>
        <translation>Alle Tabellen formatieren</translation>
    </message>
    <message>
        <source>Edit Table…</source>
        <translation>Tabelle bearbeiten…</translation>
    </message>
    <message>
        <source>Edit Equation…</source>
        <translation>Formel bearbeiten…</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add Horizontal Rule</source>
        <translation>Horizontale Linie einfügen</translation>
    </message>
    <message>
        <source>Add Page Break</source>
        <translation>Seitenumbruch einfügen</translation>
    </message>
    <message>
        <source>Restart Section Numbering</source>
        <translation>Abschnittsnummerierung neu beginnen</translation>
    </message>
    <message>
        <source>Clean Up Text</source>
        <translation>Text bereinigen</translation>
    </message>
    <message>
        <source>Clear Styles</source>
        <translation>Stile entfernen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Quick Open Document…</source>
        <translation>Dokument schnell öffnen…</translation>
    </message>
    <message>
        <source>Go To…</source>
        <translation>Gehe zu…</translation>
    </message>
    <message>
        <source>Go To Document</source>
        <translation>Gehe zu Dokument</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Previous Document</source>
        <translation>Vorheriges Dokument</translation>
    </message>
    <message>
        <source>Next Document</source>
        <translation>Nächstes Dokument</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Lesezeichen…</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Lesezeichen für dieses Dokument</translation>
    </message>
    <message>
        <source>Graph View…</source>
        <translation>Graphansicht…</translation>
    </message>
    <message>
        <source>Today&apos;s Journal Entry</source>
        <translation>Heutiger Journaleintrag</translation>
    </message>
    <message>
        <source>Journal Panel</source>
        <translation>Journalbereich</translation>
    </message>
    <message>
        <source>Move to Velto Cloud…</source>
        <translation>In die Velto Cloud verschieben…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Re-scan Resources for Sync</source>
        <translation>Ressourcen für Synchronisierung neu einlesen</translation>
    </message>
    <message>
        <source>Files Deleted on Velto Cloud…</source>
        <translation>In der Velto Cloud gelöschte Dateien…</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Schnappschuss erstellen</translation>
    </message>
    <message>
        <source>Take Snapshot with Name…</source>
        <translation>Schnappschuss mit Namen erstellen…</translation>
    </message>
    <message>
        <source>Browse Snapshots…</source>
        <translation>Schnappschüsse durchsuchen…</translation>
    </message>
    <message>
        <source>File History</source>
        <translation>Dateiverlauf</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Auf gespeicherte Version zurücksetzen</translation>
    </message>
    <message>
        <source>Browse All Versions…</source>
        <translation>Alle Versionen durchsuchen…</translation>
    </message>
    <message>
        <source>Recover Synced Edits…</source>
        <translation>Synchronisierte Änderungen wiederherstellen…</translation>
    </message>
    <message>
        <source>Project Settings…</source>
        <translation>Projekteinstellungen…</translation>
    </message>
    <message>
        <source>Rename Project…</source>
        <translation>Projekt umbenennen…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager</source>
        <translation>Rechercheordner im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Clean Up Unused Files…</source>
        <translation>Unbenutzte Dateien aufräumen…</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Run Research Script</source>
        <translation>Rechercheskript ausführen</translation>
    </message>
    <message>
        <source>Run Stale Scripts</source>
        <translation>Veraltete Skripte ausführen</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Kompositionsmodus</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Schreibmaschinen-Bildlauf</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Focused Writing</source>
        <translation>Fokussiertes Schreiben</translation>
    </message>
    <message>
        <source>Insert Template</source>
        <translation>Vorlage einfügen</translation>
    </message>
    <message>
        <source>Author Entry (YAML)</source>
        <translation>Autoreneintrag (YAML)</translation>
    </message>
    <message>
        <source>Add Starter Snippets to Templates…</source>
        <translation>Startbausteine zu Vorlagen hinzufügen…</translation>
    </message>
    <message>
        <source>Figures &amp; Tables…</source>
        <translation>Abbildungen &amp; Tabellen…</translation>
    </message>
    <message>
        <source>Name Index…</source>
        <translation>Namensregister…</translation>
    </message>
    <message>
        <source>Tag Index…</source>
        <translation>Schlagwortregister…</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>25 Minutes</source>
        <translation>25 Minuten</translation>
    </message>
    <message>
        <source>45 Minutes</source>
        <translation>45 Minuten</translation>
    </message>
    <message>
        <source>End Sprint</source>
        <translation>Sprint beenden</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Syntaxhervorhebung</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Syntaxhervorhebung aktivieren</translation>
    </message>
    <message>
        <source>Nouns</source>
        <translation>Substantive</translation>
    </message>
    <message>
        <source>Verbs</source>
        <translation>Verben</translation>
    </message>
    <message>
        <source>Adjectives</source>
        <translation>Adjektive</translation>
    </message>
    <message>
        <source>Adverbs</source>
        <translation>Adverbien</translation>
    </message>
    <message>
        <source>Conjunctions</source>
        <translation>Konjunktionen</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Stilprüfung</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Stilprüfung aktivieren</translation>
    </message>
    <message>
        <source>Paused while a revision pass is on</source>
        <translation>Pausiert, solange ein Überarbeitungsdurchgang läuft</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Füllwörter</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Klischees</translation>
    </message>
    <message>
        <source>Redundancies</source>
        <translation>Redundanzen</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Literaturangabe aus DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Literaturangabe aus Zotero…</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Suggesting mode (Editing when off): snapshot the document, edit freely, then choose Show My Edits to mark everything you changed as reviewable suggestions.</source>
        <translation>Vorschlagsmodus (Bearbeiten, wenn aus): einen Schnappschuss des Dokuments erstellen, frei bearbeiten und dann „Meine Änderungen als Vorschläge zeigen“ wählen, um alles Geänderte als prüfbare Vorschläge zu markieren.</translation>
    </message>
    <message>
        <source>Show My Edits as Suggestions</source>
        <translation>Meine Änderungen als Vorschläge zeigen</translation>
    </message>
    <message>
        <source>Compare the document with the snapshot taken when Suggesting was turned on, and mark the difference as suggestions to review.</source>
        <translation>Das Dokument mit dem Schnappschuss vergleichen, der beim Einschalten von „Vorschlagen“ erstellt wurde, und den Unterschied als zu prüfende Vorschläge markieren.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Alle Markierungen</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Einfache Markierungen</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Keine Markierungen</translation>
    </message>
    <message>
        <source>Clean Up Tracked-Change Markup</source>
        <translation>Änderungsmarkierungen bereinigen</translation>
    </message>
    <message>
        <source>Accept every suggestion and strip any leftover markup — repairs a document whose CriticMarkup got corrupted.</source>
        <translation>Alle Vorschläge annehmen und übrig gebliebene Markierungen entfernen – repariert ein Dokument mit beschädigtem CriticMarkup.</translation>
    </message>
    <message>
        <source>Revision Mode</source>
        <translation>Überarbeitungsmodus</translation>
    </message>
    <message>
        <source>Pass 1 — Red</source>
        <translation>Durchgang 1 – Rot</translation>
    </message>
    <message>
        <source>Pass 2 — Blue</source>
        <translation>Durchgang 2 – Blau</translation>
    </message>
    <message>
        <source>Pass 3 — Green</source>
        <translation>Durchgang 3 – Grün</translation>
    </message>
    <message>
        <source>Pass 4 — Orange</source>
        <translation>Durchgang 4 – Orange</translation>
    </message>
    <message>
        <source>Pass 5 — Purple</source>
        <translation>Durchgang 5 – Violett</translation>
    </message>
    <message>
        <source>Remove Marks from This Document</source>
        <translation>Markierungen aus diesem Dokument entfernen</translation>
    </message>
    <message>
        <source>Remove All Revision Marks</source>
        <translation>Alle Überarbeitungsmarkierungen entfernen</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Pause Reading</source>
        <translation>Vorlesen anhalten</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Review Changes Bar</source>
        <translation>Leiste „Änderungen prüfen“</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>Nächste Änderung</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>Vorherige Änderung</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Änderung annehmen</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Änderung ablehnen</translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Add Comment…</source>
        <translation>Kommentar hinzufügen…</translation>
    </message>
    <message>
        <source>Suggest Edit…</source>
        <translation>Änderung vorschlagen…</translation>
    </message>
    <message>
        <source>Import Review from PDF…</source>
        <translation>Überarbeitung aus PDF importieren…</translation>
    </message>
    <message>
        <source>Build Response to Reviewers</source>
        <translation>Antwort an die Gutachter erstellen</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Auswahl umschreiben…</translation>
    </message>
    <message>
        <source>Ask, Summarize, Review…</source>
        <translation>Fragen, zusammenfassen, prüfen…</translation>
    </message>
    <message>
        <source>Chat with AI…</source>
        <translation>Mit KI chatten…</translation>
    </message>
    <message>
        <source>AI Provider</source>
        <translation>KI-Anbieter</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Check Manuscript…</source>
        <translation>Manuskript prüfen…</translation>
    </message>
    <message>
        <source>Check Bibliography Health</source>
        <translation>Literaturverzeichnis prüfen</translation>
    </message>
    <message>
        <source>Project Health…</source>
        <translation>Projektzustand…</translation>
    </message>
    <message>
        <source>Compare Manuscript…</source>
        <translation>Manuskript vergleichen…</translation>
    </message>
    <message>
        <source>Compile Project…</source>
        <translation>Projekt kompilieren…</translation>
    </message>
    <message>
        <source>Export Selected Document…</source>
        <translation>Ausgewähltes Dokument exportieren…</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>Erneut exportieren</translation>
    </message>
    <message>
        <source>Compile on Velto Cloud…</source>
        <translation>In der Velto Cloud kompilieren…</translation>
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
        <translation>Typst-Quelltext (.typ)</translation>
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
        <translation>Externe Werkzeuge einrichten…</translation>
    </message>
    <message>
        <source>Compile &amp; Preview Log…</source>
        <translation>Protokoll für Kompilieren &amp; Vorschau…</translation>
    </message>
    <message>
        <source>Every pandoc run (preview and compile) with its command line and output — for diagnosing tool issues.</source>
        <translation>Jeder pandoc-Lauf (Vorschau und Kompilieren) mit Befehlszeile und Ausgabe – zur Fehlersuche bei Werkzeugen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Velto Writer Help</source>
        <translation>Velto Writer-Hilfe</translation>
    </message>
    <message>
        <source>Tutorial: Your First Manuscript</source>
        <translation>Tutorial: Ihr erstes Manuskript</translation>
    </message>
    <message>
        <source>Explore the Example Project</source>
        <translation>Beispielprojekt erkunden</translation>
    </message>
    <message>
        <source>Velto Writer Website</source>
        <translation>Velto Writer-Website</translation>
    </message>
    <message>
        <source>Velto Writer Support</source>
        <translation>Velto Writer-Support</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Compile Tools &amp; Licenses…</source>
        <translation>Kompilierwerkzeuge &amp; Lizenzen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>About Velto Writer</source>
        <translation>Über Velto Writer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>No Recent Projects</source>
        <translation>Keine zuletzt geöffneten Projekte</translation>
    </message>
    <message>
        <source>Can&apos;t Undo: Another Writer Changed These Words</source>
        <translation>Widerrufen nicht möglich: Jemand anderes hat diese Wörter geändert</translation>
    </message>
    <message>
        <source>Edit the Custom word list in %1.</source>
        <translation>Die eigene Wortliste unter %1 bearbeiten.</translation>
    </message>
</context>
<context>
    <name>CommentExport</name>
    <message>
        <source>Leave out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>In the document</source>
        <translation>Im Dokument</translation>
    </message>
    <message>
        <source>Separate review file</source>
        <translation>Eigene Begutachtungsdatei</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Remove (accept all)</source>
        <translation>Entfernen (alle annehmen)</translation>
    </message>
    <message>
        <source>Show as tracked changes</source>
        <translation>Als Änderungsverfolgung zeigen</translation>
    </message>
    <message>
        <source>Original (reject all)</source>
        <translation>Original (alle ablehnen)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>%1 (on removed text)</source>
        <translation>%1 (zu entferntem Text)</translation>
    </message>
    <message>
        <source>No open comments.</source>
        <translation>Keine offenen Kommentare.</translation>
    </message>
</context>
<context>
    <name>CompileDiagnostics</name>
    <message numerus="yes">
        <source>Cross-reference(s) %1 point(s) at nothing: no figure, table, or equation in the compiled documents carries that label ({#%2}). Either the anchor was renamed or removed, or the label is on a Quarto code cell (#| label: %2), which only the Quarto engine can number — choose Quarto in the Export sheet for that.</source>
        <translation>
            <numerusform>Querverweis %1 zeigt ins Leere: keine Abbildung, Tabelle oder Gleichung in den kompilierten Dokumenten trägt diese Marke ({#%2}). Entweder wurde der Anker umbenannt oder entfernt, oder die Marke steht an einer Quarto-Codezelle (#| label: %2), die nur die Quarto-Engine nummerieren kann — wählen Sie dafür Quarto im Export-Fenster.</numerusform>
            <numerusform>Querverweise %1 zeigen ins Leere: keine Abbildung, Tabelle oder Gleichung in den kompilierten Dokumenten trägt diese Marke ({#%2}). Entweder wurde der Anker umbenannt oder entfernt, oder die Marke steht an einer Quarto-Codezelle (#| label: %2), die nur die Quarto-Engine nummerieren kann — wählen Sie dafür Quarto im Export-Fenster.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weiterer</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>In “%1”, line %2:</source>
        <translation>In „%1“, Zeile %2:</translation>
    </message>
    <message numerus="yes">
        <source>The file was written, but %n citation(s) were not found in the bibliography: %1. They stand in the output as the key with a question mark. Check the key against the project&apos;s bibliography, and that the compile reads it (a Defaults file that sets its own “bibliography” replaces the project&apos;s).</source>
        <translation>
            <numerusform>Die Datei wurde geschrieben, aber %n Zitat wurde in der Bibliografie nicht gefunden: %1. Es steht in der Ausgabe als Schlüssel mit Fragezeichen. Prüfen Sie den Schlüssel anhand der Bibliografie des Projekts und ob das Kompilieren sie liest (eine Defaults-Datei, die ihre eigene „bibliography“ festlegt, ersetzt die des Projekts).</numerusform>
            <numerusform>Die Datei wurde geschrieben, aber %n Zitate wurden in der Bibliografie nicht gefunden: %1. Sie stehen in der Ausgabe als Schlüssel mit Fragezeichen. Prüfen Sie die Schlüssel anhand der Bibliografie des Projekts und ob das Kompilieren sie liest (eine Defaults-Datei, die ihre eigene „bibliography“ festlegt, ersetzt die des Projekts).</numerusform>
        </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>The file was written, but %1 can&apos;t show this formula, which stands in it as TeX: %2.</source>
        <translation>Die Datei wurde geschrieben, aber %1 kann diese Formel nicht darstellen; sie steht darin als TeX: %2.</translation>
    </message>
    <message>
        <source>The file was written, but %1 can&apos;t show these %3 formulas, which stand in it as TeX: %2.</source>
        <translation>Die Datei wurde geschrieben, aber %1 kann diese %3 Formeln nicht darstellen; sie stehen darin als TeX: %2.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>pandoc warned:</source>
        <translation>pandoc warnte:</translation>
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
        <translation>Rich Text (.rtf)</translation>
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
        <translation>Folien (Reveal.js)</translation>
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
        <translation>Der Server antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <source>The compile job expired on the server before it finished.</source>
        <translation>Der Kompilierauftrag ist auf dem Server abgelaufen, bevor er fertig war.</translation>
    </message>
    <message>
        <source>The document could not be compiled.</source>
        <translation>Das Dokument konnte nicht kompiliert werden.</translation>
    </message>
</context>
<context>
    <name>CompileMenuActions</name>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export Selected Document</source>
        <translation>Gewähltes Dokument exportieren</translation>
    </message>
    <message>
        <source>Compile Project</source>
        <translation>Projekt kompilieren</translation>
    </message>
</context>
<context>
    <name>CompileRecords</name>
    <message>
        <source>Typst source</source>
        <translation>Typst-Quelltext</translation>
    </message>
    <message>
        <source>The document could not be compiled.</source>
        <translation>Das Dokument konnte nicht kompiliert werden.</translation>
    </message>
    <message>
        <source>A newer compile replaced this one.</source>
        <translation>Eine neuere Kompilierung hat diese ersetzt.</translation>
    </message>
    <message>
        <source>Sign in to Velto Cloud to compile on the server.</source>
        <translation>Melden Sie sich bei Velto Cloud an, um auf dem Server zu kompilieren.</translation>
    </message>
    <message>
        <source>The server sent an unexpected answer.</source>
        <translation>Der Server sandte eine unerwartete Antwort.</translation>
    </message>
    <message>
        <source>The folder for the compiled file could not be made.</source>
        <translation>Der Ordner für die kompilierte Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Waiting for a free compile slot…</source>
        <translation>Warten auf einen freien Kompilierplatz…</translation>
    </message>
    <message>
        <source>Converting the manuscript (pandoc)…</source>
        <translation>Das Manuskript wird umgewandelt (pandoc)…</translation>
    </message>
    <message>
        <source>Typesetting (LaTeX)…</source>
        <translation>Satz (LaTeX)…</translation>
    </message>
    <message>
        <source>Typesetting (Typst)…</source>
        <translation>Satz (Typst)…</translation>
    </message>
    <message>
        <source>Typesetting…</source>
        <translation>Satz…</translation>
    </message>
    <message>
        <source>Compiling on the server…</source>
        <translation>Auf dem Server wird kompiliert…</translation>
    </message>
</context>
<context>
    <name>CompileRoutes</name>
    <message>
        <source>Your manuscript contains Chinese/Japanese/Korean text, which the LaTeX engines typeset with the xeCJK package — your TeX installation doesn&apos;t include it. Two fixes:
• Install it once in a terminal:  sudo apt install texlive-lang-cjk
• Or compile with the Typst renderer (Ctrl+Alt+3) — no LaTeX needed, CJK works out of the box.</source>
        <translation>Ihr Manuskript enthält chinesischen, japanischen oder koreanischen Text, den die LaTeX-Engines mit dem Paket xeCJK setzen — Ihre TeX-Installation enthält es nicht. Zwei Lösungen:
• Einmal in einem Terminal installieren:  sudo apt install texlive-lang-cjk
• Oder mit dem Typst-Renderer kompilieren (Strg+Alt+3) — ohne LaTeX, CJK funktioniert sofort.</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder. Check the free space and permissions of %1.</source>
        <translation>Velto Writer konnte seinen privaten temporären Ordner nicht anlegen. Prüfen Sie freien Speicher und Berechtigungen von %1.</translation>
    </message>
    <message>
        <source>The export could not be written to the temporary folder.</source>
        <translation>Der Export konnte nicht in den temporären Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>quarto-to: %1 needs its quarto extension installed in this project folder. In a terminal:</source>
        <translation>quarto-to: %1 braucht seine Quarto-Erweiterung in diesem Projektordner. In einem Terminal:</translation>
    </message>
    <message>
        <source>The Quarto document could not be written into the project folder.</source>
        <translation>Das Quarto-Dokument konnte nicht in den Projektordner geschrieben werden.</translation>
    </message>
    <message>
        <source>Quarto finished but wrote no file.</source>
        <translation>Quarto ist fertig, hat aber keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The Typst source could not be written into the project folder.</source>
        <translation>Die Typst-Quelle konnte nicht in den Projektordner geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not convert a Typst document for this output format: %1</source>
        <translation>Ein Typst-Dokument konnte nicht in dieses Ausgabeformat umgewandelt werden: %1</translation>
    </message>
    <message>
        <source>pandoc finished but wrote no file.</source>
        <translation>pandoc ist fertig, hat aber keine Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>CompileSetup</name>
    <message>
        <source>Quarto isn&apos;t installed, so nothing was compiled. Install it from %1 (the .deb package installs on Debian and Ubuntu with “sudo apt install ./quarto-*.deb”), or set its path in %2.</source>
        <translation>Quarto ist nicht installiert, daher wurde nichts kompiliert. Installieren Sie es von %1 (das .deb-Paket lässt sich unter Debian und Ubuntu mit „sudo apt install ./quarto-*.deb“ installieren) oder geben Sie seinen Pfad in %2 an.</translation>
    </message>
    <message>
        <source>Typst isn&apos;t installed, so nothing was compiled. Install it (“cargo install --locked typst-cli”, or a release from github.com/typst/typst), or set its path in %1.</source>
        <translation>Typst ist nicht installiert, daher wurde nichts kompiliert. Installieren Sie es („cargo install --locked typst-cli“ oder eine Veröffentlichung von github.com/typst/typst) oder geben Sie seinen Pfad in %1 an.</translation>
    </message>
</context>
<context>
    <name>CompileSheet</name>
    <message>
        <source>%1 copy</source>
        <translation>%1 Kopie</translation>
    </message>
</context>
<context>
    <name>CompileSnapshots</name>
    <message>
        <source>Compiled to %1 — %2</source>
        <translation>Kompiliert als %1 — %2</translation>
    </message>
</context>
<context>
    <name>CompileToolsAndLicenses</name>
    <message>
        <source>typesets formulas in the editor and the preview</source>
        <translation>setzt Formeln im Editor und in der Vorschau</translation>
    </message>
    <message>
        <source>finds the parts of speech the editor colours</source>
        <translation>findet die Wortarten, die der Editor einfärbt</translation>
    </message>
    <message>
        <source>draws diagrams in the preview</source>
        <translation>zeichnet Diagramme in der Vorschau</translation>
    </message>
    <message>
        <source>The core converter — turns your Markdown into Word, LaTeX, HTML and EPUB, and (with a TeX engine) PDF. Needed for most exports and the rendered preview.</source>
        <translation>Der zentrale Konverter — macht aus Ihrem Markdown Word, LaTeX, HTML und EPUB und (mit einer TeX-Engine) PDF. Nötig für die meisten Exporte und die gesetzte Vorschau.</translation>
    </message>
    <message>
        <source>— or download from %1</source>
        <translation>— oder von %1 herunterladen</translation>
    </message>
    <message>
        <source>Then point Velto Writer at it in %1.</source>
        <translation>Geben Sie es Velto Writer dann unter %1 an.</translation>
    </message>
    <message>
        <source>A pandoc filter that numbers figures, tables and equations and resolves @fig:/@tbl:/@eq: cross-references. Optional, but recommended for academic writing.</source>
        <translation>Ein pandoc-Filter, der Abbildungen, Tabellen und Gleichungen nummeriert und @fig:/@tbl:/@eq:-Querverweise auflöst. Optional, aber für wissenschaftliches Schreiben empfohlen.</translation>
    </message>
    <message>
        <source>— or %1</source>
        <translation>— oder %1</translation>
    </message>
    <message>
        <source>  (match your pandoc version)</source>
        <translation>  (passend zu Ihrer pandoc-Version)</translation>
    </message>
    <message>
        <source>Velto Writer uses it automatically once it sits beside pandoc.</source>
        <translation>Velto Writer verwendet es automatisch, sobald es neben pandoc liegt.</translation>
    </message>
    <message>
        <source>A publishing system you can select as an alternative renderer, with native cross-references and its own templates. Optional.</source>
        <translation>Ein Publikationssystem, das Sie als alternativen Renderer wählen können, mit eigenen Querverweisen und eigenen Vorlagen. Optional.</translation>
    </message>
    <message>
        <source>— the .deb package at %1</source>
        <translation>— das .deb-Paket unter %1</translation>
    </message>
    <message>
        <source>Choose Quarto as the renderer in %1.</source>
        <translation>Wählen Sie Quarto als Renderer unter %1.</translation>
    </message>
    <message>
        <source>A fast, modern typesetting engine — Velto Writer&apos;s quickest route to PDF, and a native document format. No TeX installation required.</source>
        <translation>Eine schnelle, moderne Satz-Engine — der schnellste Weg von Velto Writer zum PDF und ein eigenes Dokumentformat. Keine TeX-Installation nötig.</translation>
    </message>
    <message>
        <source>— the release at %1</source>
        <translation>— die Veröffentlichung unter %1</translation>
    </message>
    <message>
        <source>A LaTeX distribution gives pandoc and Quarto a real LaTeX PDF engine (xelatex and friends). Install it for LaTeX-based PDFs.</source>
        <translation>Eine LaTeX-Distribution gibt pandoc und Quarto eine echte LaTeX-PDF-Engine (xelatex und Verwandte). Installieren Sie sie für LaTeX-basierte PDFs.</translation>
    </message>
    <message>
        <source>(if you have Quarto)</source>
        <translation>(wenn Sie Quarto haben)</translation>
    </message>
    <message>
        <source>Velto Writer finds the engine automatically once TeX is on your PATH.</source>
        <translation>Velto Writer findet die Engine automatisch, sobald TeX in Ihrem PATH liegt.</translation>
    </message>
    <message>
        <source>Runs the formula typesetter, the parts-of-speech tagger and the diagram library of the editor and the preview.</source>
        <translation>Führt den Formelsatz, die Wortart-Erkennung und die Diagrammbibliothek von Editor und Vorschau aus.</translation>
    </message>
    <message>
        <source>Formulas stay as TeX text and diagrams as code without it.</source>
        <translation>Ohne es bleiben Formeln TeX-Text und Diagramme Code.</translation>
    </message>
    <message>
        <source>Recognises the text of scanned pages and pictures in the Research folder.</source>
        <translation>Erkennt den Text gescannter Seiten und Bilder im Recherche-Ordner.</translation>
    </message>
    <message>
        <source>Add languages with the tesseract-ocr-&lt;language&gt; packages.</source>
        <translation>Weitere Sprachen mit den Paketen tesseract-ocr-&lt;sprache&gt; hinzufügen.</translation>
    </message>
</context>
<context>
    <name>CompositionPaper</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Schiefer</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Tinte</translation>
    </message>
</context>
<context>
    <name>CompositionRoom</name>
    <message>
        <source>%1 of %2 words toward the %3 goal</source>
        <translation>%1 von %2 Wörtern auf dem Weg zum Ziel von %3</translation>
    </message>
</context>
<context>
    <name>CompositionSettings</name>
    <message>
        <source>No Focus</source>
        <translation>Kein Fokus</translation>
    </message>
    <message>
        <source>Focus: Paragraph</source>
        <translation>Fokus: Absatz</translation>
    </message>
    <message>
        <source>Focus: Sentence</source>
        <translation>Fokus: Satz</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>That conflict copy could not be read.</source>
        <translation>Diese Konfliktkopie konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The document this copy came from is no longer in the binder. The copy is still on disk — use Show in Folder to open it.</source>
        <translation>Das Dokument, von dem diese Kopie stammt, ist nicht mehr im Binder. Die Kopie liegt noch auf dem Datenträger — öffnen Sie sie mit „Im Ordner zeigen“.</translation>
    </message>
    <message>
        <source>Several documents of the project have the name of this copy, and the copy does not say which one it came from. The copy is still on disk — use Show in Folder to open it.</source>
        <translation>Mehrere Dokumente des Projekts tragen den Namen dieser Kopie, und die Kopie sagt nicht, von welchem sie stammt. Die Kopie liegt noch auf dem Datenträger — öffnen Sie sie mit „Im Ordner zeigen“.</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Bereits aktuell</translation>
    </message>
    <message>
        <source>Edits recovered</source>
        <translation>Änderungen wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>ConflictStore</name>
    <message>
        <source>The conflicting version could not be saved.</source>
        <translation>Die abweichende Fassung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The conflicting version could not be saved: %1</source>
        <translation>Die abweichende Fassung konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Corkboard</name>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Kein Status</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Kein Etikett</translation>
    </message>
    <message>
        <source>+ status</source>
        <translation>+ Status</translation>
    </message>
    <message>
        <source>+ label</source>
        <translation>+ Etikett</translation>
    </message>
</context>
<context>
    <name>DOILookup</name>
    <message>
        <source>Couldn&apos;t reach %1 — %2</source>
        <translation>%1 war nicht erreichbar — %2</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a DOI. A DOI starts with “10.” — e.g. %1.</source>
        <translation>Das sieht nicht nach einer DOI aus. Eine DOI beginnt mit „10.“ — z. B. %1.</translation>
    </message>
    <message>
        <source>No record found for that DOI. Check it against the publisher&apos;s page.</source>
        <translation>Zu dieser DOI wurde kein Eintrag gefunden. Vergleichen Sie sie mit der Seite des Verlags.</translation>
    </message>
    <message>
        <source>%1 replied with something that isn&apos;t a BibTeX entry.</source>
        <translation>%1 hat mit etwas geantwortet, das kein BibTeX-Eintrag ist.</translation>
    </message>
</context>
<context>
    <name>DeletionConfirmation</name>
    <message>
        <source>Empty the Trash?</source>
        <translation>Papierkorb leeren?</translation>
    </message>
    <message>
        <source>Delete %1 permanently?</source>
        <translation>%1 endgültig löschen?</translation>
    </message>
    <message>
        <source>Delete %1 items permanently?</source>
        <translation>%1 Elemente endgültig löschen?</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>They&apos;re removed from the project and can&apos;t be put back with Undo. Their files go to the system Trash.</source>
        <translation>Sie werden aus dem Projekt entfernt und lassen sich nicht mit „Rückgängig“ zurückholen. Ihre Dateien kommen in den Papierkorb des Systems.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DesktopKeys</name>
    <message>
        <source>window managers send windows to another workspace</source>
        <translation>Fenstermanager schicken Fenster auf eine andere Arbeitsfläche</translation>
    </message>
    <message>
        <source>Previous Change and Next Change are Alt+PgUp and Alt+PgDown; in outline mode Alt+Up and Alt+Down move an item</source>
        <translation>Vorherige Änderung und Nächste Änderung sind Alt+Bild↑ und Alt+Bild↓; im Gliederungsmodus verschieben Alt+Oben und Alt+Unten ein Element</translation>
    </message>
    <message>
        <source>Collapse All and Expand All are Alt+Left and Alt+Right</source>
        <translation>Alle einklappen und Alle ausklappen sind Alt+Links und Alt+Rechts</translation>
    </message>
    <message>
        <source>window managers move the window</source>
        <translation>Fenstermanager verschieben das Fenster</translation>
    </message>
    <message>
        <source>Shift-click the Composition Mode button for a writing room in a window; middle-click a binder document to show it in the split editor; drag the board with the middle button or with Space held</source>
        <translation>Umschalt-Klick auf die Schaltfläche „Kompositionsmodus“ für einen Schreibraum im Fenster; Mittelklick auf ein Dokument im Binder zeigt es im geteilten Editor; die Pinnwand mit der mittleren Taste oder mit gedrückter Leertaste ziehen</translation>
    </message>
    <message>
        <source>Xfce opens the file manager</source>
        <translation>Xfce öffnet den Dateimanager</translation>
    </message>
    <message>
        <source>Shift+F11 switches the writing room between full screen and a window</source>
        <translation>Umschalt+F11 wechselt den Schreibraum zwischen Vollbild und Fenster</translation>
    </message>
    <message>
        <source>GNOME records the screen</source>
        <translation>GNOME nimmt den Bildschirm auf</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager is Ctrl+Alt+Shift+F</source>
        <translation>Recherche-Ordner im Dateimanager zeigen ist Strg+Alt+Umschalt+F</translation>
    </message>
    <message>
        <source>they open the Edit, Review and Help menus</source>
        <translation>sie öffnen die Menüs Bearbeiten, Überarbeiten und Hilfe</translation>
    </message>
    <message>
        <source>Edit Equation is Ctrl+Shift+M, Run Research Script is F5, Project Health is Ctrl+Alt+H</source>
        <translation>Gleichung bearbeiten ist Strg+Umschalt+M, Recherche-Skript ausführen ist F5, Projektzustand ist Strg+Alt+H</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Velto Writer project</source>
        <translation>Velto-Writer-Projekt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>DesktopSearchStore</name>
    <message>
        <source>There is no folder for the desktop search index.</source>
        <translation>Es gibt keinen Ordner für den Index der Desktopsuche.</translation>
    </message>
    <message>
        <source>Could not make the folder of the desktop search index.</source>
        <translation>Der Ordner für den Index der Desktopsuche konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not remove a project from the desktop search index.</source>
        <translation>Ein Projekt konnte nicht aus dem Index der Desktopsuche entfernt werden.</translation>
    </message>
    <message>
        <source>Could not empty the desktop search index.</source>
        <translation>Der Index der Desktopsuche konnte nicht geleert werden.</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>The trash folder could not be created.</source>
        <translation>Der Papierkorb-Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>The trash has no free name for %1.</source>
        <translation>Der Papierkorb hat keinen freien Namen für %1.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Nothing to revert</source>
        <translation>Nichts zurückzusetzen</translation>
    </message>
    <message>
        <source>%1 couldn’t be reverted: its last saved version could not be read. Your unsaved changes are still there.</source>
        <translation>%1 konnte nicht zurückgesetzt werden: Seine zuletzt gespeicherte Fassung konnte nicht gelesen werden. Ihre ungespeicherten Änderungen sind noch da.</translation>
    </message>
    <message>
        <source>Reverted to last save</source>
        <translation>Auf den letzten gespeicherten Stand zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>DocumentHeaderRules</name>
    <message>
        <source>Double-click to rename (Ctrl+R)</source>
        <translation>Doppelklick zum Umbenennen (Strg+R)</translation>
    </message>
    <message>
        <source>%1 · no heading</source>
        <translation>%1 · keine Überschrift</translation>
    </message>
    <message>
        <source>Unnumbered</source>
        <translation>Nicht nummeriert</translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation>Nicht aufgeführt</translation>
    </message>
</context>
<context>
    <name>DocumentSnapshots</name>
    <message>
        <source>Snapshot taken</source>
        <translation>Schnappschuss erstellt</translation>
    </message>
</context>
<context>
    <name>DocumentStore</name>
    <message>
        <source>The file %1 lies outside the project folder (through a link or its name), so it is never read or written here.</source>
        <translation>Die Datei %1 liegt (über einen Link oder ihren Namen) außerhalb des Projektordners und wird deshalb hier nie gelesen oder geschrieben.</translation>
    </message>
</context>
<context>
    <name>DocumentSyncEvents</name>
    <message>
        <source>A document</source>
        <translation>Ein Dokument</translation>
    </message>
    <message>
        <source>%1 was also changed on another device. Velto kept one version and saved the other in %2.</source>
        <translation>%1 wurde auch auf einem anderen Gerät geändert. Velto hat eine Fassung behalten und die andere unter %2 gespeichert.</translation>
    </message>
    <message>
        <source>A different version of %1 arrived while you had unsaved edits. Your text was kept; the incoming version is recoverable via %2</source>
        <translation>Eine andere Fassung von %1 kam an, während Sie ungespeicherte Änderungen hatten. Ihr Text wurde behalten; die eingetroffene Fassung lässt sich über %2 wiederherstellen</translation>
    </message>
</context>
<context>
    <name>DocumentWriteLock</name>
    <message>
        <source>The folder of %1 could not be opened to write it safely.</source>
        <translation>Der Ordner von %1 konnte nicht geöffnet werden, um sicher hineinzuschreiben.</translation>
    </message>
    <message>
        <source>%1 is being written by another program; try again in a moment.</source>
        <translation>%1 wird gerade von einem anderen Programm geschrieben; versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>E2EE</name>
    <message>
        <source>The encrypted data couldn&apos;t be opened with this project&apos;s key.</source>
        <translation>Die verschlüsselten Daten ließen sich mit dem Schlüssel dieses Projekts nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>EditingLocks</name>
    <message>
        <source>%1 is editing this document on %2 (editing now).</source>
        <translation>%1 bearbeitet dieses Dokument auf %2 (gerade eben).</translation>
    </message>
    <message>
        <source>%1 is editing this document on %2 (edited %3 min ago).</source>
        <translation>%1 bearbeitet dieses Dokument auf %2 (zuletzt vor %3 Min.).</translation>
    </message>
    <message>
        <source>%1 has this document open on %2 — no recent edits.</source>
        <translation>%1 hat dieses Dokument auf %2 geöffnet — keine neuen Änderungen.</translation>
    </message>
</context>
<context>
    <name>EditorFontMenus</name>
    <message>
        <source>System Monospaced (default)</source>
        <translation>Nichtproportionale Systemschrift (Standard)</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
</context>
<context>
    <name>EditorPrinting</name>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
</context>
<context>
    <name>EncryptedDocSession</name>
    <message>
        <source>The document&apos;s text could not be fetched from the server.</source>
        <translation>Der Text des Dokuments konnte nicht vom Server geholt werden.</translation>
    </message>
</context>
<context>
    <name>EquationText</name>
    <message>
        <source>Fraction</source>
        <translation>Bruch</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Partial derivative</source>
        <translation>Partielle Ableitung</translation>
    </message>
    <message>
        <source>Matrix (2×2)</source>
        <translation>Matrix (2×2)</translation>
    </message>
    <message>
        <source>Times ten</source>
        <translation>Mal zehn hoch</translation>
    </message>
    <message>
        <source>Approximately</source>
        <translation>Ungefähr</translation>
    </message>
    <message>
        <source>Greek: alpha</source>
        <translation>Griechisch: Alpha</translation>
    </message>
    <message>
        <source>Greek: rho</source>
        <translation>Griechisch: Rho</translation>
    </message>
</context>
<context>
    <name>ExportCard</name>
    <message>
        <source>Manuscript PDF</source>
        <translation>Manuskript-PDF</translation>
    </message>
    <message>
        <source>Clean PDF, changes accepted</source>
        <translation>Sauberes PDF, Änderungen angenommen</translation>
    </message>
    <message>
        <source>Word for reviewers</source>
        <translation>Word für Gutachter</translation>
    </message>
    <message>
        <source>.docx with comments and tracked changes</source>
        <translation>.docx mit Kommentaren und nachverfolgten Änderungen</translation>
    </message>
    <message>
        <source>Journal submission</source>
        <translation>Einreichung bei einer Zeitschrift</translation>
    </message>
    <message>
        <source>PDF, figures and .bib in one folder</source>
        <translation>PDF, Abbildungen und .bib in einem Ordner</translation>
    </message>
    <message>
        <source>Thesis</source>
        <translation>Abschlussarbeit</translation>
    </message>
    <message>
        <source>Chapters, contents, numbered</source>
        <translation>Kapitel, Inhaltsverzeichnis, nummeriert</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Single HTML page with contents</source>
        <translation>Eine HTML-Seite mit Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Typst</source>
        <translation>Typst</translation>
    </message>
    <message>
        <source>Editable standalone .typ source</source>
        <translation>Bearbeitbare eigenständige .typ-Quelle</translation>
    </message>
    <message>
        <source>Quarto PDF</source>
        <translation>Quarto-PDF</translation>
    </message>
    <message>
        <source>PDF rendered with Quarto</source>
        <translation>PDF, mit Quarto erzeugt</translation>
    </message>
    <message>
        <source>Quarto Word</source>
        <translation>Quarto-Word</translation>
    </message>
    <message>
        <source>Word document rendered with Quarto</source>
        <translation>Word-Dokument, mit Quarto erzeugt</translation>
    </message>
    <message>
        <source>Quarto HTML</source>
        <translation>Quarto-HTML</translation>
    </message>
    <message>
        <source>HTML document rendered with Quarto</source>
        <translation>HTML-Dokument, mit Quarto erzeugt</translation>
    </message>
    <message>
        <source>Quarto Slides</source>
        <translation>Quarto-Folien</translation>
    </message>
    <message>
        <source>Reveal.js slides rendered with Quarto</source>
        <translation>Reveal.js-Folien, mit Quarto erzeugt</translation>
    </message>
    <message>
        <source>Quarto EPUB</source>
        <translation>Quarto-EPUB</translation>
    </message>
    <message>
        <source>EPUB rendered with Quarto</source>
        <translation>EPUB, mit Quarto erzeugt</translation>
    </message>
    <message>
        <source>Typst PDF</source>
        <translation>Typst-PDF</translation>
    </message>
    <message>
        <source>Typeset PDF rendered with Typst</source>
        <translation>Gesetztes PDF, mit Typst erzeugt</translation>
    </message>
</context>
<context>
    <name>ExportCardEditing</name>
    <message>
        <source>inline</source>
        <translation>im Text</translation>
    </message>
    <message>
        <source>reviewDocument</source>
        <translation>eigenes Begutachtungsdokument</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beides</translation>
    </message>
    <message>
        <source>part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>standalone</source>
        <translation>eigenständig</translation>
    </message>
    <message>
        <source>body only</source>
        <translation>nur Textkörper</translation>
    </message>
    <message>
        <source>via Typst</source>
        <translation>über Typst</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>numbered sections</source>
        <translation>nummerierte Abschnitte</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation>nicht nummeriert</translation>
    </message>
    <message>
        <source>top level: %1</source>
        <translation>oberste Ebene: %1</translation>
    </message>
    <message>
        <source>changes accepted</source>
        <translation>Änderungen angenommen</translation>
    </message>
    <message>
        <source>tracked changes shown</source>
        <translation>nachverfolgte Änderungen gezeigt</translation>
    </message>
    <message>
        <source>comments: %1</source>
        <translation>Kommentare: %1</translation>
    </message>
    <message>
        <source>submission folder</source>
        <translation>Einreichungsordner</translation>
    </message>
    <message>
        <source>manuscript check first</source>
        <translation>zuerst Manuskriptprüfung</translation>
    </message>
</context>
<context>
    <name>ExportCardPreview</name>
    <message>
        <source>tracked changes shown</source>
        <translation>nachverfolgte Änderungen gezeigt</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) accepted</source>
        <translation>
            <numerusform>%n Änderung angenommen</numerusform>
            <numerusform>%n Änderungen angenommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) left out</source>
        <translation>
            <numerusform>%n Kommentar weggelassen</numerusform>
            <numerusform>%n Kommentare weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>numbered sections</source>
        <translation>nummerierte Abschnitte</translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) as Word revisions</source>
        <translation>
            <numerusform>%n nachverfolgte Änderung als Word-Überarbeitung</numerusform>
            <numerusform>%n nachverfolgte Änderungen als Word-Überarbeitungen</numerusform>
        </translation>
    </message>
    <message>
        <source>changes accepted</source>
        <translation>Änderungen angenommen</translation>
    </message>
    <message>
        <source>comments left out</source>
        <translation>Kommentare weggelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) as bubbles</source>
        <translation>
            <numerusform>%n Kommentar als Sprechblase</numerusform>
            <numerusform>%n Kommentare als Sprechblasen</numerusform>
        </translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <source>a suggested wording</source>
        <translation>eine vorgeschlagene Formulierung</translation>
    </message>
    <message>
        <source>Reviewer</source>
        <translation>Gutachter</translation>
    </message>
    <message>
        <source>A reviewer&apos;s note appears here.</source>
        <translation>Hier erscheint die Anmerkung eines Gutachters.</translation>
    </message>
    <message>
        <source>Import the reviewed file back with %1</source>
        <translation>Die begutachtete Datei mit %1 wieder importieren</translation>
    </message>
    <message>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>One folder, ready to zip and upload.</source>
        <translation>Ein Ordner, bereit zum Zippen und Hochladen.</translation>
    </message>
    <message>
        <source>Top level compiles as parts · </source>
        <translation>Oberste Ebene wird als Teile kompiliert · </translation>
    </message>
    <message>
        <source>Top level compiles as chapters · </source>
        <translation>Oberste Ebene wird als Kapitel kompiliert · </translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuskript</translation>
    </message>
    <message>
        <source>single self-contained .html</source>
        <translation>eine eigenständige .html-Datei</translation>
    </message>
    <message>
        <source>sidebar contents</source>
        <translation>Inhaltsverzeichnis in der Seitenleiste</translation>
    </message>
    <message>
        <source>math and citations rendered</source>
        <translation>Formeln und Zitate gesetzt</translation>
    </message>
    <message>
        <source>PDF via Typst</source>
        <translation>PDF über Typst</translation>
    </message>
    <message>
        <source>PDF via Quarto</source>
        <translation>PDF über Quarto</translation>
    </message>
    <message>
        <source>PDF via %1</source>
        <translation>PDF über %1</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) shown</source>
        <translation>
            <numerusform>%n nachverfolgte Änderung gezeigt</numerusform>
            <numerusform>%n nachverfolgte Änderungen gezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in a separate review file</source>
        <translation>
            <numerusform>%n Kommentar in einer eigenen Begutachtungsdatei</numerusform>
            <numerusform>%n Kommentare in einer eigenen Begutachtungsdatei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document and a review file</source>
        <translation>
            <numerusform>%n Kommentar im Dokument und in einer Begutachtungsdatei</numerusform>
            <numerusform>%n Kommentare im Dokument und in einer Begutachtungsdatei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document</source>
        <translation>
            <numerusform>%n Kommentar im Dokument</numerusform>
            <numerusform>%n Kommentare im Dokument</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…und %n weitere</numerusform>
            <numerusform>…und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n at the top level</source>
        <translation>
            <numerusform>%n auf oberster Ebene</numerusform>
            <numerusform>%n auf oberster Ebene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…%n more</source>
        <translation>
            <numerusform>…%n weitere</numerusform>
            <numerusform>…%n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s) + .bib in a folder</source>
        <translation>
            <numerusform>%n Abbildung + .bib in einem Ordner</numerusform>
            <numerusform>%n Abbildungen + .bib in einem Ordner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportMedia</name>
    <message>
        <source>The document was exported, but its figures couldn’t be written next to it (the folder “%1” could not be made). Try exporting to a folder you can write to.</source>
        <translation>Das Dokument wurde exportiert, aber seine Abbildungen konnten nicht daneben geschrieben werden (der Ordner „%1“ konnte nicht angelegt werden). Exportieren Sie in einen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
</context>
<context>
    <name>ExternalBibliographies</name>
    <message>
        <source>Couldn’t attach: %1. Choose .bib or CSL JSON files.</source>
        <translation>Nicht angehängt: %1. Wählen Sie .bib- oder CSL-JSON-Dateien.</translation>
    </message>
    <message>
        <source>Skipped: %1. Choose readable .bib or CSL JSON files.</source>
        <translation>Übersprungen: %1. Wählen Sie lesbare .bib- oder CSL-JSON-Dateien.</translation>
    </message>
    <message>
        <source>%1 (not CSL JSON)</source>
        <translation>%1 (kein CSL-JSON)</translation>
    </message>
</context>
<context>
    <name>FigureList</name>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Manuskript wird gelesen…</translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n Abbildung</numerusform>
            <numerusform>%n Abbildungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n Tabelle</numerusform>
            <numerusform>%n Tabellen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 never referenced</source>
        <translation>%1 nie verwiesen</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>%1 already exists in that folder.</source>
        <translation>%1 gibt es in diesem Ordner bereits.</translation>
    </message>
    <message>
        <source>The file name leads out of the project folder.</source>
        <translation>Der Dateiname führt aus dem Projektordner hinaus.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>The folder for %1 could not be created.</source>
        <translation>Der Ordner für %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The copy of %1 is incomplete.</source>
        <translation>Die Kopie von %1 ist unvollständig.</translation>
    </message>
    <message>
        <source>%1 was copied to its new place but the old file could not be removed.</source>
        <translation>%1 wurde an seinen neuen Ort kopiert, aber die alte Datei konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Markdown, text and Typst files (%1)</source>
        <translation>Markdown-, Text- und Typst-Dateien (%1)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Dateiformat:</translation>
    </message>
    <message>
        <source>Open Velto Project</source>
        <translation>Velto-Projekt öffnen</translation>
    </message>
</context>
<context>
    <name>FilterOrder</name>
    <message>
        <source>“%1” is not UTF-8 text, so its filter order can&apos;t be saved here without replacing the whole file. Open it in a text editor, or save it as UTF-8 first.</source>
        <translation>„%1“ ist kein UTF-8-Text, daher kann die Filterreihenfolge hier nicht gespeichert werden, ohne die ganze Datei zu ersetzen. Öffnen Sie sie in einem Texteditor oder speichern Sie sie zuerst als UTF-8.</translation>
    </message>
</context>
<context>
    <name>FindReplaceTexts</name>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n Dokument</numerusform>
            <numerusform>%n Dokumenten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s)</source>
        <translation>
            <numerusform>%n Vorkommen</numerusform>
            <numerusform>%n Vorkommen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 selected, in %3</source>
        <translation>%1 von %2 gewählt, in %3</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>%1 in %2 ersetzt.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s) had changed since the search and were left as they were.</source>
        <translation>
            <numerusform>%n Vorkommen hatte sich seit der Suche geändert und blieb, wie es war.</numerusform>
            <numerusform>%n Vorkommen hatten sich seit der Suche geändert und blieben, wie sie waren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderLayout</name>
    <message>
        <source>Could not relocate %1: %2</source>
        <translation>%1 konnte nicht verlegt werden: %2</translation>
    </message>
    <message>
        <source>Links to moved files were not updated in every document. %1</source>
        <translation>Links auf verschobene Dateien wurden nicht in jedem Dokument angepasst. %1</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The new place lies outside the project folder.</source>
        <translation>Der neue Ort liegt außerhalb des Projektordners.</translation>
    </message>
</context>
<context>
    <name>GoToMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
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
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Saving changes</source>
        <translation>Änderungen werden gespeichert</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Wird synchronisiert</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>1 file is not on Velto Cloud: </source>
        <translation>1 Datei ist nicht in Velto Cloud: </translation>
    </message>
    <message>
        <source>%1 files are not on Velto Cloud: </source>
        <translation>%1 Dateien sind nicht in Velto Cloud: </translation>
    </message>
    <message>
        <source>1 file deleted on Velto Cloud is kept beside the project</source>
        <translation>1 in Velto Cloud gelöschte Datei wird neben dem Projekt aufbewahrt</translation>
    </message>
    <message>
        <source>%1 files deleted on Velto Cloud are kept beside the project</source>
        <translation>%1 in Velto Cloud gelöschte Dateien werden neben dem Projekt aufbewahrt</translation>
    </message>
    <message>
        <source>Every file of the binder is on Velto Cloud</source>
        <translation>Jede Datei des Binders ist in Velto Cloud</translation>
    </message>
    <message>
        <source>Not checked in this session</source>
        <translation>In dieser Sitzung nicht geprüft</translation>
    </message>
    <message>
        <source>No reference or citation problems found</source>
        <translation>Keine Verweis- oder Zitierprobleme gefunden</translation>
    </message>
    <message>
        <source>Problems: %1 · to review: %2</source>
        <translation>Probleme: %1 · zu prüfen: %2</translation>
    </message>
    <message>
        <source>To review: %1</source>
        <translation>Zu prüfen: %1</translation>
    </message>
    <message>
        <source>None found — PDF export unavailable (HTML, DOCX, and Markdown still compile)</source>
        <translation>Keine gefunden — PDF-Export nicht verfügbar (HTML, DOCX und Markdown lassen sich weiter kompilieren)</translation>
    </message>
    <message>
        <source>Checking linked files…</source>
        <translation>Verknüpfte Dateien werden geprüft…</translation>
    </message>
    <message>
        <source>Linked files missing on disk: %1 (e.g. %2)</source>
        <translation>Verknüpfte Dateien fehlen auf der Festplatte: %1 (z. B. %2)</translation>
    </message>
    <message>
        <source>Linked files missing on disk: %1</source>
        <translation>Verknüpfte Dateien fehlen auf der Festplatte: %1</translation>
    </message>
    <message>
        <source>All present · links outside the project: %1</source>
        <translation>Alle vorhanden · Links außerhalb des Projekts: %1</translation>
    </message>
    <message>
        <source>All linked files present</source>
        <translation>Alle verknüpften Dateien vorhanden</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Wird gemessen…</translation>
    </message>
    <message>
        <source>external links: %1</source>
        <translation>externe Links: %1</translation>
    </message>
    <message>
        <source>Turned off in Preferences</source>
        <translation>In den Einstellungen ausgeschaltet</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Noch keine Sicherung</translation>
    </message>
    <message>
        <source>Kept: %1 · latest %2</source>
        <translation>Aufbewahrt: %1 · neueste %2</translation>
    </message>
    <message>
        <source>Waiting for review: %1</source>
        <translation>Warten auf Prüfung: %1</translation>
    </message>
    <message>
        <source>None — nothing was discarded</source>
        <translation>Keine — nichts wurde verworfen</translation>
    </message>
    <message>
        <source>Select a document to browse its snapshots</source>
        <translation>Wählen Sie ein Dokument, um seine Schnappschüsse zu durchsuchen</translation>
    </message>
    <message>
        <source>For this document: %1</source>
        <translation>Für dieses Dokument: %1</translation>
    </message>
    <message>
        <source>None for this document</source>
        <translation>Keine für dieses Dokument</translation>
    </message>
    <message>
        <source>Not available — compiling is unavailable</source>
        <translation>Nicht verfügbar — Kompilieren ist nicht möglich</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert %1</translation>
    </message>
    <message>
        <source>Not saved: the disk refuses the writes</source>
        <translation>Nicht gesichert: Der Datenträger verweigert das Schreiben</translation>
    </message>
    <message>
        <source>Waiting for the disk</source>
        <translation>Warten auf den Datenträger</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>The bundled %1 resource is missing.</source>
        <translation>Die mitgelieferte Ressource %1 fehlt.</translation>
    </message>
</context>
<context>
    <name>HttpChatDialects</name>
    <message>
        <source>that endpoint isn&apos;t a valid URL</source>
        <translation>dieser Endpunkt ist keine gültige URL</translation>
    </message>
    <message>
        <source>This API requires a key. Add it under %1 for the selected provider.</source>
        <translation>Diese API braucht einen Schlüssel. Fügen Sie ihn unter %1 für den gewählten Anbieter hinzu.</translation>
    </message>
    <message>
        <source>The server&apos;s reply wasn&apos;t valid JSON.</source>
        <translation>Die Antwort des Servers war kein gültiges JSON.</translation>
    </message>
    <message>
        <source>It hit the length limit before writing an answer — likely a reasoning model spending the whole budget on internal thinking. Try a non-thinking model, or a shorter request.</source>
        <translation>Die Längengrenze wurde erreicht, bevor eine Antwort geschrieben war — wahrscheinlich ein Reasoning-Modell, das das ganze Budget mit internem Nachdenken verbraucht. Versuchen Sie ein Modell ohne Denkphase oder eine kürzere Anfrage.</translation>
    </message>
    <message>
        <source>Check the model name is one your server actually runs, then try again.</source>
        <translation>Prüfen Sie, ob Ihr Server ein Modell dieses Namens wirklich ausführt, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import Word Document</source>
        <translation>Word-Dokument importieren</translation>
    </message>
    <message>
        <source>Import Scrivener Project</source>
        <translation>Scrivener-Projekt importieren</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import Markdown</source>
        <translation>Markdown importieren</translation>
    </message>
    <message>
        <source>Markdown (*.md *.markdown *.mdown *.mkd *.txt *.qmd)</source>
        <translation>Markdown (*.md *.markdown *.mdown *.mkd *.txt *.qmd)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Choose &amp;Folder</source>
        <translation>&amp;Ordner wählen</translation>
    </message>
    <message>
        <source>Import the selected folder whole, or the folder shown</source>
        <translation>Den gewählten Ordner ganz importieren, oder den angezeigten Ordner</translation>
    </message>
    <message>
        <source>Import Script</source>
        <translation>Skript importieren</translation>
    </message>
    <message>
        <source>Scripts (*.py *.r *.R *.qmd *.md *.txt);;All files (*)</source>
        <translation>Skripte (*.py *.r *.R *.qmd *.md *.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ImportFiles</name>
    <message>
        <source>“%1” could not be created: %2.</source>
        <translation>„%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>“%1” could not be written: the import was cancelled.</source>
        <translation>„%1“ wurde nicht geschrieben: Der Import wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>— in “%1”</source>
        <translation>— in „%1“</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>**Comment** by %1</source>
        <translation>**Kommentar** von %1</translation>
    </message>
    <message>
        <source>**On:** %1</source>
        <translation>**Zu:** %1</translation>
    </message>
    <message>
        <source>**Placed after:** %1</source>
        <translation>**Platziert nach:** %1</translation>
    </message>
    <message>
        <source>**Comment:** %1</source>
        <translation>**Kommentar:** %1</translation>
    </message>
    <message>
        <source>**Reply** by %1</source>
        <translation>**Antwort** von %1</translation>
    </message>
    <message>
        <source>**Why:** %1</source>
        <translation>**Grund:** %1</translation>
    </message>
    <message>
        <source>**Insertion** by %1</source>
        <translation>**Einfügung** von %1</translation>
    </message>
    <message>
        <source>**Deletion** by %1</source>
        <translation>**Löschung** von %1</translation>
    </message>
    <message>
        <source>**Replacement** by %1</source>
        <translation>**Ersetzung** von %1</translation>
    </message>
    <message>
        <source>**After:** %1</source>
        <translation>**Nach:** %1</translation>
    </message>
    <message>
        <source>**Was:** %1</source>
        <translation>**Vorher:** %1</translation>
    </message>
    <message>
        <source>**Proposed:** %1</source>
        <translation>**Vorgeschlagen:** %1</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDocuments</name>
    <message>
        <source>What Import Review couldn&apos;t bring in, one document per import, each item with the reason. Nothing here compiles. Delete an entry once you&apos;ve dealt with it.</source>
        <translation>Was beim Import einer Überarbeitung nicht übernommen werden konnte: ein Dokument je Import, jeder Punkt mit seinem Grund. Nichts hiervon wird kompiliert. Löschen Sie einen Eintrag, sobald Sie ihn erledigt haben.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importiert am %1.</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>Nicht importiert (%1)</translation>
    </message>
</context>
<context>
    <name>ImportedProject</name>
    <message>
        <source>Import Scrivener Project</source>
        <translation>Scrivener-Projekt importieren</translation>
    </message>
    <message>
        <source>Import Markdown Folder</source>
        <translation>Markdown-Ordner importieren</translation>
    </message>
    <message>
        <source>%1 already exists — choose another name.</source>
        <translation>%1 gibt es schon — wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Close this project first, or use %1 to add to it.</source>
        <translation>Schließen Sie zuerst dieses Projekt, oder fügen Sie mit %1 etwas hinzu.</translation>
    </message>
</context>
<context>
    <name>InboxCapture</name>
    <message>
        <source>Captured to Inbox</source>
        <translation>Im Eingang festgehalten</translation>
    </message>
</context>
<context>
    <name>InspectorMetadataRules</name>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>schlicht</translation>
    </message>
    <message>
        <source>dense</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>very dense</source>
        <translation>sehr dicht</translation>
    </message>
    <message>
        <source>low variety</source>
        <translation>wenig Abwechslung</translation>
    </message>
    <message>
        <source>medium variety</source>
        <translation>mittlere Abwechslung</translation>
    </message>
    <message>
        <source>high variety</source>
        <translation>viel Abwechslung</translation>
    </message>
    <message>
        <source>%1 words avg · %2</source>
        <translation>%1 Wörter im Schnitt · %2</translation>
    </message>
    <message>
        <source>%1% of sentences</source>
        <translation>%1 % der Sätze</translation>
    </message>
</context>
<context>
    <name>InspectorRules</name>
    <message>
        <source>1 word in this folder</source>
        <translation>1 Wort in diesem Ordner</translation>
    </message>
    <message>
        <source>%1 words in this folder</source>
        <translation>%1 Wörter in diesem Ordner</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>%1 · %2 min read</source>
        <translation>%1 · %2 Min. Lesezeit</translation>
    </message>
</context>
<context>
    <name>InspectorTabs</name>
    <message>
        <source>Synopsis &amp; Notes</source>
        <translation>Synopsis &amp; Notizen</translation>
    </message>
    <message>
        <source>Metadata &amp; Compile</source>
        <translation>Metadaten &amp; Kompilieren</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>File History</source>
        <translation>Dateiverlauf</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Kommentare &amp; Vorschläge</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliografie</translation>
    </message>
</context>
<context>
    <name>ItemFileRename</name>
    <message>
        <source>Could not rename the file: %1</source>
        <translation>Die Datei konnte nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <source>A file name can’t be empty.</source>
        <translation>Ein Dateiname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>A file name can’t contain control characters.</source>
        <translation>Ein Dateiname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The name is too long for a file name.</source>
        <translation>Der Name ist für einen Dateinamen zu lang.</translation>
    </message>
    <message>
        <source>%1 hasn’t finished downloading — try again in a moment.</source>
        <translation>%1 ist noch nicht fertig heruntergeladen — versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Could not rename the file: links to it could not be updated in every document. %1</source>
        <translation>Die Datei konnte nicht umbenannt werden: Links auf sie konnten nicht in jedem Dokument angepasst werden. %1</translation>
    </message>
    <message>
        <source>Could not rename the file: the project manifest could not be saved.</source>
        <translation>Die Datei konnte nicht umbenannt werden: Das Projektmanifest konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>File renamed to %1</source>
        <translation>Datei umbenannt in %1</translation>
    </message>
    <message>
        <source>The file is now %1.</source>
        <translation>Die Datei heißt jetzt %1.</translation>
    </message>
    <message>
        <source>%1 keeps its name.</source>
        <translation>%1 behält seinen Namen.</translation>
    </message>
</context>
<context>
    <name>JournalCalendar</name>
    <message>
        <source>Month %1</source>
        <translation>Monat %1</translation>
    </message>
</context>
<context>
    <name>JournalChoices</name>
    <message>
        <source>Single folder</source>
        <translation>Ein einziger Ordner</translation>
    </message>
    <message>
        <source>YYYY  (Journal ▸ 2026)</source>
        <translation>JJJJ  (Journal ▸ 2026)</translation>
    </message>
    <message>
        <source>YYYY ▸ MM  (2026 ▸ 08)</source>
        <translation>JJJJ ▸ MM  (2026 ▸ 08)</translation>
    </message>
    <message>
        <source>YYYY ▸ Month  (2026 ▸ August)</source>
        <translation>JJJJ ▸ Monat  (2026 ▸ August)</translation>
    </message>
    <message>
        <source>YYYY ▸ MM ▸ DD  (2026 ▸ 08 ▸ 16)</source>
        <translation>JJJJ ▸ MM ▸ TT  (2026 ▸ 08 ▸ 16)</translation>
    </message>
</context>
<context>
    <name>JournalEntries</name>
    <message>
        <source>Captured to today&apos;s journal</source>
        <translation>Im heutigen Journal festgehalten</translation>
    </message>
</context>
<context>
    <name>JournalEntryList</name>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JsonParse</name>
    <message>
        <source>The JSON text is not valid: %1 at byte %2.</source>
        <translation>Der JSON-Text ist ungültig: %1 bei Byte %2.</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>the text ends early</source>
        <translation>der Text endet zu früh</translation>
    </message>
    <message>
        <source>a member name is missing</source>
        <translation>ein Elementname fehlt</translation>
    </message>
    <message>
        <source>a member name is not a valid string</source>
        <translation>ein Elementname ist keine gültige Zeichenkette</translation>
    </message>
    <message>
        <source>a colon is missing</source>
        <translation>ein Doppelpunkt fehlt</translation>
    </message>
    <message>
        <source>the nesting is too deep</source>
        <translation>die Verschachtelung ist zu tief</translation>
    </message>
    <message>
        <source>a string is not valid</source>
        <translation>eine Zeichenkette ist ungültig</translation>
    </message>
    <message>
        <source>a number is not valid</source>
        <translation>eine Zahl ist ungültig</translation>
    </message>
    <message>
        <source>an unexpected character was found</source>
        <translation>ein unerwartetes Zeichen wurde gefunden</translation>
    </message>
    <message>
        <source>text follows the value</source>
        <translation>nach dem Wert folgt noch Text</translation>
    </message>
    <message>
        <source>a comma or closing bracket is missing</source>
        <translation>ein Komma oder eine schließende Klammer fehlt</translation>
    </message>
</context>
<context>
    <name>KeyBox</name>
    <message>
        <source>Enter a passphrase.</source>
        <translation>Geben Sie eine Passphrase ein.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>Die Wiederherstellungs-Schlüsselbox konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>That passphrase doesn&apos;t open this project&apos;s key.</source>
        <translation>Diese Passphrase öffnet den Schlüssel dieses Projekts nicht.</translation>
    </message>
    <message>
        <source>The project&apos;s encryption key couldn&apos;t be read.</source>
        <translation>Der Verschlüsselungsschlüssel des Projekts konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>LabelColours</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
</context>
<context>
    <name>LinkRewriting</name>
    <message>
        <source>Some links could not be updated. %1</source>
        <translation>Einige Links konnten nicht angepasst werden. %1</translation>
    </message>
    <message>
        <source>Updated links to %1</source>
        <translation>Links auf %1 angepasst</translation>
    </message>
    <message>
        <source>Updated links to moved notes</source>
        <translation>Links auf verschobene Notizen angepasst</translation>
    </message>
</context>
<context>
    <name>LiveCoEditing</name>
    <message>
        <source>“%1” changed on the server while this computer held edits it had not sent. The server&apos;s text was adopted; your version is kept in the project&apos;s conflict copies.</source>
        <translation>„%1“ wurde auf dem Server geändert, während dieser Computer noch nicht gesendete Änderungen hatte. Der Text des Servers wurde übernommen; Ihre Fassung liegt in den Konfliktkopien des Projekts.</translation>
    </message>
</context>
<context>
    <name>LiveEditorMarks</name>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>, selecting 1 character</source>
        <translation>, 1 Zeichen ausgewählt</translation>
    </message>
    <message>
        <source>, selecting %1 characters</source>
        <translation>, %1 Zeichen ausgewählt</translation>
    </message>
    <message>
        <source>Also editing: %1</source>
        <translation>Bearbeitet auch: %1</translation>
    </message>
</context>
<context>
    <name>LuaFilterSettings</name>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message numerus="yes">
        <source>%n filter(s)</source>
        <translation>
            <numerusform>%n Filter</numerusform>
            <numerusform>%n Filter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MCPRemoteClient</name>
    <message>
        <source>the response exceeded 2 MB.</source>
        <translation>Die Antwort war größer als 2 MB.</translation>
    </message>
    <message>
        <source>the server repeated a tools cursor.</source>
        <translation>Der Server wiederholte einen Werkzeug-Cursor.</translation>
    </message>
    <message>
        <source>the server was disabled, removed, or changed.</source>
        <translation>Der Server wurde deaktiviert, entfernt oder geändert.</translation>
    </message>
    <message>
        <source>the requested tool was not advertised.</source>
        <translation>Das angefragte Werkzeug wurde nicht angeboten.</translation>
    </message>
</context>
<context>
    <name>MCPRemoteProtocol</name>
    <message>
        <source>This MCP endpoint can&apos;t be used: %1</source>
        <translation>Dieser MCP-Endpunkt kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>The MCP server returned HTTP %1.</source>
        <translation>Der MCP-Server antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <source>The MCP server returned HTTP %1: %2</source>
        <translation>Der MCP-Server antwortete mit HTTP %1: %2</translation>
    </message>
    <message>
        <source>MCP connection failed: %1</source>
        <translation>Die MCP-Verbindung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>enter a complete URL, without embedded credentials or a fragment.</source>
        <translation>Geben Sie eine vollständige URL ein, ohne eingebettete Zugangsdaten und ohne Fragment.</translation>
    </message>
    <message>
        <source>use HTTPS, or HTTP only for localhost / 127.0.0.1 / ::1.</source>
        <translation>Verwenden Sie HTTPS oder HTTP nur für localhost / 127.0.0.1 / ::1.</translation>
    </message>
    <message>
        <source>the response wasn&apos;t UTF-8.</source>
        <translation>Die Antwort war kein UTF-8.</translation>
    </message>
    <message>
        <source>the response wasn&apos;t JSON or an MCP event.</source>
        <translation>Die Antwort war weder JSON noch ein MCP-Ereignis.</translation>
    </message>
    <message>
        <source>the server rejected the request.</source>
        <translation>Der Server hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>the server didn&apos;t return a tools list.</source>
        <translation>Der Server hat keine Werkzeugliste geliefert.</translation>
    </message>
    <message>
        <source>the initialize response was missing.</source>
        <translation>Die Antwort auf die Initialisierung fehlte.</translation>
    </message>
    <message>
        <source>the tool returned no result.</source>
        <translation>Das Werkzeug lieferte kein Ergebnis.</translation>
    </message>
    <message>
        <source>the server has no tools.</source>
        <translation>Der Server hat keine Werkzeuge.</translation>
    </message>
    <message>
        <source>the assistant returned an invalid tool request.</source>
        <translation>Der Assistent lieferte eine ungültige Werkzeuganfrage.</translation>
    </message>
    <message>
        <source>the assistant did not provide a tool and its arguments.</source>
        <translation>Der Assistent nannte kein Werkzeug mit seinen Argumenten.</translation>
    </message>
</context>
<context>
    <name>MCPSetupRules</name>
    <message>
        <source>Using bundled server: %1</source>
        <translation>Mitgelieferter Server wird verwendet: %1</translation>
    </message>
    <message>
        <source>Using custom server path</source>
        <translation>Eigener Serverpfad wird verwendet</translation>
    </message>
    <message>
        <source>No bundled server in this build; choose a custom executable.</source>
        <translation>In dieser Ausgabe gibt es keinen mitgelieferten Server; wählen Sie ein eigenes Programm.</translation>
    </message>
    <message>
        <source>Add at least one project scope and make sure a velto-mcp executable is available to generate a client config.</source>
        <translation>Fügen Sie mindestens einen Projektbereich hinzu und sorgen Sie dafür, dass ein velto-mcp-Programm verfügbar ist, um eine Client-Konfiguration zu erzeugen.</translation>
    </message>
</context>
<context>
    <name>ManifestFileMoves</name>
    <message numerus="yes">
        <source>%n Research file(s) could not be moved to their new places in the project folder; they are still at their old places.</source>
        <translation>
            <numerusform>%n Research-Datei konnte nicht an ihren neuen Ort im Projektordner verschoben werden; sie liegt noch an ihrem alten Ort.</numerusform>
            <numerusform>%n Research-Dateien konnten nicht an ihre neuen Orte im Projektordner verschoben werden; sie liegen noch an ihren alten Orten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Der Ordner konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ManifestLimits</name>
    <message>
        <source>Its binder lists more than %1 items, more than a project can hold.</source>
        <translation>Sein Binder führt mehr als %1 Einträge, mehr als ein Projekt fassen kann.</translation>
    </message>
</context>
<context>
    <name>ManifestPersistence</name>
    <message>
        <source>The velto.json on disk is too large to be kept before saving over it.</source>
        <translation>Die velto.json auf dem Datenträger ist zu groß, um vor dem Überschreiben aufbewahrt zu werden.</translation>
    </message>
    <message>
        <source>%1 holds an end-to-end encrypted copy of the project.</source>
        <translation>%1 enthält eine Ende-zu-Ende-verschlüsselte Kopie des Projekts.</translation>
    </message>
    <message>
        <source>The copy of velto.json on disk could not be kept before saving.</source>
        <translation>Die Kopie der velto.json auf dem Datenträger konnte vor dem Speichern nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Could not save project manifest: %1</source>
        <translation>Das Projektmanifest konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ManifestRepair</name>
    <message numerus="yes">
        <source>%n item(s) under an identifier another item already had</source>
        <translation>
            <numerusform>%n Eintrag unter einer Kennung, die schon ein anderer Eintrag hatte</numerusform>
            <numerusform>%n Einträge unter einer Kennung, die schon ein anderer Eintrag hatte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) sharing a file with another</source>
        <translation>
            <numerusform>%n Dokument, das sich eine Datei mit einem anderen teilte</numerusform>
            <numerusform>%n Dokumente, die sich eine Datei mit einem anderen teilten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>This project&apos;s binder listed %1. They were given their own identity and file, each holding the text it showed, so typing in one never changes another.</source>
        <translation>Der Binder dieses Projekts führte %1. Sie erhielten eine eigene Identität und Datei, jeweils mit dem Text, den sie zeigten, sodass Tippen in einem nie ein anderes ändert.</translation>
    </message>
</context>
<context>
    <name>ManifestWriter</name>
    <message>
        <source>The velto.json on disk is too large to be kept before saving over it.</source>
        <translation>Die velto.json auf dem Datenträger ist zu groß, um vor dem Überschreiben aufbewahrt zu werden.</translation>
    </message>
</context>
<context>
    <name>ManuscriptMap</name>
    <message numerus="yes">
        <source>Mapped %n reference(s) between %1 documents.</source>
        <translation>
            <numerusform>%n Verweis zwischen %1 Dokumenten abgebildet.</numerusform>
            <numerusform>%n Verweise zwischen %1 Dokumenten abgebildet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkdownFolderImport</name>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
</context>
<context>
    <name>MarkdownImport</name>
    <message>
        <source>Could not read “%1” as text.</source>
        <translation>„%1“ konnte nicht als Text gelesen werden.</translation>
    </message>
</context>
<context>
    <name>MarkdownPreviewStyles</name>
    <message>
        <source>Modern (Sans)</source>
        <translation>Modern (serifenlos)</translation>
    </message>
    <message>
        <source>Classic (Serif)</source>
        <translation>Klassisch (Serifen)</translation>
    </message>
    <message>
        <source>Manuscript (Mono)</source>
        <translation>Manuskript (Mono)</translation>
    </message>
    <message>
        <source>Manuscript (Duo)</source>
        <translation>Manuskript (Duo)</translation>
    </message>
    <message>
        <source>Manuscript (Quattro)</source>
        <translation>Manuskript (Quattro)</translation>
    </message>
</context>
<context>
    <name>MetadataText</name>
    <message numerus="yes">
        <source>%n entry(s) in metadata</source>
        <translation>
            <numerusform>%n Eintrag in den Metadaten</numerusform>
            <numerusform>%n Einträge in den Metadaten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MiniZip</name>
    <message>
        <source>The Word file uses an unsupported compression method (%1).</source>
        <translation>Die Word-Datei verwendet ein nicht unterstütztes Kompressionsverfahren (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a readable Word archive.</source>
        <translation>Diese Datei ist kein lesbares Word-Archiv.</translation>
    </message>
    <message>
        <source>The Word file ended unexpectedly.</source>
        <translation>Die Word-Datei endete unerwartet.</translation>
    </message>
    <message>
        <source>The Word file is damaged: %1 doesn’t match its checksum.</source>
        <translation>Die Word-Datei ist beschädigt: %1 passt nicht zu seiner Prüfsumme.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Das Archiv enthält mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than %1 MB.</source>
        <translation>Das Archiv würde entpackt mehr als %1 MB belegen.</translation>
    </message>
    <message>
        <source>The archive holds a file whose name leads outside its folder (%1), so it is not read.</source>
        <translation>Das Archiv enthält eine Datei, deren Name aus seinem Ordner hinausführt (%1), daher wird es nicht gelesen.</translation>
    </message>
    <message>
        <source>The file %1 couldn’t be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A ZIP archive can&apos;t hold more than 65535 files.</source>
        <translation>Ein ZIP-Archiv kann nicht mehr als 65535 Dateien enthalten.</translation>
    </message>
    <message>
        <source>A file name is too long for a ZIP archive.</source>
        <translation>Ein Dateiname ist zu lang für ein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The files are too large for a ZIP archive.</source>
        <translation>Die Dateien sind zu groß für ein ZIP-Archiv.</translation>
    </message>
</context>
<context>
    <name>MissingFiles</name>
    <message>
        <source>The file of %1 was not at %2: it was found as %3 and linked again; its name follows the title as before.</source>
        <translation>Die Datei von %1 lag nicht unter %2: Sie wurde als %3 gefunden und wieder verknüpft; ihr Name folgt dem Titel wie zuvor.</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) whose files were renamed or moved outside Velto Writer were found and linked again.</source>
        <translation>
            <numerusform>%n Dokument, dessen Datei außerhalb von Velto Writer umbenannt oder verschoben wurde, wurde gefunden und wieder verknüpft.</numerusform>
            <numerusform>%n Dokumente, deren Dateien außerhalb von Velto Writer umbenannt oder verschoben wurden, wurden gefunden und wieder verknüpft.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file of %1 is missing (%2): it opens empty, and its text is not in the project folder. Nothing of the project was moved or deleted.</source>
        <translation>Die Datei von %1 fehlt (%2): Es öffnet sich leer, und sein Text ist nicht im Projektordner. Nichts vom Projekt wurde verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>The file of %1 is missing (%2); %3 may be it.</source>
        <translation>Die Datei von %1 fehlt (%2); vielleicht ist es %3.</translation>
    </message>
    <message numerus="yes">
        <source>The file of %1 is missing (%2); %n files may be it, the first %3.</source>
        <translation>
            <numerusform>Die Datei von %1 fehlt (%2); %n Datei kommt infrage: %3.</numerusform>
            <numerusform>Die Datei von %1 fehlt (%2); %n Dateien kommen infrage, die erste %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModelCommands</name>
    <message>
        <source>Open or create a Velto project first — Markdown imports need a binder to land in.</source>
        <translation>Öffnen oder legen Sie zuerst ein Velto-Projekt an — Markdown-Importe brauchen einen Binder, in dem sie landen.</translation>
    </message>
    <message>
        <source>No synced edits to recover</source>
        <translation>Keine synchronisierten Änderungen zum Wiederherstellen</translation>
    </message>
    <message>
        <source>About Velto Writer</source>
        <translation>Über Velto Writer</translation>
    </message>
    <message>
        <source>Velto Writer %1
A writing environment for long, structured documents.</source>
        <translation>Velto Writer %1
Eine Schreibumgebung für lange, gegliederte Dokumente.</translation>
    </message>
</context>
<context>
    <name>MultiSelectionRules</name>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Section (default)</source>
        <translation>Abschnitt (Standard)</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Behälter (keine Überschrift)</translation>
    </message>
</context>
<context>
    <name>NameIndex</name>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Manuskript wird gelesen…</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pinned</source>
        <translation>%1 angeheftet</translation>
    </message>
    <message>
        <source>%1 possible spelling drift</source>
        <translation>%1 mögliche Schreibabweichung(en)</translation>
    </message>
    <message>
        <source>click a name or a document to jump to it</source>
        <translation>Klicken Sie auf einen Namen oder ein Dokument, um dorthin zu springen</translation>
    </message>
</context>
<context>
    <name>NavigatorRows</name>
    <message>
        <source>Search or jump to a heading</source>
        <translation>Suchen oder zu einer Überschrift springen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>No headings in this document.
Type to search documents and text; @ for references and where they are cited.</source>
        <translation>Keine Überschriften in diesem Dokument.
Tippen Sie, um Dokumente und Text zu durchsuchen; @ für Literaturangaben und wo sie zitiert werden.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Nichts passt.</translation>
    </message>
    <message>
        <source>No documents match.</source>
        <translation>Keine Dokumente passen.</translation>
    </message>
    <message>
        <source>No tags yet.
Add keywords in the inspector, or type #tags in the text.</source>
        <translation>Noch keine Schlagwörter.
Fügen Sie im Inspektor Stichwörter hinzu oder tippen Sie #Schlagwörter in den Text.</translation>
    </message>
    <message>
        <source>No headings in this document.</source>
        <translation>Keine Überschriften in diesem Dokument.</translation>
    </message>
    <message>
        <source>No references match.</source>
        <translation>Keine Literaturangaben passen.</translation>
    </message>
    <message>
        <source>No bibliography attached.
Add a .bib file to the project.</source>
        <translation>Keine Bibliografie angehängt.
Fügen Sie dem Projekt eine .bib-Datei hinzu.</translation>
    </message>
    <message>
        <source>No open comments or suggested edits.</source>
        <translation>Keine offenen Kommentare oder Änderungsvorschläge.</translation>
    </message>
    <message>
        <source>No labelled figures or tables yet.
Label one with {#fig:key}.</source>
        <translation>Noch keine beschrifteten Abbildungen oder Tabellen.
Beschriften Sie eine mit {#fig:key}.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Literaturangaben</translation>
    </message>
    <message>
        <source>Cited in this document</source>
        <translation>In diesem Dokument zitiert</translation>
    </message>
    <message>
        <source>Cited in the project</source>
        <translation>Im Projekt zitiert</translation>
    </message>
    <message>
        <source>In this document</source>
        <translation>In diesem Dokument</translation>
    </message>
    <message>
        <source>In the project</source>
        <translation>Im Projekt</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Reiner Text (.txt)</translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>The folder for %1 could not be created.</source>
        <translation>Der Ordner für %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 already exists and isn&apos;t empty. Choose another name or place.</source>
        <translation>%1 gibt es bereits, und es ist nicht leer. Wählen Sie einen anderen Namen oder Ort.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>New Velto Project</source>
        <translation>Neues Velto-Projekt</translation>
    </message>
    <message>
        <source>My Manuscript</source>
        <translation>Mein Manuskript</translation>
    </message>
    <message>
        <source>Could not create project: %1</source>
        <translation>Das Projekt konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>A project name can’t be empty.</source>
        <translation>Ein Projektname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Could not create the example project: %1</source>
        <translation>Das Beispielprojekt konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The folder “Velto” could not be created.</source>
        <translation>Der Ordner „Velto“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The previous copy could not be removed.</source>
        <translation>Die vorherige Kopie konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The folder “Research” could not be created.</source>
        <translation>Der Ordner „Research“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Velto Project (*.velto)</source>
        <translation>Velto-Projekt (*.velto)</translation>
    </message>
</context>
<context>
    <name>NoticeStripRules</name>
    <message>
        <source>YAML: a line pandoc will refuse</source>
        <translation>YAML: eine Zeile, die pandoc ablehnen wird</translation>
    </message>
    <message>
        <source>YAML: %1 lines pandoc will refuse</source>
        <translation>YAML: %1 Zeilen, die pandoc ablehnen wird</translation>
    </message>
    <message>
        <source>YAML: one thing worth a look</source>
        <translation>YAML: eine Sache, die einen Blick wert ist</translation>
    </message>
    <message>
        <source>YAML: %1 things worth a look</source>
        <translation>YAML: %1 Dinge, die einen Blick wert sind</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…und %1 weitere</translation>
    </message>
</context>
<context>
    <name>OfficePreviews</name>
    <message>
        <source>LibreOffice is not installed.</source>
        <translation>LibreOffice ist nicht installiert.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Es konnte kein temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>No temporary copy could be made.</source>
        <translation>Es konnte keine temporäre Kopie angelegt werden.</translation>
    </message>
    <message>
        <source>LibreOffice took too long to convert the file.</source>
        <translation>LibreOffice hat zu lange für die Umwandlung der Datei gebraucht.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the file.</source>
        <translation>LibreOffice konnte die Datei nicht umwandeln.</translation>
    </message>
    <message>
        <source>The converted pages could not be kept.</source>
        <translation>Die umgewandelten Seiten konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>OpenFileList</name>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>OpenFilePreview</name>
    <message>
        <source>Empty document</source>
        <translation>Leeres Dokument</translation>
    </message>
    <message>
        <source>No preview text yet</source>
        <translation>Noch kein Vorschautext</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <source>%1 couldn’t be opened because it doesn’t exist.</source>
        <translation>%1 konnte nicht geöffnet werden, weil es nicht existiert.</translation>
    </message>
    <message>
        <source>%1 isn’t a Velto Writer project: the folder holds no “velto.json”.</source>
        <translation>%1 ist kein Velto-Writer-Projekt: Der Ordner enthält keine „velto.json“.</translation>
    </message>
    <message>
        <source>Velto Writer can’t open %1. It opens project folders and Markdown, text and Typst files.</source>
        <translation>Velto Writer kann %1 nicht öffnen. Es öffnet Projektordner sowie Markdown-, Text- und Typst-Dateien.</translation>
    </message>
    <message>
        <source>%1 couldn’t be opened because you don’t have permission to read it.</source>
        <translation>%1 konnte nicht geöffnet werden, weil Sie keine Leseberechtigung haben.</translation>
    </message>
    <message>
        <source>%1 isn’t a text file, so Velto Writer won’t open it as one.</source>
        <translation>%1 ist keine Textdatei, daher öffnet Velto Writer sie nicht als solche.</translation>
    </message>
</context>
<context>
    <name>OpeningProgress</name>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
</context>
<context>
    <name>OrphanFiles</name>
    <message numerus="yes">
        <source>No file was moved: %n document(s) of the binder have no file, and an unused file may be theirs.</source>
        <translation>
            <numerusform>Keine Datei wurde verschoben: %n Dokument des Archivs hat keine Datei, und eine unbenutzte Datei könnte seine sein.</numerusform>
            <numerusform>Keine Datei wurde verschoben: %n Dokumente des Archivs haben keine Datei, und eine unbenutzte Datei könnte ihre sein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n unused file(s) to .velto-trash</source>
        <translation>
            <numerusform>%n unbenutzte Datei nach .velto-trash verschoben</numerusform>
            <numerusform>%n unbenutzte Dateien nach .velto-trash verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a project first</source>
        <translation>Öffnen Sie zuerst ein Projekt</translation>
    </message>
    <message>
        <source>No unused files</source>
        <translation>Keine unbenutzten Dateien</translation>
    </message>
</context>
<context>
    <name>OutlineMode</name>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
</context>
<context>
    <name>OutlineOrigin</name>
    <message>
        <source>The outline record has no valid &quot;bullets&quot; list.</source>
        <translation>Der Gliederungsdatensatz hat keine gültige „bullets“-Liste.</translation>
    </message>
    <message>
        <source>The outline record has no valid &quot;converted&quot; list.</source>
        <translation>Der Gliederungsdatensatz hat keine gültige „converted“-Liste.</translation>
    </message>
    <message>
        <source>The outline record has an invalid &quot;nested&quot; list.</source>
        <translation>Der Gliederungsdatensatz hat eine ungültige „nested“-Liste.</translation>
    </message>
    <message>
        <source>The outline record has an invalid &quot;marker&quot;.</source>
        <translation>Der Gliederungsdatensatz hat einen ungültigen „marker“.</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>The new file could not be put at “%1” (%2). The previous file there is unchanged.</source>
        <translation>Die neue Datei konnte nicht unter „%1“ abgelegt werden (%2). Die bisherige Datei dort ist unverändert.</translation>
    </message>
    <message>
        <source>Post-process command couldn&apos;t start: %1</source>
        <translation>Der Nachbearbeitungsbefehl konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>Post-process command failed (exit %1): %2</source>
        <translation>Der Nachbearbeitungsbefehl ist fehlgeschlagen (Status %1): %2</translation>
    </message>
    <message>
        <source>the finished file is missing</source>
        <translation>die fertige Datei fehlt</translation>
    </message>
    <message>
        <source>a folder of that name is there</source>
        <translation>dort liegt ein Ordner dieses Namens</translation>
    </message>
    <message>
        <source>the copy could not be written</source>
        <translation>die Kopie konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager</source>
        <translation>Rechercheordner im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Lesezeichen…</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Literatur einblenden</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Kommentare &amp; Vorschläge</translation>
    </message>
    <message>
        <source>Markup: Full Markup</source>
        <translation>Markup: Vollständig</translation>
    </message>
    <message>
        <source>Markup: Simple Markup</source>
        <translation>Markup: Einfach</translation>
    </message>
    <message>
        <source>Markup: No Markup</source>
        <translation>Markup: Keins</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau einblenden</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Inspektor einblenden</translation>
    </message>
    <message>
        <source>Show Binder</source>
        <translation>Binder einblenden</translation>
    </message>
    <message>
        <source>Compile Project…</source>
        <translation>Projekt kompilieren…</translation>
    </message>
    <message>
        <source>Project Settings…</source>
        <translation>Projekteinstellungen…</translation>
    </message>
    <message>
        <source>Quick Open Document…</source>
        <translation>Dokument schnell öffnen…</translation>
    </message>
    <message>
        <source>Go To…</source>
        <translation>Gehe zu…</translation>
    </message>
    <message>
        <source>Tag Index…</source>
        <translation>Schlagwortregister…</translation>
    </message>
    <message>
        <source>Graph View…</source>
        <translation>Graphansicht…</translation>
    </message>
    <message>
        <source>Format All Tables</source>
        <translation>Alle Tabellen formatieren</translation>
    </message>
    <message>
        <source>Toggle Checkbox</source>
        <translation>Kontrollkästchen umschalten</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Zeile nach oben</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Zeile nach unten</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Zeile duplizieren</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Lesezeichen für dieses Dokument</translation>
    </message>
    <message>
        <source>Today&apos;s Journal Entry</source>
        <translation>Heutiger Journaleintrag</translation>
    </message>
    <message>
        <source>Journal Calendar…</source>
        <translation>Journalkalender…</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Kompositionsmodus</translation>
    </message>
    <message>
        <source>Welcome Window</source>
        <translation>Willkommensfenster</translation>
    </message>
    <message>
        <source>Start Writing Sprint (25 min)</source>
        <translation>Schreibsprint starten (25 Min.)</translation>
    </message>
    <message>
        <source>End Writing Sprint</source>
        <translation>Schreibsprint beenden</translation>
    </message>
    <message>
        <source>Add Starter Snippets to Templates</source>
        <translation>Startbausteine zu Vorlagen hinzufügen</translation>
    </message>
    <message>
        <source>Review Changes Bar</source>
        <translation>Leiste „Änderungen prüfen“</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>Nächste Änderung</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>Vorherige Änderung</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Änderung annehmen</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Änderung ablehnen</translation>
    </message>
    <message>
        <source>Cite from Zotero…</source>
        <translation>Aus Zotero zitieren…</translation>
    </message>
    <message>
        <source>Add Reference by DOI…</source>
        <translation>Literaturangabe per DOI hinzufügen…</translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Take Snapshot with Name…</source>
        <translation>Schnappschuss mit Namen erstellen…</translation>
    </message>
    <message>
        <source>Bibliography Panel</source>
        <translation>Bibliografiebereich</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Öffnen: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Insert Template: %1</source>
        <translation>Vorlage einfügen: %1</translation>
    </message>
    <message>
        <source>Cite %1</source>
        <translation>%1 zitieren</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Im Schnellreferenzfenster öffnen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Close Split Editor</source>
        <translation>Geteilten Editor schließen</translation>
    </message>
    <message>
        <source>Split Editor</source>
        <translation>Editor teilen</translation>
    </message>
    <message>
        <source>Close Third Pane</source>
        <translation>Dritten Bereich schließen</translation>
    </message>
    <message>
        <source>Third Pane</source>
        <translation>Dritter Bereich</translation>
    </message>
</context>
<context>
    <name>PandocCapabilities</name>
    <message>
        <source>The installed %1 cannot write Typst (pandoc %2 or later can). Update pandoc, or export the PDF through LaTeX instead.</source>
        <translation>Das installierte %1 kann kein Typst schreiben (pandoc %2 oder neuer kann es). Aktualisieren Sie pandoc oder exportieren Sie das PDF stattdessen über LaTeX.</translation>
    </message>
    <message>
        <source>The installed %1 cannot read Typst documents (pandoc %2 or later can). Update pandoc, or compile the Typst documents with the Typst renderer.</source>
        <translation>Das installierte %1 kann keine Typst-Dokumente lesen (pandoc %2 oder neuer kann es). Aktualisieren Sie pandoc oder kompilieren Sie die Typst-Dokumente mit dem Typst-Renderer.</translation>
    </message>
</context>
<context>
    <name>PandocCompileArguments</name>
    <message>
        <source>PDF output in this build needs a PDF engine shipped with Velto Writer (the sandbox blocks the system&apos;s LaTeX). Install the tectonic or typst program beside pandoc in the application&apos;s libexec folder, or compile to LaTeX or Word and make the PDF outside.</source>
        <translation>Die PDF-Ausgabe braucht in dieser Ausgabe eine mit Velto Writer gelieferte PDF-Engine (die Sandbox sperrt das LaTeX des Systems). Installieren Sie tectonic oder typst neben pandoc im libexec-Ordner der Anwendung, oder kompilieren Sie nach LaTeX oder Word und erzeugen Sie das PDF außerhalb.</translation>
    </message>
</context>
<context>
    <name>PandocDefaultsCheck</name>
    <message>
        <source>It uses YAML this check cannot read with certainty.</source>
        <translation>Sie verwendet YAML, das diese Prüfung nicht sicher lesen kann.</translation>
    </message>
    <message>
        <source>It holds lines this check cannot read with certainty.</source>
        <translation>Sie enthält Zeilen, die diese Prüfung nicht sicher lesen kann.</translation>
    </message>
    <message>
        <source>“%1” holds a backslash</source>
        <translation>„%1“ enthält einen Backslash</translation>
    </message>
    <message>
        <source>“%1” writes files, runs a program or is not known to this check</source>
        <translation>„%1“ schreibt Dateien, startet ein Programm oder ist dieser Prüfung unbekannt</translation>
    </message>
    <message>
        <source>“%1” is not a plain name</source>
        <translation>„%1“ ist kein einfacher Name</translation>
    </message>
    <message>
        <source>“%1” names a file (%2)</source>
        <translation>„%1“ nennt eine Datei (%2)</translation>
    </message>
    <message>
        <source>“%1” names a file through a variable (%2)</source>
        <translation>„%1“ nennt eine Datei über eine Variable (%2)</translation>
    </message>
    <message>
        <source>“%1” names %2, which is not a file inside the project</source>
        <translation>„%1“ nennt %2, keine Datei innerhalb des Projekts</translation>
    </message>
    <message>
        <source>“%1” holds an entry this check cannot read</source>
        <translation>„%1“ enthält einen Eintrag, den diese Prüfung nicht lesen kann</translation>
    </message>
    <message>
        <source>“%1” names %2, which is not a folder inside the project</source>
        <translation>„%1“ nennt %2, keinen Ordner innerhalb des Projekts</translation>
    </message>
    <message>
        <source>“%1” is not a map</source>
        <translation>„%1“ ist keine Zuordnungstabelle</translation>
    </message>
    <message>
        <source>“%1” puts raw code into the output</source>
        <translation>„%1“ fügt Rohcode in die Ausgabe ein</translation>
    </message>
    <message>
        <source>“%1” holds a backslash (raw code)</source>
        <translation>„%1“ enthält einen Backslash (Rohcode)</translation>
    </message>
</context>
<context>
    <name>PandocDefaultsFiles</name>
    <message>
        <source>built-in</source>
        <translation>mitgeliefert</translation>
    </message>
    <message>
        <source>in project · %1</source>
        <translation>im Projekt · %1</translation>
    </message>
</context>
<context>
    <name>PandocFilterList</name>
    <message>
        <source>Resolve @citations and build the bibliography</source>
        <translation>@Zitate auflösen und das Literaturverzeichnis erstellen</translation>
    </message>
    <message>
        <source>Resolve @fig:/@tbl:/@eq: cross-references</source>
        <translation>Querverweise @fig:/@tbl:/@eq: auflösen</translation>
    </message>
    <message>
        <source>Built-in filter</source>
        <translation>Mitgelieferter Filter</translation>
    </message>
    <message>
        <source>Built-in · %1</source>
        <translation>Mitgeliefert · %1</translation>
    </message>
    <message>
        <source>In this project · %1</source>
        <translation>In diesem Projekt · %1</translation>
    </message>
    <message>
        <source>Custom filter</source>
        <translation>Eigener Filter</translation>
    </message>
</context>
<context>
    <name>PandocPaste</name>
    <message>
        <source>The pasted text is too large to convert.</source>
        <translation>Der eingefügte Text ist zu groß zum Umwandeln.</translation>
    </message>
    <message>
        <source>pandoc&apos;s output is not UTF-8.</source>
        <translation>Die Ausgabe von pandoc ist kein UTF-8.</translation>
    </message>
</context>
<context>
    <name>PandocRuns</name>
    <message>
        <source>Pandoc was not found. Install it with your package manager or set its path in %1</source>
        <translation>Pandoc wurde nicht gefunden. Installieren Sie es mit Ihrer Paketverwaltung oder geben Sie seinen Pfad in %1 an</translation>
    </message>
    <message>
        <source>Velto: pandoc was given the folder “%1”.</source>
        <translation>Velto: pandoc wurde der Ordner „%1“ übergeben.</translation>
    </message>
    <message>
        <source>It&apos;s a command-line path (a tool/CSL/bibliography setting) — clear it in %1.</source>
        <translation>Es ist ein Pfad der Befehlszeile (eine Werkzeug-, CSL- oder Bibliografie-Einstellung) — leeren Sie ihn in %1.</translation>
    </message>
    <message>
        <source>It appears in your text — most likely a link or image pointing at a folder:</source>
        <translation>Er steht in Ihrem Text — höchstwahrscheinlich ein Link oder Bild, das auf einen Ordner zeigt:</translation>
    </message>
    <message>
        <source>It came from a tool-path setting or the working directory.</source>
        <translation>Er kam aus einer Werkzeugpfad-Einstellung oder dem Arbeitsverzeichnis.</translation>
    </message>
    <message>
        <source>pandoc finished but wrote no file.</source>
        <translation>pandoc ist fertig, hat aber keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The new file could not replace “%1”. The previous file is unchanged.</source>
        <translation>Die neue Datei konnte „%1“ nicht ersetzen. Die bisherige Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder for the PDF preview. Check the free space and permissions of %1.</source>
        <translation>Velto Writer konnte seinen privaten temporären Ordner für die PDF-Vorschau nicht anlegen. Prüfen Sie freien Speicher und Berechtigungen von %1.</translation>
    </message>
    <message>
        <source>The PDF engine (%1) exited with status %2.</source>
        <translation>Die PDF-Engine (%1) wurde mit Status %2 beendet.</translation>
    </message>
    <message>
        <source>The PDF engine finished but produced no file. Check that %1 is installed.</source>
        <translation>Die PDF-Engine ist fertig, hat aber keine Datei erzeugt. Prüfen Sie, ob %1 installiert ist.</translation>
    </message>
    <message>
        <source>pandoc exited with status %1</source>
        <translation>pandoc wurde mit Status %1 beendet</translation>
    </message>
</context>
<context>
    <name>PathGuard</name>
    <message>
        <source>The path %1 is not a path inside the project.</source>
        <translation>Der Pfad %1 ist kein Pfad innerhalb des Projekts.</translation>
    </message>
    <message>
        <source>The path %1 does not exist.</source>
        <translation>Den Pfad %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The path %1 leads outside the project.</source>
        <translation>Der Pfad %1 führt aus dem Projekt hinaus.</translation>
    </message>
    <message>
        <source>The path %1 is not a regular file.</source>
        <translation>Der Pfad %1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The path %1 is a symbolic link.</source>
        <translation>Der Pfad %1 ist ein symbolischer Link.</translation>
    </message>
    <message>
        <source>The path %1 is not a folder.</source>
        <translation>Der Pfad %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The folder for %1 could not be made.</source>
        <translation>Der Ordner für %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>PdfReviewImport</name>
    <message numerus="yes">
        <source>%n deletion suggestion(s)</source>
        <translation>
            <numerusform>%n Löschvorschlag</numerusform>
            <numerusform>%n Löschvorschläge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n addition suggestion(s)</source>
        <translation>
            <numerusform>%n Einfügevorschlag</numerusform>
            <numerusform>%n Einfügevorschläge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n Kommentar</numerusform>
            <numerusform>%n Kommentare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unanchored note(s) preserved</source>
        <translation>
            <numerusform>%n nicht verankerte Notiz bewahrt</numerusform>
            <numerusform>%n nicht verankerte Notizen bewahrt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already imported annotation(s) skipped</source>
        <translation>
            <numerusform>%n bereits importierte Anmerkung übersprungen</numerusform>
            <numerusform>%n bereits importierte Anmerkungen übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported from “%1”: %2.</source>
        <translation>Aus „%1“ importiert: %2.</translation>
    </message>
    <message numerus="yes">
        <source>No new annotations imported from “%1”; %n existing annotation(s) were skipped.</source>
        <translation>
            <numerusform>Keine neuen Anmerkungen aus „%1“ importiert; %n vorhandene Anmerkung wurde übersprungen.</numerusform>
            <numerusform>Keine neuen Anmerkungen aus „%1“ importiert; %n vorhandene Anmerkungen wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No review annotations found in “%1”. Comments, strike-outs, and inserted text are imported; links and form fields aren&apos;t.</source>
        <translation>Keine Begutachtungsanmerkungen in „%1“ gefunden. Importiert werden Kommentare, Durchstreichungen und eingefügter Text, keine Links und Formularfelder.</translation>
    </message>
    <message>
        <source>Could not open “%1” as a PDF.</source>
        <translation>„%1“ konnte nicht als PDF geöffnet werden.</translation>
    </message>
    <message>
        <source>PDF Review Imported</source>
        <translation>PDF-Begutachtung importiert</translation>
    </message>
    <message>
        <source>(strike-out on p. %1) %2</source>
        <translation>(Durchstreichung auf S. %1) %2</translation>
    </message>
    <message>
        <source>(suggested deletion on p. %1, “%2”)</source>
        <translation>(vorgeschlagene Löschung auf S. %1, „%2“)</translation>
    </message>
    <message>
        <source>The passage was not found in the manuscript.</source>
        <translation>Die Stelle wurde im Manuskript nicht gefunden.</translation>
    </message>
    <message>
        <source>(note on suggested deletion “%1”) %2</source>
        <translation>(Notiz zur vorgeschlagenen Löschung „%1“) %2</translation>
    </message>
    <message>
        <source>The passage could not safely be marked in place.</source>
        <translation>Die Stelle ließ sich nicht sicher an Ort und Stelle markieren.</translation>
    </message>
    <message>
        <source>(inserted text on p. %1) %2</source>
        <translation>(eingefügter Text auf S. %1) %2</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Velto Writer could not read its preferences file, so it starts with the standard settings: the settings, recent projects and window layouts kept in it are not restored. The damaged file was kept as %1 in %2.</source>
        <translation>Velto Writer konnte seine Einstellungsdatei nicht lesen und startet daher mit den Standardeinstellungen: Die darin gespeicherten Einstellungen, zuletzt geöffneten Projekte und Fensteranordnungen werden nicht wiederhergestellt. Die beschädigte Datei wurde als %1 in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Velto Writer could not read its preferences file %1 in %2, nor keep a copy of it, so it leaves that file as it is and starts with the standard settings: changes to them last until Velto Writer quits.</source>
        <translation>Velto Writer konnte seine Einstellungsdatei %1 in %2 weder lesen noch eine Kopie davon aufbewahren, daher lässt es die Datei, wie sie ist, und startet mit den Standardeinstellungen: Änderungen daran gelten, bis Velto Writer beendet wird.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>Compile front matter — double-click anything to edit its key in the YAML. Commented lines (#) are inactive.</source>
        <translation>Vorspann zum Kompilieren — ein Doppelklick auf einen Wert bearbeitet seinen Schlüssel im YAML. Auskommentierte Zeilen (#) sind inaktiv.</translation>
    </message>
    <message>
        <source>Nothing to render.</source>
        <translation>Nichts darzustellen.</translation>
    </message>
</context>
<context>
    <name>PreviewRoutes</name>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 wurde mit Status %2 beendet</translation>
    </message>
    <message>
        <source>Quarto isn&apos;t installed. Install it from %1 (the .deb package installs on Debian and Ubuntu with “sudo apt install ./quarto-*.deb”) to execute code in the preview.</source>
        <translation>Quarto ist nicht installiert. Installieren Sie es von %1 (das .deb-Paket installiert sich unter Debian und Ubuntu mit „sudo apt install ./quarto-*.deb“), um in der Vorschau Code auszuführen.</translation>
    </message>
    <message>
        <source>Executing code needs a saved project — Quarto runs in the project folder.</source>
        <translation>Code auszuführen braucht ein gespeichertes Projekt — Quarto läuft im Projektordner.</translation>
    </message>
    <message>
        <source>The Quarto preview could not write %1.</source>
        <translation>Die Quarto-Vorschau konnte %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>Quarto produced no HTML output.</source>
        <translation>Quarto hat keine HTML-Ausgabe erzeugt.</translation>
    </message>
    <message>
        <source>Quarto produced no PDF. Check that a LaTeX (or tinytex) install is available — `quarto install tinytex`.</source>
        <translation>Quarto hat kein PDF erzeugt. Prüfen Sie, ob eine LaTeX- (oder tinytex-)Installation vorhanden ist — `quarto install tinytex`.</translation>
    </message>
    <message>
        <source>The PDF from Quarto could not be moved to %1.</source>
        <translation>Das PDF von Quarto konnte nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <source>Previewing Typst documents needs the typst binary — install it (“cargo install --locked typst-cli”, or a release from github.com/typst/typst), or set its path in %1</source>
        <translation>Die Vorschau von Typst-Dokumenten braucht das Programm typst — installieren Sie es („cargo install --locked typst-cli“ oder ein Release von github.com/typst/typst), oder geben Sie seinen Pfad unter %1 an</translation>
    </message>
    <message>
        <source>The Typst preview could not write %1.</source>
        <translation>Die Typst-Vorschau konnte %1 nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>PreviewWebEngine</name>
    <message>
        <source>The preview shows plain text: its web engine does not start as root unless QTWEBENGINE_DISABLE_SANDBOX=1 is set, which turns the engine&apos;s sandbox off. Run Velto Writer as your own user for the full preview.</source>
        <translation>Die Vorschau zeigt reinen Text: Ihre Web-Engine startet als root nur, wenn QTWEBENGINE_DISABLE_SANDBOX=1 gesetzt ist, was die Sandbox der Engine abschaltet. Starten Sie Velto Writer als Ihr eigener Benutzer, um die volle Vorschau zu sehen.</translation>
    </message>
</context>
<context>
    <name>ProjectBackup</name>
    <message numerus="yes">
        <source>This backup leaves out %n file(s) that were in the cloud
(Nextcloud, Dropbox, OneDrive…) and not downloaded to this computer when it was made:
</source>
        <translation>
            <numerusform>Diese Sicherung lässt %n Datei aus, die in der Cloud lag
(Nextcloud, Dropbox, OneDrive…) und beim Anlegen nicht auf diesen Computer heruntergeladen war:
</numerusform>
            <numerusform>Diese Sicherung lässt %n Dateien aus, die in der Cloud lagen
(Nextcloud, Dropbox, OneDrive…) und beim Anlegen nicht auf diesen Computer heruntergeladen waren:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This backup leaves out %n large file(s) (%1 MB or more).
The current copy of each is in the folder “%2”
next to this zip, at the same path as inside the project:
</source>
        <translation>
            <numerusform>Diese Sicherung lässt %n große Datei aus (%1 MB oder mehr).
Die aktuelle Kopie liegt im Ordner „%2“
neben dieser ZIP-Datei, unter demselben Pfad wie im Projekt:
</numerusform>
            <numerusform>Diese Sicherung lässt %n große Dateien aus (%1 MB oder mehr).
Die aktuelle Kopie jeder Datei liegt im Ordner „%2“
neben dieser ZIP-Datei, unter demselben Pfad wie im Projekt:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectBibliography</name>
    <message>
        <source>Bibliography — add or paste BibTeX entries below.</source>
        <translation>Bibliografie — fügen Sie unten BibTeX-Einträge hinzu oder ein.</translation>
    </message>
</context>
<context>
    <name>ProjectBookmarks</name>
    <message>
        <source>Missing Document</source>
        <translation>Fehlendes Dokument</translation>
    </message>
    <message>
        <source>The bookmarked document no longer exists.</source>
        <translation>Das Dokument des Lesezeichens gibt es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>ProjectCopy</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The link %1 could not be copied.</source>
        <translation>Die Verknüpfung %1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied.</source>
        <translation>Die Datei %1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>%1 is not a file or folder.</source>
        <translation>%1 ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Save a copy of this project — the window switches to the copy; the original stays where it is.</source>
        <translation>Eine Kopie dieses Projekts speichern — das Fenster wechselt zur Kopie; das Original bleibt, wo es ist.</translation>
    </message>
    <message>
        <source>Snapshot this project to another location — you keep working in the current one.</source>
        <translation>Einen Stand dieses Projekts an einem anderen Ort ablegen — Sie arbeiten im aktuellen weiter.</translation>
    </message>
    <message>
        <source>The copy can&apos;t be saved inside the project itself.</source>
        <translation>Die Kopie kann nicht im Projekt selbst gespeichert werden.</translation>
    </message>
    <message>
        <source>The copy can&apos;t replace a folder that holds the project.</source>
        <translation>Die Kopie kann keinen Ordner ersetzen, der das Projekt enthält.</translation>
    </message>
    <message>
        <source>Could not save the project copy: %1</source>
        <translation>Die Projektkopie konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ProjectDocumentText</name>
    <message>
        <source>Its file %1 leads outside the project folder (through a link or its name), so it is never read or written here.</source>
        <translation>Seine Datei %1 führt (über einen Link oder ihren Namen) aus dem Projektordner hinaus und wird deshalb hier nie gelesen oder geschrieben.</translation>
    </message>
    <message>
        <source>A document you were typing in was removed from the binder by a change made elsewhere. What you typed last is kept in %1.</source>
        <translation>Ein Dokument, in dem Sie schrieben, wurde durch eine Änderung an anderer Stelle aus dem Binder entfernt. Was Sie zuletzt getippt haben, ist in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>A document you were typing in was removed from the binder by a change made elsewhere, and what you typed last could not be kept.</source>
        <translation>Ein Dokument, in dem Sie schrieben, wurde durch eine Änderung an anderer Stelle aus dem Binder entfernt, und was Sie zuletzt getippt haben, konnte nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>That version could not be read.</source>
        <translation>Diese Version konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>That version is identical to the current text.</source>
        <translation>Diese Version ist mit dem aktuellen Text identisch.</translation>
    </message>
</context>
<context>
    <name>ProjectFileOperations</name>
    <message>
        <source>“%1” could not be copied.</source>
        <translation>„%1“ konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The copy of “%1” is not complete.</source>
        <translation>Die Kopie von „%1“ ist unvollständig.</translation>
    </message>
    <message>
        <source>“%1” already exists.</source>
        <translation>„%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>“%1” could not be moved into place.</source>
        <translation>„%1“ konnte nicht an seinen Platz verschoben werden.</translation>
    </message>
    <message>
        <source>“%1” was moved, but its old copy could not be removed.</source>
        <translation>„%1“ wurde verschoben, aber die alte Kopie konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>“%1” could not be moved.</source>
        <translation>„%1“ konnte nicht verschoben werden.</translation>
    </message>
</context>
<context>
    <name>ProjectManifest</name>
    <message>
        <source>The project manifest has a bookmark with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Das Projektmanifest hat ein Lesezeichen mit einem Wert des falschen Typs unter „%1“.</translation>
    </message>
    <message>
        <source>The project manifest has a saved search with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Das Projektmanifest hat eine gespeicherte Suche mit einem Wert des falschen Typs unter „%1“.</translation>
    </message>
    <message>
        <source>The project manifest has a binder item with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Das Projektmanifest hat einen Binder-Eintrag mit einem Wert des falschen Typs unter „%1“.</translation>
    </message>
    <message>
        <source>The project manifest has a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Das Projektmanifest hat unter „%1“ einen Wert des falschen Typs.</translation>
    </message>
    <message>
        <source>The project manifest cannot be written: it holds a number that JSON cannot carry.</source>
        <translation>Das Projektmanifest kann nicht geschrieben werden: Es enthält eine Zahl, die JSON nicht darstellen kann.</translation>
    </message>
    <message>
        <source>This project is end-to-end encrypted; its manifest can only be read with the project key.</source>
        <translation>Dieses Projekt ist Ende-zu-Ende-verschlüsselt; sein Manifest lässt sich nur mit dem Projektschlüssel lesen.</translation>
    </message>
    <message>
        <source>The project manifest cannot be read: %1</source>
        <translation>Das Projektmanifest kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The project manifest cannot be read: it does not hold a JSON object.</source>
        <translation>Das Projektmanifest kann nicht gelesen werden: Es enthält kein JSON-Objekt.</translation>
    </message>
</context>
<context>
    <name>ProjectOpener</name>
    <message>
        <source>%1 is an end-to-end encrypted copy — its contents can only be read with the project&apos;s key. Open the project from its share link (%2) or from Velto Cloud, or download it again from the web app, which now saves a decrypted copy.</source>
        <translation>%1 ist eine Ende-zu-Ende-verschlüsselte Kopie — ihr Inhalt lässt sich nur mit dem Schlüssel des Projekts lesen. Öffnen Sie das Projekt über seinen Freigabelink (%2) oder aus Velto Cloud, oder laden Sie es erneut aus der Web-App herunter, die jetzt eine entschlüsselte Kopie speichert.</translation>
    </message>
    <message>
        <source>Not a Velto project: no velto.json in %1.</source>
        <translation>Kein Velto-Projekt: In %1 gibt es keine velto.json.</translation>
    </message>
    <message>
        <source>%1 could not be opened. %2</source>
        <translation>%1 konnte nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Its velto.json is damaged and was left as it is.</source>
        <translation>Seine velto.json ist beschädigt und wurde so belassen.</translation>
    </message>
    <message>
        <source>%1 is being opened in another window; it shows there in a moment.</source>
        <translation>%1 wird in einem anderen Fenster geöffnet; es erscheint dort gleich.</translation>
    </message>
    <message>
        <source>Arranging the files of %1…</source>
        <translation>Die Dateien von %1 werden geordnet…</translation>
    </message>
    <message>
        <source>%1 was not opened: its velto.json is too large (%2 MB; a manifest may hold at most %3 MB).</source>
        <translation>%1 wurde nicht geöffnet: Seine velto.json ist zu groß (%2 MB; ein Manifest darf höchstens %3 MB umfassen).</translation>
    </message>
    <message>
        <source>%1 is still downloading from the cloud drive — try again in a moment.</source>
        <translation>%1 wird noch vom Cloud-Laufwerk heruntergeladen — versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 was not opened: text of the open project could not be saved or kept anywhere.</source>
        <translation>%1 wurde nicht geöffnet: Text des geöffneten Projekts konnte weder gespeichert noch irgendwo aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Migrated the old Content folder to Draft.</source>
        <translation>Der alte Ordner „Content“ wurde in den Entwurf übernommen.</translation>
    </message>
</context>
<context>
    <name>ProjectRename</name>
    <message>
        <source>A project name can’t contain “/” or “:”.</source>
        <translation>Ein Projektname darf weder „/“ noch „:“ enthalten.</translation>
    </message>
    <message>
        <source>A file name can’t contain “/” or “:”.</source>
        <translation>Ein Dateiname darf weder „/“ noch „:“ enthalten.</translation>
    </message>
    <message>
        <source>A project name can’t contain control characters.</source>
        <translation>Ein Projektname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A file name can’t contain control characters.</source>
        <translation>Ein Dateiname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A project name can’t be “.” or “..”.</source>
        <translation>Ein Projektname darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>A file name can’t be “.” or “..”.</source>
        <translation>Ein Dateiname darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>%1 already exists in that folder.</source>
        <translation>%1 gibt es in diesem Ordner bereits.</translation>
    </message>
    <message>
        <source>The project was not renamed: some text of it could be neither saved nor kept anywhere, and stays open in this window.</source>
        <translation>Das Projekt wurde nicht umbenannt: Ein Teil seines Textes konnte weder gespeichert noch irgendwo aufbewahrt werden und bleibt in diesem Fenster geöffnet.</translation>
    </message>
    <message>
        <source>The project could not be renamed: %1</source>
        <translation>Das Projekt konnte nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <source>The file was not renamed: its text could be neither saved nor kept anywhere, and stays open in this window.</source>
        <translation>Die Datei wurde nicht umbenannt: Ihr Text konnte weder gespeichert noch irgendwo aufbewahrt werden und bleibt in diesem Fenster geöffnet.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>Die Datei konnte nicht umbenannt werden: %1</translation>
    </message>
</context>
<context>
    <name>ProjectServerSync</name>
    <message>
        <source>Couldn’t open shared project: That isn’t a share link of a Velto Cloud project.</source>
        <translation>Das freigegebene Projekt konnte nicht geöffnet werden: Das ist kein Freigabelink eines Velto-Cloud-Projekts.</translation>
    </message>
</context>
<context>
    <name>ProjectSyncHost</name>
    <message>
        <source>%1 was also changed by a collaborator while you edited it. The server’s version is shown; yours was kept as the conflict copy %2 (%3).</source>
        <translation>%1 wurde auch von einem Mitarbeitenden geändert, während Sie es bearbeitet haben. Die Fassung des Servers wird gezeigt; Ihre wurde als Konfliktkopie %2 aufbewahrt (%3).</translation>
    </message>
    <message>
        <source>You opened this project with a View link: you see the others’ changes as they make them, and this window changes nothing in it. Ask the owner for an Edit link to write in it.</source>
        <translation>Sie haben dieses Projekt mit einem Ansichtslink geöffnet: Sie sehen die Änderungen der anderen, während sie sie machen, und dieses Fenster ändert nichts daran. Bitten Sie die Eigentümerin oder den Eigentümer um einen Bearbeitungslink, um darin zu schreiben.</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Couldn’t open shared project: %1</source>
        <translation>Das freigegebene Projekt konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Deleted on Velto Cloud</source>
        <translation>Auf Velto Cloud gelöscht</translation>
    </message>
    <message>
        <source>Velto Cloud did not take the change to the comment: %1</source>
        <translation>Velto Cloud hat die Änderung am Kommentar nicht angenommen: %1</translation>
    </message>
    <message>
        <source>%1 is in the binder but not on Velto Cloud: the writer who added it could not send it (a file too large for Velto Cloud stays on their computer), or has not sent it yet.</source>
        <translation>%1 ist im Binder, aber nicht auf Velto Cloud: Wer es hinzugefügt hat, konnte es nicht senden (eine für Velto Cloud zu große Datei bleibt auf dem eigenen Computer) oder hat es noch nicht gesendet.</translation>
    </message>
    <message>
        <source>The project is in “%1”.</source>
        <translation>Das Projekt liegt in „%1“.</translation>
    </message>
</context>
<context>
    <name>ProjectTemplate</name>
    <message>
        <source>The template description has a value of the wrong type for “%1”.</source>
        <translation>Die Vorlagenbeschreibung hat für „%1“ einen Wert des falschen Typs.</translation>
    </message>
    <message>
        <source>A project file of the template lacks its path or content.</source>
        <translation>Einer Projektdatei der Vorlage fehlt ihr Pfad oder ihr Inhalt.</translation>
    </message>
    <message>
        <source>The template description is not a JSON object.</source>
        <translation>Die Vorlagenbeschreibung ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The template description could not be read.</source>
        <translation>Die Vorlagenbeschreibung konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ProjectToolFiles</name>
    <message>
        <source>The defaults file “%1” could not be read.</source>
        <translation>Die Defaults-Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ProjectToolSettings</name>
    <message>
        <source>Command run after each export: %1</source>
        <translation>Befehl nach jedem Export: %1</translation>
    </message>
    <message>
        <source>Extra pandoc arguments: %1</source>
        <translation>Zusätzliche pandoc-Argumente: %1</translation>
    </message>
    <message>
        <source>Lua filter run by pandoc: %1</source>
        <translation>Von pandoc ausgeführter Lua-Filter: %1</translation>
    </message>
    <message>
        <source>pandoc defaults file for export: %1</source>
        <translation>pandoc-Defaults-Datei für den Export: %1</translation>
    </message>
    <message>
        <source>pandoc defaults file for the preview: %1</source>
        <translation>pandoc-Defaults-Datei für die Vorschau: %1</translation>
    </message>
    <message>
        <source>pandoc data folder: %1</source>
        <translation>pandoc-Datenordner: %1</translation>
    </message>
</context>
<context>
    <name>ProjectToolTrust</name>
    <message>
        <source>filter it runs: %1</source>
        <translation>ausgeführter Filter: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>What should change?</source>
        <translation>Was soll sich ändern?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Sammlung umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rename File on Disk</source>
        <translation>Datei auf der Festplatte umbenennen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The binder title stays as it is. Markdown links and board references update automatically. Spaces and characters that break LaTeX or links become underscores.</source>
        <translation>Der Titel im Binder bleibt, wie er ist. Markdown-Links und Verweise auf Pinnwänden werden automatisch angepasst. Leerzeichen und Zeichen, die LaTeX oder Links stören, werden zu Unterstrichen.</translation>
    </message>
    <message>
        <source>(%1 items)</source>
        <translation>(%1 Elemente)</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Neues Dokument aus Vorlage</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Neues Typst-Dokument</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Neues Unterdokument</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Python Script</source>
        <translation>Neues Python-Skript</translation>
    </message>
    <message>
        <source>New R Script</source>
        <translation>Neues R-Skript</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Überschrift ohne Nummer</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Nicht verzeichnete Überschrift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
    <message>
        <source>Section (default)</source>
        <translation>Abschnitt (Standard)</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Zurücklegen</translation>
    </message>
    <message>
        <source>Put %1 Back</source>
        <translation>%1 zurücklegen</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Delete %1 Permanently</source>
        <translation>%1 endgültig löschen</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Neue Literaturdatei</translation>
    </message>
    <message>
        <source>Show New Files in Binder</source>
        <translation>Neue Dateien im Binder zeigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Open in Reading Pane</source>
        <translation>Im Lesebereich öffnen</translation>
    </message>
    <message>
        <source>Open in Split Editor</source>
        <translation>Im geteilten Editor öffnen</translation>
    </message>
    <message>
        <source>Open in Third Pane</source>
        <translation>Im dritten Bereich öffnen</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Im Schnellreferenzfenster öffnen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Beim Kompilieren einschließen</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Vom Kompilieren ausschließen</translation>
    </message>
    <message>
        <source>Convert to Typst Document</source>
        <translation>In Typst-Dokument umwandeln</translation>
    </message>
    <message>
        <source>Convert to Markdown Document</source>
        <translation>In Markdown-Dokument umwandeln</translation>
    </message>
    <message>
        <source>Convert to Folder</source>
        <translation>In Ordner umwandeln</translation>
    </message>
    <message>
        <source>Convert to Document</source>
        <translation>In Dokument umwandeln</translation>
    </message>
    <message>
        <source>Remove from Project Bookmarks</source>
        <translation>Aus den Projektlesezeichen entfernen</translation>
    </message>
    <message>
        <source>Add to Project Bookmarks</source>
        <translation>Zu den Projektlesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Markdown-Link kopieren</translation>
    </message>
    <message>
        <source>Copy %1 Markdown Links</source>
        <translation>%1 Markdown-Links kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Rename File on Disk…</source>
        <translation>Datei auf der Festplatte umbenennen…</translation>
    </message>
    <message>
        <source>Name by Citation Key…</source>
        <translation>Nach Zitierschlüssel benennen…</translation>
    </message>
    <message>
        <source>Convert to PNG (for PDF compile)</source>
        <translation>In PNG umwandeln (für PDF-Kompilierung)</translation>
    </message>
    <message>
        <source>New Document Inside</source>
        <translation>Neues Dokument darin</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Neuer Ordner darin</translation>
    </message>
    <message>
        <source>New Sibling Document</source>
        <translation>Neues Dokument daneben</translation>
    </message>
    <message>
        <source>Import Research Files…</source>
        <translation>Recherchedateien importieren…</translation>
    </message>
    <message>
        <source>Set as Draft Folder</source>
        <translation>Als Entwurfsordner festlegen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Indent →</source>
        <translation>Einrücken →</translation>
    </message>
    <message>
        <source>← Outdent</source>
        <translation>← Ausrücken</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Move %1 To</source>
        <translation>%1 verschieben nach</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Kommentare: %1</translation>
    </message>
    <message>
        <source>Suggested edits: %1</source>
        <translation>Vorgeschlagene Änderungen: %1</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Vom Kompilieren ausgeschlossen</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notizen – werden nie kompiliert</translation>
    </message>
    <message>
        <source>In the cloud — not downloaded to this computer yet. It downloads when you open it.</source>
        <translation>In der Cloud – noch nicht auf diesen Computer geladen. Es wird beim Öffnen heruntergeladen.</translation>
    </message>
    <message>
        <source>Changed since the last export</source>
        <translation>Seit dem letzten Export geändert</translation>
    </message>
    <message>
        <source>Move Here</source>
        <translation>Hierher verschieben</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Dotted Grid</source>
        <translation>Punktraster</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Kork</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papier (warm)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Schiefer (dunkel)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Eigene Farbe…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Bild…</translation>
    </message>
    <message>
        <source>Crop Image…</source>
        <translation>Bild zuschneiden…</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Zuschnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Notiz bearbeiten…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Notiz hinzufügen…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Go to Linked Research File</source>
        <translation>Zur verknüpften Recherchedatei gehen</translation>
    </message>
    <message>
        <source>Remove from Research Folder (Board Only)</source>
        <translation>Aus dem Rechercheordner entfernen (nur Pinnwand)</translation>
    </message>
    <message>
        <source>Add to Research Folder</source>
        <translation>Zum Rechercheordner hinzufügen</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Convert to Card</source>
        <translation>In Karte umwandeln</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Delete Objects from Board</source>
        <translation>Objekte von der Pinnwand löschen</translation>
    </message>
    <message>
        <source>Delete from Board</source>
        <translation>Von der Pinnwand löschen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Kein Etikett</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Kein Status</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set as Document Title</source>
        <translation>Als Dokumenttitel festlegen</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>An der Auswahl teilen</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Mit Auswahl als Titel teilen</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Auswahl umschreiben…</translation>
    </message>
    <message>
        <source>Print Editor Text</source>
        <translation>Editortext drucken</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Änderung annehmen</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Änderung ablehnen</translation>
    </message>
    <message>
        <source>Accept All Changes</source>
        <translation>Alle Änderungen annehmen</translation>
    </message>
    <message>
        <source>Reject All Changes</source>
        <translation>Alle Änderungen ablehnen</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Alle Markierungen</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Einfache Markierungen</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Keine Markierungen</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>No Guesses Found</source>
        <translation>Keine Vorschläge gefunden</translation>
    </message>
    <message>
        <source>Ignore Spelling</source>
        <translation>Schreibweise ignorieren</translation>
    </message>
    <message>
        <source>Learn Spelling</source>
        <translation>Schreibweise lernen</translation>
    </message>
    <message>
        <source>unreferenced</source>
        <translation>nicht referenziert</translation>
    </message>
    <message>
        <source>No Target</source>
        <translation>Kein Ziel</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>Select in Binder</source>
        <translation>Im Binder auswählen</translation>
    </message>
    <message>
        <source>Edit Synopsis</source>
        <translation>Synopsis bearbeiten</translation>
    </message>
    <message>
        <source>Writing Target</source>
        <translation>Schreibziel</translation>
    </message>
    <message>
        <source>Total words in this folder</source>
        <translation>Wörter insgesamt in diesem Ordner</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Wortzahl</translation>
    </message>
    <message>
        <source>%1% of %2-word goal</source>
        <translation>%1 % des Ziels von %2 Wörtern</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: %1</source>
        <translation>Die Datei konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>A file is already back at that place — nothing was replaced.</source>
        <translation>An dieser Stelle liegt schon wieder eine Datei – nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: the chosen file is not a regular file.</source>
        <translation>Die Datei konnte nicht kopiert werden: Die gewählte Datei ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Add a prompt…</source>
        <translation>Anweisung hinzufügen…</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Open “%1”?</source>
        <translation>„%1“ öffnen?</translation>
    </message>
    <message>
        <source>The folder %1 opens in the file manager.</source>
        <translation>Der Ordner %1 wird im Dateimanager geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 opens in the application your desktop uses for it.</source>
        <translation>Die Datei %1 wird mit dem Programm geöffnet, das Ihr Desktop dafür verwendet.</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>“%1” runs Lua filters that are not part of Velto Writer:</source>
        <translation>„%1“ führt Lua-Filter aus, die nicht zu Velto Writer gehören:</translation>
    </message>
    <message>
        <source>Pandoc runs these files as programs each time a project made from the template is compiled. Import it only if you trust where it came from.</source>
        <translation>Pandoc führt diese Dateien bei jeder Kompilierung eines Projekts aus dieser Vorlage als Programme aus. Importieren Sie sie nur, wenn Sie ihrer Herkunft vertrauen.</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Trotzdem importieren</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Klischees</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Behälter (keine Überschrift)</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Programmstandard</translation>
    </message>
</context>
<context>
    <name>QtWebSocketTransport</name>
    <message>
        <source>The live connection was closed because the server sent more than it may.</source>
        <translation>Die Live-Verbindung wurde geschlossen, weil der Server mehr sandte, als er darf.</translation>
    </message>
    <message>
        <source>The live connection was closed by the server.</source>
        <translation>Die Live-Verbindung wurde vom Server geschlossen.</translation>
    </message>
    <message>
        <source>The live connection timed out.</source>
        <translation>Die Live-Verbindung hat das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>The live connection was lost.</source>
        <translation>Die Live-Verbindung ist abgebrochen.</translation>
    </message>
    <message>
        <source>The live connection was closed.</source>
        <translation>Die Live-Verbindung wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>QuartoTypstRuns</name>
    <message>
        <source>Quarto was not found. Install it from %1 or set its path in %2</source>
        <translation>Quarto wurde nicht gefunden. Installieren Sie es von %1 oder geben Sie seinen Pfad in %2 an</translation>
    </message>
    <message>
        <source>Typst was not found. Install it with your package manager or set its path in %1</source>
        <translation>Typst wurde nicht gefunden. Installieren Sie es mit Ihrer Paketverwaltung oder geben Sie seinen Pfad in %1 an</translation>
    </message>
</context>
<context>
    <name>QuickOpenRows</name>
    <message>
        <source>No documents in this project.</source>
        <translation>Keine Dokumente in diesem Projekt.</translation>
    </message>
    <message>
        <source>No document matches “%1”.</source>
        <translation>Kein Dokument passt zu „%1“.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopies</name>
    <message>
        <source>the project&apos;s kept versions (%1)</source>
        <translation>die aufbewahrten Fassungen des Projekts (%1)</translation>
    </message>
    <message>
        <source>memory until you log out, in %1</source>
        <translation>den Arbeitsspeicher bis zur Abmeldung, in %1</translation>
    </message>
</context>
<context>
    <name>RecoveryPassphrase</name>
    <message>
        <source>Enter a passphrase.</source>
        <translation>Geben Sie eine Passphrase ein.</translation>
    </message>
    <message>
        <source>Use at least 8 characters — a few words are best.</source>
        <translation>Verwenden Sie mindestens 8 Zeichen — ein paar Wörter sind am besten.</translation>
    </message>
    <message>
        <source>The two passphrases don&apos;t match.</source>
        <translation>Die beiden Passphrasen stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Change the recovery passphrase</source>
        <translation>Wiederherstellungs-Passphrase ändern</translation>
    </message>
    <message>
        <source>Set a recovery passphrase</source>
        <translation>Wiederherstellungs-Passphrase festlegen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Set Passphrase</source>
        <translation>Passphrase festlegen</translation>
    </message>
    <message>
        <source>The passphrase wraps this project&apos;s encryption key on this computer; Velto Cloud stores only the wrapped box and can never read it. Signed in as you, any device can then unlock the project with the passphrase — so choose something long, and keep it somewhere safe. Nobody can reset it.</source>
        <translation>Die Passphrase umhüllt den Schlüssel dieses Projekts auf diesem Computer; Velto Cloud speichert nur die umhüllte Kapsel und kann sie nie lesen. Mit Ihrer Anmeldung kann dann jedes Gerät das Projekt mit der Passphrase entsperren — wählen Sie also etwas Langes und bewahren Sie es sicher auf. Niemand kann sie zurücksetzen.</translation>
    </message>
    <message>
        <source>Unlock “%1”</source>
        <translation>„%1“ entsperren</translation>
    </message>
    <message>
        <source>Enter the recovery passphrase for this project&apos;s encryption key.</source>
        <translation>Geben Sie die Wiederherstellungs-Passphrase für den Schlüssel dieses Projekts ein.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>That passphrase didn&apos;t open the key — try again.</source>
        <translation>Diese Passphrase hat den Schlüssel nicht geöffnet — versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>RecoveryUnlock</name>
    <message>
        <source>Sign in to your Velto Cloud account first.</source>
        <translation>Melden Sie sich zuerst bei Ihrem Velto-Cloud-Konto an.</translation>
    </message>
    <message>
        <source>This project has no recovery passphrase — open its share link on this computer once instead.</source>
        <translation>Dieses Projekt hat keine Wiederherstellungs-Passphrase — öffnen Sie stattdessen einmal seinen Freigabelink auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>ReferenceHttp</name>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was longer than any answer may be, so it was dropped.</source>
        <translation>Die Antwort des Servers war länger als jede zulässige Antwort und wurde verworfen.</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified</source>
        <translation>Das Zertifikat des Servers konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>The connection failed</source>
        <translation>Die Verbindung ist fehlgeschlagen</translation>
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
            <numerusform>%n doppelter Schlüssel</numerusform>
            <numerusform>%n doppelte Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s)</source>
        <translation>
            <numerusform>%n Wiederholung</numerusform>
            <numerusform>%n Wiederholungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 von %n Eintrag</numerusform>
            <numerusform>%1 von %n Einträgen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 similar</source>
        <translation>%1 ähnlich</translation>
    </message>
    <message>
        <source>Insert the %1 selected citations at the cursor</source>
        <translation>Die %1 ausgewählten Zitate an der Einfügemarke einfügen</translation>
    </message>
    <message>
        <source>Insert [@%1] at the cursor</source>
        <translation>[@%1] an der Einfügemarke einfügen</translation>
    </message>
    <message>
        <source>Insert Citation</source>
        <translation>Zitat einfügen</translation>
    </message>
    <message>
        <source>Insert %1 Citations</source>
        <translation>%1 Zitate einfügen</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Copy Keys</source>
        <translation>Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Delete Entry…</source>
        <translation>Eintrag löschen…</translation>
    </message>
    <message>
        <source>Delete %1 Entries…</source>
        <translation>%1 Einträge löschen…</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Delete this entry from the bibliography?</source>
        <translation>Diesen Eintrag aus der Bibliografie löschen?</translation>
    </message>
    <message>
        <source>Delete %1 entries from the bibliography?</source>
        <translation>%1 Einträge aus der Bibliografie löschen?</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete %1 Entries</source>
        <translation>%1 Einträge löschen</translation>
    </message>
    <message numerus="yes">
        <source>Clean Up %n Duplicate(s)…</source>
        <translation>
            <numerusform>%n Duplikat bereinigen…</numerusform>
            <numerusform>%n Duplikate bereinigen…</numerusform>
        </translation>
    </message>
    <message>
        <source>This key appears %1 times in the .bib files — Clean Up Duplicates keeps the first</source>
        <translation>Dieser Schlüssel kommt %1-mal in den .bib-Dateien vor — „Duplikate bereinigen“ behält den ersten</translation>
    </message>
    <message>
        <source>Same title and year as %1 — probably the same work under different keys</source>
        <translation>Gleicher Titel und gleiches Jahr wie %1 — wahrscheinlich dasselbe Werk unter verschiedenen Schlüsseln</translation>
    </message>
    <message>
        <source>Added %1 entries.</source>
        <translation>%1 Einträge hinzugefügt.</translation>
    </message>
    <message>
        <source>Added %1, skipped %2 already present: %3</source>
        <translation>%1 hinzugefügt, %2 bereits vorhandene übersprungen: %3</translation>
    </message>
    <message>
        <source>Already in the bibliography as @%1 — change the key if this is a different work.</source>
        <translation>Bereits als @%1 in der Bibliografie — ändern Sie den Schlüssel, wenn es ein anderes Werk ist.</translation>
    </message>
    <message>
        <source>All %1 pasted entries are already in the bibliography.</source>
        <translation>Alle %1 eingefügten Einträge sind bereits in der Bibliografie.</translation>
    </message>
    <message>
        <source>Not a BibTeX entry — expected @type{key, …}.</source>
        <translation>Kein BibTeX-Eintrag — erwartet wird @typ{schlüssel, …}.</translation>
    </message>
</context>
<context>
    <name>ReferenceSheets</name>
    <message>
        <source>Paste a DOI or a link containing one. Velto Writer asks %1 for the reference; nothing else is sent.</source>
        <translation>Fügen Sie eine DOI oder einen Link mit einer DOI ein. Velto Writer fragt %1 nach dem Eintrag; sonst wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Found — check the entry, then add it.</source>
        <translation>Gefunden — prüfen Sie den Eintrag und fügen Sie ihn dann hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reference(s).</source>
        <translation>
            <numerusform>%n Eintrag hinzugefügt.</numerusform>
            <numerusform>%n Einträge hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added to the bibliography; Zotero didn&apos;t take it: %1</source>
        <translation>Zum Literaturverzeichnis hinzugefügt; Zotero hat ihn nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Added to the bibliography and to Zotero.</source>
        <translation>Zum Literaturverzeichnis und zu Zotero hinzugefügt.</translation>
    </message>
    <message>
        <source>Added %1; already in the bibliography: %2.</source>
        <translation>%1 hinzugefügt; schon im Literaturverzeichnis: %2.</translation>
    </message>
    <message>
        <source>Already in the bibliography: %1.</source>
        <translation>Schon im Literaturverzeichnis: %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a valid BibTeX entry.</source>
        <translation>Das ist kein gültiger BibTeX-Eintrag.</translation>
    </message>
    <message>
        <source>Type to search your library.</source>
        <translation>Tippen Sie, um Ihre Bibliothek zu durchsuchen.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Nichts gefunden.</translation>
    </message>
    <message>
        <source>Added %1 — %2 copied.</source>
        <translation>%1 hinzugefügt — %2 kopiert.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <translation>%1 hinzugefügt.</translation>
    </message>
    <message>
        <source>Zotero&apos;s BibTeX for that item couldn&apos;t be read.</source>
        <translation>Das BibTeX von Zotero zu diesem Eintrag konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Regex</name>
    <message>
        <source>The pattern “%1” is not a valid regular expression (%2 at offset %3).</source>
        <translation>Das Muster „%1“ ist kein gültiger regulärer Ausdruck (%2 an Position %3).</translation>
    </message>
</context>
<context>
    <name>RemoteToolTurn</name>
    <message>
        <source>Finding a tool on %1…</source>
        <translation>Werkzeug auf %1 wird gesucht…</translation>
    </message>
    <message>
        <source>Calling %1…</source>
        <translation>%1 wird aufgerufen…</translation>
    </message>
    <message>
        <source>Reading the result from %1…</source>
        <translation>Ergebnis von %1 wird gelesen…</translation>
    </message>
</context>
<context>
    <name>ReplyExcerpt</name>
    <message>
        <source>Showing the first %1 of %2 characters.</source>
        <translation>Die ersten %1 von %2 Zeichen werden gezeigt.</translation>
    </message>
</context>
<context>
    <name>ResearchDocuments</name>
    <message>
        <source>Could not create “%1”: %2</source>
        <translation>„%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Analysis (R)</source>
        <translation>Analyse (R)</translation>
    </message>
    <message>
        <source>Analysis (Python)</source>
        <translation>Analyse (Python)</translation>
    </message>
</context>
<context>
    <name>ResearchFileActions</name>
    <message>
        <source>Could not convert this file to PNG.</source>
        <translation>Diese Datei konnte nicht in PNG umgewandelt werden.</translation>
    </message>
    <message>
        <source>Could not convert to PNG: %1</source>
        <translation>Konnte nicht in PNG umgewandelt werden: %1</translation>
    </message>
    <message>
        <source>Could not convert to PNG: links to it could not be updated in every document. %1</source>
        <translation>Konnte nicht in PNG umgewandelt werden: Links auf die Datei konnten nicht in jedem Dokument angepasst werden. %1</translation>
    </message>
    <message>
        <source>Could not convert to PNG: the project manifest could not be saved.</source>
        <translation>Konnte nicht in PNG umgewandelt werden: Das Projektmanifest konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is unchanged.</source>
        <translation>%1 ist unverändert.</translation>
    </message>
</context>
<context>
    <name>ResearchFilePanel</name>
    <message>
        <source>Import Research Files</source>
        <translation>Recherchedateien importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>ResearchImages</name>
    <message>
        <source>Could not save the pasted image: %1</source>
        <translation>Das eingefügte Bild konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ResearchImport</name>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>es ist nicht mehr da.</translation>
    </message>
    <message>
        <source>the folder holds this project.</source>
        <translation>der Ordner enthält dieses Projekt.</translation>
    </message>
    <message>
        <source>its folders lie too deep.</source>
        <translation>seine Ordner liegen zu tief.</translation>
    </message>
    <message>
        <source>its folder lies outside the project.</source>
        <translation>sein Ordner liegt außerhalb des Projekts.</translation>
    </message>
    <message>
        <source>Could not import “%1”: %2</source>
        <translation>„%1“ konnte nicht importiert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…und %n weitere.</numerusform>
            <numerusform>…und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored the missing file for %1</source>
        <translation>Fehlende Datei für %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Already in Research as %1</source>
        <translation>Schon in der Recherche als %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already in Research</source>
        <translation>
            <numerusform>%n Datei war schon in der Recherche</numerusform>
            <numerusform>%n Dateien waren schon in der Recherche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import cancelled — %n file(s) were copied</source>
        <translation>
            <numerusform>Import abgebrochen — %n Datei wurde kopiert</numerusform>
            <numerusform>Import abgebrochen — %n Dateien wurden kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n item(s) into Research…</source>
        <translation>
            <numerusform>%n Element wird in die Recherche importiert…</numerusform>
            <numerusform>%n Elemente werden in die Recherche importiert…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResponseToReviewers</name>
    <message>
        <source>Response rebuilt</source>
        <translation>Antwort neu erstellt</translation>
    </message>
    <message>
        <source>The response letter could not be written to “%1”.</source>
        <translation>Das Antwortschreiben konnte nicht nach „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>Response drafted</source>
        <translation>Antwort entworfen</translation>
    </message>
    <message>
        <source>Response to Reviewers</source>
        <translation>Antwort an die Gutachter</translation>
    </message>
    <message>
        <source>inserted %1</source>
        <translation>%1 eingefügt</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>No comments or suggestions in this project yet. Add them as you read the reviews — select the passage and choose %1 — or import a reviewed Word document, then build this letter again.</source>
        <translation>In diesem Projekt gibt es noch keine Kommentare oder Vorschläge. Fügen Sie sie beim Lesen der Gutachten hinzu — markieren Sie die Passage und wählen Sie %1 — oder importieren Sie ein überarbeitetes Word-Dokument, und erstellen Sie diesen Brief dann erneut.</translation>
    </message>
    <message>
        <source>We thank the reviewers for their careful reading of the manuscript. We have addressed each point below; reviewer comments are quoted in full, our responses follow, and the corresponding changes to the manuscript are indicated.</source>
        <translation>Wir danken den Gutachtern für die sorgfältige Lektüre des Manuskripts. Wir sind unten auf jeden Punkt eingegangen; die Kommentare der Gutachter sind vollständig zitiert, unsere Antworten folgen, und die entsprechenden Änderungen am Manuskript sind angegeben.</translation>
    </message>
    <message>
        <source>Reviewer</source>
        <translation>Gutachter</translation>
    </message>
    <message>
        <source>resolved</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>The quoted passage is no longer in the manuscript — it has been rewritten or removed since this point was made.</source>
        <translation>Die zitierte Passage steht nicht mehr im Manuskript — sie wurde umgeschrieben oder entfernt, seit dieser Punkt angemerkt wurde.</translation>
    </message>
    <message>
        <source>Proposed:</source>
        <translation>Vorschlag:</translation>
    </message>
    <message>
        <source>delete the passage.</source>
        <translation>die Passage löschen.</translation>
    </message>
    <message>
        <source>Response.</source>
        <translation>Antwort.</translation>
    </message>
    <message>
        <source>Changes.</source>
        <translation>Änderungen.</translation>
    </message>
    <message>
        <source>Reviewer points, gathered from the project&apos;s comments and suggestions.</source>
        <translation>Punkte der Gutachter, gesammelt aus den Kommentaren und Vorschlägen des Projekts.</translation>
    </message>
</context>
<context>
    <name>ReviewChange</name>
    <message>
        <source>Insertion</source>
        <translation>Einfügung</translation>
    </message>
    <message>
        <source>Deletion</source>
        <translation>Löschung</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Ersetzung</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>Import Review from PDF</source>
        <translation>Überarbeitung aus PDF importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf *.PDF)</source>
        <translation>PDF-Dokumente (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>Export Project Template</source>
        <translation>Projektvorlage exportieren</translation>
    </message>
    <message>
        <source>Project templates (*.veltotemplate)</source>
        <translation>Projektvorlagen (*.veltotemplate)</translation>
    </message>
</context>
<context>
    <name>ReviewDiffText</name>
    <message>
        <source>All Markup</source>
        <translation>Alle Markierungen</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Keine Markierungen</translation>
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
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>ReviewStamps</name>
    <message>
        <source>Marked as reviewed</source>
        <translation>Als durchgesehen markiert</translation>
    </message>
</context>
<context>
    <name>ReviewWalkRules</name>
    <message>
        <source>Change %1 of %2</source>
        <translation>Änderung %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) — press %1 or Next to begin</source>
        <translation>
            <numerusform>%n Änderung — drücken Sie %1 oder „Weiter“, um zu beginnen</numerusform>
            <numerusform>%n Änderungen — drücken Sie %1 oder „Weiter“, um zu beginnen</numerusform>
        </translation>
    </message>
    <message>
        <source>No changes by %1</source>
        <translation>Keine Änderungen von %1</translation>
    </message>
    <message>
        <source>Reviewed · %1</source>
        <translation>Geprüft · %1</translation>
    </message>
    <message>
        <source>No tracked changes in this document</source>
        <translation>Keine nachverfolgten Änderungen in diesem Dokument</translation>
    </message>
    <message>
        <source>Accept All by %1</source>
        <translation>Alle von %1 annehmen</translation>
    </message>
    <message>
        <source>Reject All by %1</source>
        <translation>Alle von %1 ablehnen</translation>
    </message>
    <message>
        <source>Accept All</source>
        <translation>Alle annehmen</translation>
    </message>
    <message>
        <source>Reject All</source>
        <translation>Alle ablehnen</translation>
    </message>
    <message>
        <source>All authors (%1)</source>
        <translation>Alle Autoren (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Insertion</source>
        <translation>Einfügung</translation>
    </message>
    <message>
        <source>Deletion</source>
        <translation>Löschung</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Accept all changes by %1?</source>
        <translation>Alle Änderungen von %1 annehmen?</translation>
    </message>
    <message>
        <source>Reject all changes by %1?</source>
        <translation>Alle Änderungen von %1 ablehnen?</translation>
    </message>
    <message>
        <source>Accept all changes in this document?</source>
        <translation>Alle Änderungen in diesem Dokument annehmen?</translation>
    </message>
    <message>
        <source>Reject all changes in this document?</source>
        <translation>Alle Änderungen in diesem Dokument ablehnen?</translation>
    </message>
</context>
<context>
    <name>RevisionPasses</name>
    <message>
        <source>Pass 1 — Red</source>
        <translation>Durchgang 1 – Rot</translation>
    </message>
    <message>
        <source>Pass 2 — Blue</source>
        <translation>Durchgang 2 – Blau</translation>
    </message>
    <message>
        <source>Pass 3 — Green</source>
        <translation>Durchgang 3 – Grün</translation>
    </message>
    <message>
        <source>Pass 4 — Orange</source>
        <translation>Durchgang 4 – Orange</translation>
    </message>
    <message>
        <source>Pass 5 — Purple</source>
        <translation>Durchgang 5 – Violett</translation>
    </message>
</context>
<context>
    <name>RewritePrompts</name>
    <message>
        <source>Tighten it without changing the meaning.</source>
        <translation>Straffen, ohne die Bedeutung zu ändern.</translation>
    </message>
    <message>
        <source>Make it clearer and less abstract.</source>
        <translation>Klarer und weniger abstrakt formulieren.</translation>
    </message>
    <message>
        <source>Fix grammar and punctuation only.</source>
        <translation>Nur Grammatik und Zeichensetzung korrigieren.</translation>
    </message>
    <message>
        <source>Make the tone more formal, for a journal.</source>
        <translation>Den Ton förmlicher machen, für eine Fachzeitschrift.</translation>
    </message>
    <message>
        <source>Break this into shorter sentences.</source>
        <translation>In kürzere Sätze aufteilen.</translation>
    </message>
</context>
<context>
    <name>RootWindowSheets</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ScriptRuns</name>
    <message>
        <source>Couldn&apos;t stage the script for running.</source>
        <translation>Das Skript konnte nicht zum Ausführen bereitgestellt werden.</translation>
    </message>
    <message>
        <source>Quarto is rendering the script</source>
        <translation>Quarto rendert das Skript</translation>
    </message>
    <message>
        <source>The script couldn&apos;t run:

%1</source>
        <translation>Das Skript konnte nicht laufen:

%1</translation>
    </message>
    <message>
        <source>Quarto exited with status %1.</source>
        <translation>Quarto wurde mit Status %1 beendet.</translation>
    </message>
    <message>
        <source>The script ran without errors but produced no figures — make sure it draws a plot (plt.show() in Python, a plot / ggplot in R, or a plot / display in Julia).</source>
        <translation>Das Skript lief ohne Fehler, hat aber keine Abbildungen erzeugt — sorgen Sie dafür, dass es ein Diagramm zeichnet (plt.show() in Python, plot / ggplot in R oder plot / display in Julia).</translation>
    </message>
    <message>
        <source>This document mixes R and Python, so Quarto runs it through R&apos;s knitr engine — which executes the Python cells with the reticulate R package, and that package isn&apos;t installed.

Fix it either way:
 • Install reticulate — in R, run: install.packages(&quot;reticulate&quot;), and set %1 to a Python that has Jupyter (Velto points reticulate at it).
 • Or keep Python and R in separate scripts — a Python-only script runs on Jupyter and needs no R packages.</source>
        <translation>Dieses Dokument mischt R und Python, daher führt Quarto es mit der knitr-Engine von R aus — die die Python-Zellen mit dem R-Paket reticulate ausführt, und dieses Paket ist nicht installiert.

Es gibt zwei Abhilfen:
 • reticulate installieren — in R ausführen: install.packages(&quot;reticulate&quot;), und %1 auf ein Python mit Jupyter setzen (Velto richtet reticulate darauf aus).
 • Oder Python und R in getrennten Skripten halten — ein reines Python-Skript läuft mit Jupyter und braucht keine R-Pakete.</translation>
    </message>
    <message>
        <source>Quarto reported no error detail.</source>
        <translation>Quarto hat keine Einzelheiten zum Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Running a script needs Quarto — install it from quarto.org, and set the interpreter in %1.</source>
        <translation>Zum Ausführen eines Skripts wird Quarto gebraucht — installieren Sie es von quarto.org und legen Sie den Interpreter in %1 fest.</translation>
    </message>
    <message>
        <source>Running %1…</source>
        <translation>%1 wird ausgeführt…</translation>
    </message>
    <message numerus="yes">
        <source>Added %n figure(s) to Research ▸ Figures</source>
        <translation>
            <numerusform>%n Abbildung zu Research ▸ Figures hinzugefügt</numerusform>
            <numerusform>%n Abbildungen zu Research ▸ Figures hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Every figure is up to date with its script and data</source>
        <translation>Jede Abbildung ist auf dem Stand ihres Skripts und ihrer Daten</translation>
    </message>
</context>
<context>
    <name>ScrivenerImport</name>
    <message>
        <source>That doesn&apos;t look like a Scrivener project — no .scrivx catalog inside %1.</source>
        <translation>Das sieht nicht nach einem Scrivener-Projekt aus — in %1 ist kein .scrivx-Katalog.</translation>
    </message>
    <message>
        <source>The Scrivener catalog had no Binder section to import.</source>
        <translation>Der Scrivener-Katalog hatte keinen Binder-Abschnitt zum Importieren.</translation>
    </message>
    <message>
        <source>Importing a Scrivener project needs pandoc to read its texts — install pandoc, or set its place in %1.</source>
        <translation>Zum Import eines Scrivener-Projekts braucht es pandoc, um seine Texte zu lesen — installieren Sie pandoc, oder geben Sie seinen Ort unter %1 an.</translation>
    </message>
    <message>
        <source>Copying research files</source>
        <translation>Recherchedateien werden kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Placing %n document(s)</source>
        <translation>
            <numerusform>%n Dokument wird eingeordnet</numerusform>
            <numerusform>%n Dokumente werden eingeordnet</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or create a Velto project first, then import into it.</source>
        <translation>Öffnen oder erstellen Sie zuerst ein Velto-Projekt, und importieren Sie dann hinein.</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n Dokument</numerusform>
            <numerusform>%n Dokumente</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1: %2 and %3 (PDFs, images and other research), copied into the project.</source>
        <translation>%1 importiert: %2 und %3 (PDFs, Bilder und andere Recherche), ins Projekt kopiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>%1 importiert: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) only linked from Scrivener to a file elsewhere on the original computer, so there was nothing to copy: %1.</source>
        <translation>
            <numerusform>%n Element ist in Scrivener nur mit einer Datei an anderer Stelle auf dem ursprünglichen Computer verknüpft, daher gab es nichts zu kopieren: %1.</numerusform>
            <numerusform>%n Elemente sind in Scrivener nur mit einer Datei an anderer Stelle auf dem ursprünglichen Computer verknüpft, daher gab es nichts zu kopieren: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) couldn&apos;t be read.</source>
        <translation>
            <numerusform>%n Element konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Elemente konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scrivener import cancelled — nothing was added</source>
        <translation>Scrivener-Import abgebrochen — nichts wurde hinzugefügt</translation>
    </message>
    <message>
        <source>Nothing to import — the Scrivener binder held no documents or files Velto Writer could read.</source>
        <translation>Nichts zu importieren — der Scrivener-Binder enthielt keine Dokumente oder Dateien, die Velto Writer lesen kann.</translation>
    </message>
    <message>
        <source>Scrivener Project Imported</source>
        <translation>Scrivener-Projekt importiert</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n text(s)</source>
        <translation>
            <numerusform>%n Text wird umgewandelt</numerusform>
            <numerusform>%n Texte werden umgewandelt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerAPIFiles</name>
    <message>
        <source>“%1” could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ServerErrors</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>“%1” (%2) is too large to sync in an encrypted project (the limit is %3 per file). It stays on this computer.</source>
        <translation>„%1“ (%2) ist zu groß, um in einem verschlüsselten Projekt synchronisiert zu werden (die Grenze liegt bei %3 pro Datei). Die Datei bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>“%1” (%2) is larger than Velto Cloud accepts in one file (%3). It stays on this computer.</source>
        <translation>„%1“ (%2) ist größer, als Velto Cloud in einer Datei annimmt (%3). Die Datei bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>The server sent an unexpected answer.</source>
        <translation>Der Server sandte eine unerwartete Antwort.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>Die Wiederherstellungs-Schlüsselbox konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t a Velto project.</source>
        <translation>Dieser Ordner ist kein Velto-Projekt.</translation>
    </message>
    <message>
        <source>This project is already on Velto Cloud.</source>
        <translation>Dieses Projekt ist bereits auf Velto Cloud.</translation>
    </message>
</context>
<context>
    <name>ServerHash</name>
    <message>
        <source>“%1” could not be opened: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file&apos;s digest could not be computed.</source>
        <translation>Die Prüfsumme der Datei konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ServerPackageCompiler</name>
    <message>
        <source>The project is too large to send to the server (the limit is about 80 MB). Large data files belong next to the project, not inside it.</source>
        <translation>Das Projekt ist zu groß, um es an den Server zu senden (die Grenze liegt bei etwa 80 MB). Große Datendateien gehören neben das Projekt, nicht hinein.</translation>
    </message>
    <message>
        <source>The server&apos;s address can&apos;t be used.</source>
        <translation>Die Adresse des Servers ist nicht verwendbar.</translation>
    </message>
</context>
<context>
    <name>ServerProjectImport</name>
    <message>
        <source>The file %1 could not be written on this computer: its name is longer than its file system takes. It stays on the server; the rest of the project was downloaded.</source>
        <translation>Die Datei %1 konnte auf diesem Computer nicht geschrieben werden: Ihr Name ist länger, als das Dateisystem erlaubt. Sie bleibt auf dem Server; der Rest des Projekts wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>The files %1 could not be written on this computer: their names are longer than its file system takes. They stay on the server; the rest of the project was downloaded.</source>
        <translation>Die Dateien %1 konnten auf diesem Computer nicht geschrieben werden: Ihre Namen sind länger, als das Dateisystem erlaubt. Sie bleiben auf dem Server; der Rest des Projekts wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>The project did not arrive whole from the server, so it was not kept. Open it again to download it anew.</source>
        <translation>Das Projekt kam nicht vollständig vom Server an und wurde daher nicht behalten. Öffnen Sie es erneut, um es neu herunterzuladen.</translation>
    </message>
    <message>
        <source>The folder for the project could not be made.</source>
        <translation>Der Ordner für das Projekt konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The project&apos;s folder could not be made.</source>
        <translation>Der Ordner des Projekts konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The project was not downloaded. %1</source>
        <translation>Das Projekt wurde nicht heruntergeladen. %1</translation>
    </message>
</context>
<context>
    <name>ServerProjectPublisher</name>
    <message>
        <source>The project could not be made on the server.</source>
        <translation>Das Projekt konnte auf dem Server nicht angelegt werden.</translation>
    </message>
    <message>
        <source>“%1” changed on the server while the project was being published.</source>
        <translation>„%1“ hat sich auf dem Server geändert, während das Projekt veröffentlicht wurde.</translation>
    </message>
    <message>
        <source>Manifest changed</source>
        <translation>Manifest geändert</translation>
    </message>
    <message>
        <source>The old working copy could not be removed.</source>
        <translation>Die alte Arbeitskopie konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The project could not be moved into its cloud folder.</source>
        <translation>Das Projekt konnte nicht in seinen Cloud-Ordner verschoben werden.</translation>
    </message>
    <message>
        <source>The project could not be copied into its cloud folder.</source>
        <translation>Das Projekt konnte nicht in seinen Cloud-Ordner kopiert werden.</translation>
    </message>
    <message>
        <source>The folder for the project could not be made.</source>
        <translation>Der Ordner für das Projekt konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ServerRequest</name>
    <message>
        <source>The project&apos;s identifier can&apos;t be used.</source>
        <translation>Die Kennung des Projekts ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The project&apos;s server address can&apos;t be used.</source>
        <translation>Die Serveradresse des Projekts ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The project&apos;s key or passcode can&apos;t be sent.</source>
        <translation>Der Schlüssel oder Zugangscode des Projekts kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The server sent no HTTP answer.</source>
        <translation>Der Server sandte keine HTTP-Antwort.</translation>
    </message>
</context>
<context>
    <name>ServerSyncCoordinator</name>
    <message>
        <source>%1. Reopen the project to reconnect.</source>
        <translation>%1. Öffnen Sie das Projekt erneut, um die Verbindung wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>ServerSyncPhase</name>
    <message>
        <source>Sync stopped — %1</source>
        <translation>Synchronisierung angehalten — %1</translation>
    </message>
    <message>
        <source>Passcode changed — enter the new one to reconnect.</source>
        <translation>Zugangscode geändert — geben Sie den neuen ein, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>this project is no longer on Velto Cloud: it was deleted there. Your words are kept on this computer only.</source>
        <translation>dieses Projekt ist nicht mehr auf Velto Cloud: Es wurde dort gelöscht. Ihr Text bleibt nur auf diesem Computer erhalten.</translation>
    </message>
    <message>
        <source>Changes not sent — Velto Cloud refused them: %1. They are kept on this computer only.</source>
        <translation>Änderungen nicht gesendet — Velto Cloud hat sie abgelehnt: %1. Sie bleiben nur auf diesem Computer erhalten.</translation>
    </message>
</context>
<context>
    <name>SettingsPanes</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Tools &amp; Storage</source>
        <translation>Werkzeuge &amp; Speicher</translation>
    </message>
</context>
<context>
    <name>SharedLinkRoles</name>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Full control, including deleting the project — keep private</source>
        <translation>Volle Kontrolle, einschließlich Löschen des Projekts — privat halten</translation>
    </message>
    <message>
        <source>Can edit the project&apos;s content</source>
        <translation>Kann den Inhalt des Projekts bearbeiten</translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation>Nur Lesezugriff</translation>
    </message>
</context>
<context>
    <name>SharedProjectOpening</name>
    <message>
        <source>Downloading the shared project…</source>
        <translation>Das freigegebene Projekt wird heruntergeladen…</translation>
    </message>
</context>
<context>
    <name>SharedProjectPopover</name>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>Comments appear inline, marked and attributed — Word and HTML have no margin notes.</source>
        <translation>Kommentare erscheinen im Text, markiert und zugeordnet — Word und HTML haben keine Randnotizen.</translation>
    </message>
    <message>
        <source>Comments appear as margin notes — via todonotes when your TeX installation has it, otherwise a plain margin box.</source>
        <translation>Kommentare erscheinen als Randnotizen — über todonotes, wenn Ihre TeX-Installation es hat, sonst als einfacher Randkasten.</translation>
    </message>
    <message>
        <source>A “— Comments” file is written beside the output.</source>
        <translation>Eine Datei „— Kommentare“ wird neben die Ausgabe geschrieben.</translation>
    </message>
    <message>
        <source>Changes are rejected — the output is the original text, before your edits.</source>
        <translation>Änderungen werden abgelehnt — die Ausgabe ist der ursprüngliche Text vor Ihren Bearbeitungen.</translation>
    </message>
    <message>
        <source>Changes are accepted — the output is the final text, with no marks.</source>
        <translation>Änderungen werden angenommen — die Ausgabe ist der endgültige Text ohne Markierungen.</translation>
    </message>
    <message>
        <source>Changes become native Word revisions — your reader accepts or rejects them in Word, and %1 brings the result back.</source>
        <translation>Änderungen werden zu echten Word-Überarbeitungen — Ihre Leser nehmen sie in Word an oder lehnen sie ab, und %1 holt das Ergebnis zurück.</translation>
    </message>
    <message>
        <source>Insertions are underlined in blue and deletions struck through in red, inline in the PDF.</source>
        <translation>Einfügungen werden blau unterstrichen und Löschungen rot durchgestrichen, im Text des PDF.</translation>
    </message>
    <message>
        <source>Insertions and deletions are marked with &lt;ins&gt; and &lt;del&gt; tags.</source>
        <translation>Einfügungen und Löschungen werden mit &lt;ins&gt;- und &lt;del&gt;-Tags markiert.</translation>
    </message>
    <message>
        <source>The CriticMarkup notation ({++…++}, {--…--}) is kept in the exported source.</source>
        <translation>Die CriticMarkup-Schreibweise ({++…++}, {--…--}) bleibt in der exportierten Quelle erhalten.</translation>
    </message>
    <message>
        <source>This format can&apos;t show tracked changes, so they&apos;ll be accepted (final text) instead.</source>
        <translation>Dieses Format kann keine nachverfolgten Änderungen zeigen, daher werden sie stattdessen angenommen (endgültiger Text).</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Last export: %1 · %2</source>
        <translation>Letzter Export: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>· %n document(s) changed since</source>
        <translation>
            <numerusform>· %n Dokument seitdem geändert</numerusform>
            <numerusform>· %n Dokumente seitdem geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Write %1 again with the settings above — same place, no dialog (Alt+Shift+E from the Compile menu)</source>
        <translation>%1 erneut mit den Einstellungen oben schreiben — gleicher Ort, kein Dialog (Alt+Umschalt+E im Menü Kompilieren)</translation>
    </message>
    <message>
        <source>Selected document</source>
        <translation>Gewähltes Dokument</translation>
    </message>
    <message>
        <source>Selected documents (%1)</source>
        <translation>Gewählte Dokumente (%1)</translation>
    </message>
    <message>
        <source>Compiling with Quarto…</source>
        <translation>Kompilieren mit Quarto…</translation>
    </message>
    <message>
        <source>Compiling with Typst…</source>
        <translation>Kompilieren mit Typst…</translation>
    </message>
    <message>
        <source>Compiling with Pandoc…</source>
        <translation>Kompilieren mit Pandoc…</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) would show in the compiled document</source>
        <translation>
            <numerusform>%n Problem würde im kompilierten Dokument erscheinen</numerusform>
            <numerusform>%n Probleme würden im kompilierten Dokument erscheinen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…und %n weiteres.</numerusform>
            <numerusform>…und %n weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bibliography file(s)</source>
        <translation>
            <numerusform>%n Bibliografiedatei</numerusform>
            <numerusform>%n Bibliografiedateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShortcutList</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Alt with a menu&apos;s underlined letter opens the menu; a letter then chooses an item.</source>
        <translation>Alt mit dem unterstrichenen Buchstaben eines Menüs öffnet das Menü; ein Buchstabe wählt dann einen Eintrag.</translation>
    </message>
    <message>
        <source>Keys your desktop keeps</source>
        <translation>Tasten, die Ihr Desktop behält</translation>
    </message>
    <message>
        <source>Linux desktops use some keys and clicks themselves, so they never reach Velto Writer:</source>
        <translation>Linux-Desktops verwenden manche Tasten und Klicks selbst, sodass sie Velto Writer nie erreichen:</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>To Do</source>
        <translation>Zu erledigen</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>First Draft</source>
        <translation>Erster Entwurf</translation>
    </message>
    <message>
        <source>Revised</source>
        <translation>Überarbeitet</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Endfassung</translation>
    </message>
    <message>
        <source>Before restore</source>
        <translation>Vor dem Wiederherstellen</translation>
    </message>
    <message>
        <source>Before reviewing restore</source>
        <translation>Vor dem Prüfen einer Wiederherstellung</translation>
    </message>
    <message>
        <source>Before rebuilding the response</source>
        <translation>Vor dem Neuaufbau der Antwort</translation>
    </message>
    <message>
        <source>Before Replace in Project</source>
        <translation>Vor „Im Projekt ersetzen“</translation>
    </message>
    <message>
        <source>Before recovering conflict copy</source>
        <translation>Vor dem Übernehmen einer Konfliktkopie</translation>
    </message>
    <message>
        <source>Before importing a Word review</source>
        <translation>Vor dem Import einer Word-Überarbeitung</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliografie</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuskript</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
</context>
<context>
    <name>SnapshotStore</name>
    <message>
        <source>The snapshot could not be saved: </source>
        <translation>Der Schnappschuss konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>That snapshot could not be read.</source>
        <translation>Dieser Schnappschuss konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The index could not be encoded.</source>
        <translation>Der Index konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the project.</source>
        <translation>Der Ordner %1 liegt außerhalb des Projekts.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>SpanStyle</name>
    <message>
        <source>Small capitals</source>
        <translation>Kapitälchen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Festbreite</translation>
    </message>
    <message>
        <source>Coloured text</source>
        <translation>Farbiger Text</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Hervorgehoben</translation>
    </message>
    <message>
        <source>Drop cap</source>
        <translation>Initiale</translation>
    </message>
</context>
<context>
    <name>SplitExport</name>
    <message>
        <source>Nothing to split at this level.</source>
        <translation>Auf dieser Ebene gibt es nichts zu teilen.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) plus the master, in %1/.</source>
        <translation>
            <numerusform>%n Datei plus die Hauptdatei, in %1/.</numerusform>
            <numerusform>%n Dateien plus die Hauptdatei, in %1/.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported main.tex and %n section file(s). Upload the whole folder to an online LaTeX editor — main.tex is the document to compile; each section is \input from it.</source>
        <translation>
            <numerusform>main.tex und %n Abschnittsdatei exportiert. Laden Sie den ganzen Ordner in einen Online-LaTeX-Editor — main.tex ist das zu kompilierende Dokument; jeder Abschnitt wird darin mit \input eingebunden.</numerusform>
            <numerusform>main.tex und %n Abschnittsdateien exportiert. Laden Sie den ganzen Ordner in einen Online-LaTeX-Editor — main.tex ist das zu kompilierende Dokument; jeder Abschnitt wird darin mit \input eingebunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n section file(s) and a master document that includes them.</source>
        <translation>
            <numerusform>%n Abschnittsdatei und ein Hauptdokument, das sie einbindet, exportiert.</numerusform>
            <numerusform>%n Abschnittsdateien und ein Hauptdokument, das sie einbindet, exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StarterSnippets</name>
    <message numerus="yes">
        <source>%n starter snippet(s) added to Templates</source>
        <translation>
            <numerusform>%n Startbaustein zu den Vorlagen hinzugefügt</numerusform>
            <numerusform>%n Startbausteine zu den Vorlagen hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Starter snippets are already in Templates</source>
        <translation>Die Startbausteine sind bereits in den Vorlagen</translation>
    </message>
</context>
<context>
    <name>StorageFiles</name>
    <message>
        <source>The file %1 is too large to open here (%2 MB; at most %3 MB).</source>
        <translation>Die Datei %1 ist zu groß, um sie hier zu öffnen (%2 MB; höchstens %3 MB).</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The file %1 may not be read: its permissions do not allow it.</source>
        <translation>Die Datei %1 darf nicht gelesen werden: Ihre Zugriffsrechte erlauben es nicht.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Die Datei %1 konnte nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>StoreDocuments</name>
    <message>
        <source>%1 was shortened by another program.</source>
        <translation>%1 wurde von einem anderen Programm gekürzt.</translation>
    </message>
    <message>
        <source>Your longer text could not be kept.</source>
        <translation>Ihr längerer Text konnte nicht behalten werden.</translation>
    </message>
    <message>
        <source>Your longer text is kept in %1: %2 brings it back.</source>
        <translation>Ihr längerer Text liegt in %1: %2 holt ihn zurück.</translation>
    </message>
    <message>
        <source>Your longer text is kept in %1.</source>
        <translation>Ihr längerer Text liegt in %1.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Erneut sichern</translation>
    </message>
    <message>
        <source>Keep My Text</source>
        <translation>Meinen Text behalten</translation>
    </message>
    <message>
        <source>Use the Empty File</source>
        <translation>Leere Datei verwenden</translation>
    </message>
    <message>
        <source>%1 still could not be saved (tried %2 times since %3). %4</source>
        <translation>%1 konnte noch immer nicht gesichert werden (%2 Versuche seit %3). %4</translation>
    </message>
    <message>
        <source> Your text is still open in this window, and a copy of it is kept in %1. Saving is tried again until it works.</source>
        <translation> Ihr Text ist weiterhin in diesem Fenster geöffnet, und eine Kopie davon liegt in %1. Das Sichern wird wiederholt, bis es gelingt.</translation>
    </message>
    <message>
        <source> Your text is still open in this window, but no copy of it could be kept anywhere: keep the window open until it can be saved.</source>
        <translation> Ihr Text ist weiterhin in diesem Fenster geöffnet, aber nirgends konnte eine Kopie davon aufbewahrt werden: Lassen Sie das Fenster offen, bis er gesichert werden kann.</translation>
    </message>
    <message>
        <source>%1 is saved again.</source>
        <translation>%1 ist wieder gesichert.</translation>
    </message>
    <message>
        <source>The file of %1 had been removed by another program; it was written again from the text in this window.</source>
        <translation>Die Datei von %1 war von einem anderen Programm entfernt worden; sie wurde aus dem Text in diesem Fenster neu geschrieben.</translation>
    </message>
    <message>
        <source>%1 was emptied by another program. Your text is still here and was not saved over the empty file: keep your text, or use the empty file?</source>
        <translation>%1 wurde von einem anderen Programm geleert. Ihr Text ist noch da und wurde nicht über die leere Datei gesichert: Ihren Text behalten oder die leere Datei verwenden?</translation>
    </message>
    <message>
        <source>%1 could not be saved. %2 Your text is still open in this window, and a copy of it is kept in %3.</source>
        <translation>%1 konnte nicht gespeichert werden. %2 Ihr Text ist in diesem Fenster noch geöffnet, und eine Kopie davon ist in %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 could not be saved. %2 Your text is still open in this window, but no copy of it could be kept anywhere: keep the window open until it can be saved.</source>
        <translation>%1 konnte nicht gespeichert werden. %2 Ihr Text ist in diesem Fenster noch geöffnet, aber nirgends konnte eine Kopie davon aufbewahrt werden: Lassen Sie das Fenster offen, bis er gespeichert werden kann.</translation>
    </message>
</context>
<context>
    <name>StyleChoices</name>
    <message>
        <source>pandoc default (Chicago)</source>
        <translation>pandoc-Standard (Chicago)</translation>
    </message>
    <message>
        <source>App default (%1)</source>
        <translation>Programmstandard (%1)</translation>
    </message>
    <message>
        <source>pandoc default styles</source>
        <translation>pandoc-Standardstile</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (fehlt)</translation>
    </message>
</context>
<context>
    <name>SubmissionBundle</name>
    <message numerus="yes">
        <source>%n deliverable(s)</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n Abbildung</numerusform>
            <numerusform>%n Abbildungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Submission bundle: %1, References.bib, and a README.</source>
        <translation>Einreichungspaket: %1, References.bib und eine README.</translation>
    </message>
    <message>
        <source>Submission bundle: %1, and a README.</source>
        <translation>Einreichungspaket: %1 und eine README.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find files for: %1.</source>
        <translation>Keine Dateien gefunden für: %1.</translation>
    </message>
</context>
<context>
    <name>SyncDocuments</name>
    <message>
        <source>The server named a document outside the project.</source>
        <translation>Der Server nannte ein Dokument außerhalb des Projekts.</translation>
    </message>
    <message>
        <source>The server&apos;s version of a document could not be taken into the project.</source>
        <translation>Die Serverfassung eines Dokuments konnte nicht ins Projekt übernommen werden.</translation>
    </message>
</context>
<context>
    <name>SyncFolderLock</name>
    <message>
        <source>another running Velto Writer (process %1)</source>
        <translation>einem anderen laufenden Velto Writer (Prozess %1)</translation>
    </message>
    <message>
        <source>another running Velto Writer</source>
        <translation>einem anderen laufenden Velto Writer</translation>
    </message>
    <message>
        <source>this working copy is already synced by %1. This window saves your changes on this computer only; close the project there and open it again here to sync them.</source>
        <translation>diese Arbeitskopie wird bereits von %1 synchronisiert. Dieses Fenster speichert Ihre Änderungen nur auf diesem Computer; schließen Sie das Projekt dort und öffnen Sie es hier erneut, um sie zu synchronisieren.</translation>
    </message>
</context>
<context>
    <name>SyncManifest</name>
    <message>
        <source>The server sent a project manifest that could not be read.</source>
        <translation>Der Server sandte ein Projektmanifest, das nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>The server&apos;s project manifest could not be taken into the project.</source>
        <translation>Das Projektmanifest des Servers konnte nicht ins Projekt übernommen werden.</translation>
    </message>
</context>
<context>
    <name>SyncQueue</name>
    <message>
        <source>The folder for unsent files could not be made.</source>
        <translation>Der Ordner für nicht gesendete Dateien konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>SyncSnapshotServer</name>
    <message>
        <source>This project is not syncing with Velto Cloud right now.</source>
        <translation>Dieses Projekt wird gerade nicht mit Velto Cloud synchronisiert.</translation>
    </message>
</context>
<context>
    <name>SyncStaging</name>
    <message>
        <source>The folder for unsent files could not be made.</source>
        <translation>Der Ordner für nicht gesendete Dateien konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SyncStatusPresentation</name>
    <message>
        <source>Edits save automatically and sync to your other devices — click to sync now</source>
        <translation>Änderungen werden automatisch gespeichert und mit Ihren anderen Geräten synchronisiert – klicken, um jetzt zu synchronisieren</translation>
    </message>
    <message>
        <source>Edits save automatically — click to save now</source>
        <translation>Änderungen werden automatisch gespeichert – klicken, um jetzt zu speichern</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Last synced </source>
        <translation>Zuletzt synchronisiert um </translation>
    </message>
    <message>
        <source>Last saved </source>
        <translation>Zuletzt gespeichert um </translation>
    </message>
    <message>
        <source> — click to sync now</source>
        <translation> – klicken, um jetzt zu synchronisieren</translation>
    </message>
    <message>
        <source> — click to save now</source>
        <translation> – klicken, um jetzt zu speichern</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Changes Not Sent</source>
        <translation>Änderungen nicht gesendet</translation>
    </message>
    <message>
        <source>Sync Stopped</source>
        <translation>Synchronisierung angehalten</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Neuer Versuch…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Velto Cloud didn’t take the last changes</source>
        <translation>Velto Cloud hat die letzten Änderungen nicht angenommen</translation>
    </message>
    <message>
        <source>Velto Cloud can’t be reached</source>
        <translation>Velto Cloud ist nicht erreichbar</translation>
    </message>
    <message>
        <source> — your edits are kept on this computer and sync when it is back.</source>
        <translation> – Ihre Änderungen bleiben auf diesem Computer und werden synchronisiert, sobald die Verbindung zurück ist.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gesichert</translation>
    </message>
    <message>
        <source>Saving failed and is tried again — your text stays in this window; click to save now</source>
        <translation>Das Sichern ist fehlgeschlagen und wird wiederholt – Ihr Text bleibt in diesem Fenster; klicken, um jetzt zu sichern</translation>
    </message>
    <message>
        <source>Waiting for Disk…</source>
        <translation>Warten auf Datenträger …</translation>
    </message>
    <message>
        <source>The disk has not answered for seconds — your text stays in this window and is saved when it answers</source>
        <translation>Der Datenträger antwortet seit Sekunden nicht – Ihr Text bleibt in diesem Fenster und wird gesichert, sobald er antwortet</translation>
    </message>
</context>
<context>
    <name>SyncTrash</name>
    <message>
        <source>The trash folder %1 could not be made.</source>
        <translation>Der Papierkorb-Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>TemplateArchive</name>
    <message>
        <source>A project already exists at that location. Choose a different name or location.</source>
        <translation>An diesem Ort gibt es bereits ein Projekt. Wählen Sie einen anderen Namen oder Ort.</translation>
    </message>
    <message>
        <source>The project couldn’t be moved into place: %1</source>
        <translation>Das Projekt konnte nicht an seinen Platz verschoben werden: %1</translation>
    </message>
    <message>
        <source>The folder %1 couldn’t be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 couldn’t be copied.</source>
        <translation>Die Datei %1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The downloaded file isn’t a valid Velto project template.</source>
        <translation>Die heruntergeladene Datei ist keine gültige Velto-Projektvorlage.</translation>
    </message>
    <message>
        <source>The project couldn’t be copied into place: %1</source>
        <translation>Das Projekt konnte nicht an seinen Platz kopiert werden: %1</translation>
    </message>
    <message>
        <source>A temporary folder couldn’t be created: %1</source>
        <translation>Ein temporärer Ordner konnte nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>TemplateExport</name>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>“%1” could not be copied.</source>
        <translation>„%1“ konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>A template must be saved with the extension “.veltotemplate”.</source>
        <translation>Eine Vorlage muss mit der Endung „.veltotemplate“ gespeichert werden.</translation>
    </message>
    <message>
        <source>A template cannot be saved inside the project or in place of a folder that holds it.</source>
        <translation>Eine Vorlage kann nicht im Projekt gespeichert werden und keinen Ordner ersetzen, der das Projekt enthält.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a template.</source>
        <translation>„%1“ ist eine Datei, keine Vorlage.</translation>
    </message>
    <message>
        <source>Could not export template: %1</source>
        <translation>Die Vorlage konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Could not export template: the folder could not be made.</source>
        <translation>Die Vorlage konnte nicht exportiert werden: Der Ordner konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>TemplateLink</name>
    <message>
        <source>This template link isn’t valid.</source>
        <translation>Dieser Vorlagenlink ist ungültig.</translation>
    </message>
</context>
<context>
    <name>TemplatePicker</name>
    <message>
        <source>Lua filter: %1</source>
        <translation>Lua-Filter: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Lua filter(s)</source>
        <translation>
            <numerusform>%n Lua-Filter</numerusform>
            <numerusform>%n Lua-Filter</numerusform>
        </translation>
    </message>
    <message>
        <source>Figures included</source>
        <translation>Mit Abbildungen</translation>
    </message>
    <message>
        <source>Ships a Research folder of figures the starter text refers to</source>
        <translation>Bringt einen Recherche-Ordner mit Abbildungen mit, auf die der Starttext verweist</translation>
    </message>
    <message>
        <source>Your copy of the built-in</source>
        <translation>Ihre Kopie der mitgelieferten Vorlage</translation>
    </message>
    <message>
        <source>A user template under the built-in’s name stands in for it here — Reset to Built-in brings the original back</source>
        <translation>Eine eigene Vorlage unter dem Namen der mitgelieferten ersetzt sie hier — „Auf Mitgelieferte zurücksetzen“ holt das Original zurück</translation>
    </message>
    <message>
        <source>Could not import %1: %2</source>
        <translation>%1 konnte nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Could not duplicate %1: %2</source>
        <translation>%1 konnte nicht dupliziert werden: %2</translation>
    </message>
    <message>
        <source>Could not customize %1: %2</source>
        <translation>%1 konnte nicht angepasst werden: %2</translation>
    </message>
    <message>
        <source>Could not save the template: %1</source>
        <translation>Die Vorlage konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TesseractData</name>
    <message>
        <source>Reading text in pictures needs Tesseract’s language data, which isn’t installed: install the “tesseract-ocr-eng” package (and “tesseract-ocr-” with a language code for other languages).</source>
        <translation>Um Text in Bildern zu lesen, braucht Tesseract seine Sprachdaten, die nicht installiert sind: Installieren Sie das Paket „tesseract-ocr-eng“ (und für andere Sprachen „tesseract-ocr-“ mit einem Sprachcode).</translation>
    </message>
</context>
<context>
    <name>TextFileWriters</name>
    <message>
        <source>%1 changed since and was left as it is.</source>
        <translation>%1 hat sich seither geändert und wurde so belassen.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 was left unchanged: the new text has characters its encoding cannot hold.</source>
        <translation>%1 blieb unverändert: Der neue Text enthält Zeichen, die seine Kodierung nicht fassen kann.</translation>
    </message>
</context>
<context>
    <name>TextRecognition</name>
    <message>
        <source>Text recognition failed: %1</source>
        <translation>Die Texterkennung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Extracted %1 from %2 (on-device OCR)</source>
        <translation>Am %1 aus %2 gelesen (Texterkennung auf dem Gerät)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>tesseract could not read page %1.</source>
        <translation>tesseract konnte Seite %1 nicht lesen.</translation>
    </message>
    <message>
        <source>tesseract could not read the picture.</source>
        <translation>tesseract konnte das Bild nicht lesen.</translation>
    </message>
    <message>
        <source>No text found in %1.</source>
        <translation>In %1 wurde kein Text gefunden.</translation>
    </message>
    <message>
        <source>Could not save the text of %1: %2</source>
        <translation>Der Text von %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Extracted %n line(s) from %1</source>
        <translation>
            <numerusform>%n Zeile aus %1 gelesen</numerusform>
            <numerusform>%n Zeilen aus %1 gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1 as a PDF.</source>
        <translation>%1 konnte nicht als PDF gelesen werden.</translation>
    </message>
    <message>
        <source>Couldn’t read %1 as an image.</source>
        <translation>%1 konnte nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>Reading text in %1…</source>
        <translation>Text in %1 wird gelesen…</translation>
    </message>
</context>
<context>
    <name>ToolDiagnostics</name>
    <message>
        <source>This points to the %1 manager, not the %2 executable. Clear this path or choose the tool shim in ~/.local/share/mise/shims or binary in ~/.pixi/bin.</source>
        <translation>Das zeigt auf die Verwaltung %1, nicht auf das Programm %2. Leeren Sie diesen Pfad oder wählen Sie den Shim in ~/.local/share/mise/shims bzw. das Programm in ~/.pixi/bin.</translation>
    </message>
    <message>
        <source>This is a folder, not the %1 executable. Choose the program file itself.</source>
        <translation>Das ist ein Ordner, nicht das Programm %1. Wählen Sie die Programmdatei selbst.</translation>
    </message>
    <message>
        <source>The file exists but can&apos;t be run — it is not an executable program. Choose the %1 program itself, or make the file executable.</source>
        <translation>Die Datei existiert, lässt sich aber nicht ausführen — sie ist kein ausführbares Programm. Wählen Sie das Programm %1 selbst oder machen Sie die Datei ausführbar.</translation>
    </message>
    <message>
        <source>The saved path no longer exists (%1) — the tool may have been updated or moved. Choose… it again.</source>
        <translation>Der gespeicherte Pfad existiert nicht mehr (%1) — das Werkzeug wurde vielleicht aktualisiert oder verschoben. Wählen Sie es erneut mit „Wählen…“.</translation>
    </message>
    <message>
        <source>true</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>false</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>exists=%1 readable=%2 executable=%3 runs=%4</source>
        <translation>vorhanden=%1 lesbar=%2 ausführbar=%3 startet=%4</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>keiner gefunden</translation>
    </message>
    <message>
        <source>Velto Writer tool diagnostics</source>
        <translation>Velto Writer – Werkzeugdiagnose</translation>
    </message>
    <message>
        <source>sandboxed: %1</source>
        <translation>in Sandbox: %1</translation>
    </message>
    <message>
        <source>tool search directories (interactive shell PATH + common locations):</source>
        <translation>Suchordner für Werkzeuge (PATH der interaktiven Shell + übliche Orte):</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>eigener Pfad</translation>
    </message>
    <message>
        <source>custom path note: %1</source>
        <translation>Hinweis zum eigenen Pfad: %1</translation>
    </message>
    <message>
        <source>custom path: (none)</source>
        <translation>eigener Pfad: (keiner)</translation>
    </message>
    <message>
        <source>candidate</source>
        <translation>Kandidat</translation>
    </message>
    <message>
        <source>resolved: %1</source>
        <translation>gewählt: %1</translation>
    </message>
    <message>
        <source>spawn failed: %1</source>
        <translation>Start fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>exit %1</source>
        <translation>Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>ToolLocations</name>
    <message>
        <source>bundled</source>
        <translation>mitgeliefert</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>eigener</translation>
    </message>
    <message>
        <source>system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>the requested tool</source>
        <translation>das angeforderte Werkzeug</translation>
    </message>
</context>
<context>
    <name>ToolOutcome</name>
    <message>
        <source>The run was cancelled.</source>
        <translation>Der Lauf wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ToolResult</name>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 wurde mit Status %2 beendet</translation>
    </message>
</context>
<context>
    <name>ToolRunner</name>
    <message>
        <source>Could not launch %1: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>This sandboxed build can only run the tools inside its sandbox. Clear the custom path in %1 to use the bundled copy.</source>
        <translation>Diese Sandbox-Ausgabe kann nur die Werkzeuge in ihrer Sandbox ausführen. Leeren Sie den eigenen Pfad in %1, um die mitgelieferte Kopie zu verwenden.</translation>
    </message>
    <message>
        <source>%1 is set to run through a helper application, which this build does not have. Choose the tool&apos;s own path in %2.</source>
        <translation>%1 soll über ein Hilfsprogramm laufen, das diese Ausgabe nicht hat. Wählen Sie in %2 den eigenen Pfad des Werkzeugs.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ran for over %n minute(s) and was stopped. A TeX engine waiting for input (a missing-package prompt) or a stalled render can hang forever — check the engine in %2, then try again.</source>
        <translation>
            <numerusform>%1 lief länger als %n Minute und wurde gestoppt. Eine TeX-Engine, die auf eine Eingabe wartet (eine Frage nach einem fehlenden Paket), oder ein hängender Satzlauf kann ewig stehen — prüfen Sie die Engine unter %2 und versuchen Sie es erneut.</numerusform>
            <numerusform>%1 lief länger als %n Minuten und wurde gestoppt. Eine TeX-Engine, die auf eine Eingabe wartet (eine Frage nach einem fehlenden Paket), oder ein hängender Satzlauf kann ewig stehen — prüfen Sie die Engine unter %2 und versuchen Sie es erneut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolSetupRows</name>
    <message>
        <source>Markdown compiling: PDF, Word (.docx), LaTeX, EPUB, HTML — and the rendered preview.</source>
        <translation>Markdown kompilieren: PDF, Word (.docx), LaTeX, EPUB, HTML — und die gesetzte Vorschau.</translation>
    </message>
    <message>
        <source>Numbered figure/table/equation cross-references (@fig:, @tbl:, @eq:).</source>
        <translation>Nummerierte Querverweise auf Abbildungen, Tabellen und Gleichungen (@fig:, @tbl:, @eq:).</translation>
    </message>
    <message>
        <source>A copy was found, but it was built for a different pandoc version — install matching versions together or choose a compatible copy.</source>
        <translation>Es wurde eine Kopie gefunden, aber sie wurde für eine andere pandoc-Version gebaut — installieren Sie passende Versionen zusammen oder wählen Sie eine kompatible Kopie.</translation>
    </message>
    <message>
        <source>Fast PDF engine and native Typst documents.</source>
        <translation>Schnelle PDF-Engine und eigene Typst-Dokumente.</translation>
    </message>
    <message>
        <source>Quarto documents, journal formats and the Quarto renderer.</source>
        <translation>Quarto-Dokumente, Zeitschriftenformate und der Quarto-Renderer.</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (nicht installiert)</translation>
    </message>
    <message>
        <source>The text font applies to xelatex and lualatex; %1 uses its own fonts.</source>
        <translation>Die Textschrift gilt für xelatex und lualatex; %1 verwendet eigene Schriften.</translation>
    </message>
    <message>
        <source>Install the tools below to unlock compiling and the rendered preview.</source>
        <translation>Installieren Sie die Werkzeuge unten, um Kompilieren und die gesetzte Vorschau freizuschalten.</translation>
    </message>
    <message>
        <source>Everything&apos;s in place — every compile format is available.</source>
        <translation>Alles ist bereit — jedes Kompilierformat ist verfügbar.</translation>
    </message>
    <message>
        <source>PDF and Typst compiling work now. Add pandoc for Word, LaTeX, EPUB, and the rendered preview.</source>
        <translation>PDF- und Typst-Kompilieren funktioniert jetzt. Fügen Sie pandoc hinzu für Word, LaTeX, EPUB und die gesetzte Vorschau.</translation>
    </message>
    <message>
        <source>One command in a terminal installs pandoc and a LaTeX engine from your system&apos;s packages. pandoc-crossref, Typst and Quarto are not packaged for Debian 12: each row below links to its download page, and “Choose Installed Binary…” points Velto Writer at a copy you have.</source>
        <translation>Ein Befehl in einem Terminal installiert pandoc und eine LaTeX-Engine aus den Paketen Ihres Systems. pandoc-crossref, Typst und Quarto sind für Debian 12 nicht paketiert: jede Zeile unten verweist auf ihre Downloadseite, und „Installiertes Programm wählen…“ zeigt Velto Writer eine Kopie, die Sie haben.</translation>
    </message>
    <message>
        <source>Writing, organizing, citing, and the boards never need these — they power compiling, exports, and the rendered preview.</source>
        <translation>Schreiben, Ordnen, Zitieren und die Tafeln brauchen diese nie — sie treiben Kompilieren, Exporte und die gesetzte Vorschau an.</translation>
    </message>
    <message>
        <source>not found — see Set Up External Tools</source>
        <translation>nicht gefunden — siehe „Externe Werkzeuge einrichten“</translation>
    </message>
    <message>
        <source>Turned off in %1 — switch it back on to use Typst.</source>
        <translation>Ausgeschaltet unter %1 — schalten Sie es wieder ein, um Typst zu verwenden.</translation>
    </message>
    <message>
        <source>Turned off in %1 — switch it back on to use Quarto.</source>
        <translation>Ausgeschaltet unter %1 — schalten Sie es wieder ein, um Quarto zu verwenden.</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Set as Draft Folder</source>
        <translation>Als Entwurfsordner festlegen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>VeltoLocalMCPServer</name>
    <message>
        <source>Couldn’t access the server token in the keyring.</source>
        <translation>Auf das Server-Token im Schlüsselbund konnte nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Couldn’t listen on 127.0.0.1:%1: %2.</source>
        <translation>Auf 127.0.0.1:%1 konnte nicht gelauscht werden: %2.</translation>
    </message>
</context>
<context>
    <name>VeltoUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Velto Writer is updated by your package manager. To get the newest version, run “sudo apt update &amp;&amp; sudo apt upgrade”, or use your desktop&apos;s software updater.</source>
        <translation>Velto Writer wird von Ihrer Paketverwaltung aktualisiert. Um die neueste Version zu erhalten, führen Sie „sudo apt update &amp;&amp; sudo apt upgrade“ aus oder verwenden Sie die Softwareaktualisierung Ihres Desktops.</translation>
    </message>
    <message>
        <source>Velto Writer is updated by Flatpak. To get the newest version, run “flatpak update”, or use your desktop&apos;s software updater.</source>
        <translation>Velto Writer wird von Flatpak aktualisiert. Um die neueste Version zu erhalten, führen Sie „flatpak update“ aus oder verwenden Sie die Softwareaktualisierung Ihres Desktops.</translation>
    </message>
    <message>
        <source>Software Updates Aren’t Set Up Yet</source>
        <translation>Softwareupdates sind noch nicht eingerichtet</translation>
    </message>
    <message>
        <source>This build was not installed by a package manager and has no update feed configured, so it cannot check for updates itself. The latest version can still be downloaded from https://velto.app.</source>
        <translation>Diese Version wurde nicht über eine Paketverwaltung installiert und hat keine Update-Quelle eingerichtet; sie kann daher nicht selbst nach Updates suchen. Die neueste Version lässt sich weiterhin von https://velto.app herunterladen.</translation>
    </message>
</context>
<context>
    <name>WaitingProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WelcomeImport</name>
    <message>
        <source>Velto projects (*.velto)</source>
        <translation>Velto-Projekte (*.velto)</translation>
    </message>
    <message>
        <source>Could not create the project: %1</source>
        <translation>Das Projekt konnte nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>WikiLinks</name>
    <message>
        <source>Created from a wikilink.</source>
        <translation>Aus einem Wikilink angelegt.</translation>
    </message>
</context>
<context>
    <name>WordImport</name>
    <message>
        <source>Importing Word documents needs pandoc (install the “pandoc” package).</source>
        <translation>Zum Import von Word-Dokumenten braucht es pandoc (installieren Sie das Paket „pandoc“).</translation>
    </message>
    <message>
        <source>Could not import %1: %2</source>
        <translation>%1 konnte nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>no private folder could be made for the conversion.</source>
        <translation>für die Umwandlung konnte kein privater Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>the import was cancelled.</source>
        <translation>der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>pandoc took too long.</source>
        <translation>pandoc hat zu lange gebraucht.</translation>
    </message>
    <message>
        <source>pandoc&apos;s output is not UTF-8.</source>
        <translation>die Ausgabe von pandoc ist kein UTF-8.</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
</context>
<context>
    <name>WordReviewCommand</name>
    <message>
        <source>Import Review from Word</source>
        <translation>Überarbeitung aus Word importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Word documents (*.docx *.DOCX)</source>
        <translation>Word-Dokumente (*.docx *.DOCX)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the edited .docx a co-author sent back.</source>
        <translation>Wählen Sie die bearbeitete .docx, die ein Mitautor zurückgeschickt hat.</translation>
    </message>
</context>
<context>
    <name>WordReviewPackage</name>
    <message>
        <source>It isn&apos;t a Word document: it holds no word/document.xml.</source>
        <translation>Das ist kein Word-Dokument: es enthält kein word/document.xml.</translation>
    </message>
</context>
<context>
    <name>WordReviewPlacement</name>
    <message>
        <source>The Word file holds it on no passage of the text, so there is nowhere to put it.</source>
        <translation>Die Word-Datei hängt sie an keine Stelle des Textes, daher gibt es keinen Ort, an den sie gehört.</translation>
    </message>
    <message>
        <source>The passage it was written on isn&apos;t in the project any more — it was probably edited or deleted after the Word file was made.</source>
        <translation>Die Stelle, zu der er geschrieben wurde, ist nicht mehr im Projekt — sie wurde wohl bearbeitet oder gelöscht, nachdem die Word-Datei entstanden war.</translation>
    </message>
    <message>
        <source>The passage was found, but a comment can&apos;t be attached there — it cuts through another comment or a tracked change.</source>
        <translation>Die Stelle wurde gefunden, aber dort lässt sich kein Kommentar anbringen — sie durchschneidet einen anderen Kommentar oder eine nachverfolgte Änderung.</translation>
    </message>
    <message>
        <source>The text it changes isn&apos;t in the project any more — it was probably edited or deleted after the Word file was made.</source>
        <translation>Der Text, den sie ändert, ist nicht mehr im Projekt — er wurde wohl bearbeitet oder gelöscht, nachdem die Word-Datei entstanden war.</translation>
    </message>
    <message>
        <source>The text runs through a suggestion or comment already in the document. Accept or reject that one, then import this file again — what came in before won&apos;t be duplicated.</source>
        <translation>Der Text läuft durch einen Vorschlag oder Kommentar, der schon im Dokument steht. Nehmen Sie diesen an oder lehnen Sie ihn ab, und importieren Sie die Datei dann erneut — was schon übernommen wurde, wird nicht verdoppelt.</translation>
    </message>
    <message>
        <source>It overlaps another change from this same file. Accept or reject that one, then import this file again.</source>
        <translation>Sie überschneidet sich mit einer anderen Änderung aus derselben Datei. Nehmen Sie diese an oder lehnen Sie sie ab, und importieren Sie die Datei dann erneut.</translation>
    </message>
</context>
<context>
    <name>WordReviewReport</name>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n Kommentar</numerusform>
            <numerusform>%n Kommentare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggested edit(s)</source>
        <translation>
            <numerusform>%n vorgeschlagene Änderung</numerusform>
            <numerusform>%n vorgeschlagene Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1, %2, and %3.</source>
        <translation>%1, %2 und %3 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n reply(s)</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 and %2.</source>
        <translation>%1 und %2 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>A change of yours that was accepted or rejected in Word doesn&apos;t come back as a revision — apply the same decision in Track Changes.</source>
        <translation>Eine Ihrer Änderungen, die in Word angenommen oder abgelehnt wurde, kommt nicht als Überarbeitung zurück — treffen Sie dieselbe Entscheidung in der Änderungsverfolgung.</translation>
    </message>
    <message numerus="yes">
        <source>%n couldn&apos;t be matched to any document — the text may have changed since the Word file was made, or they overlap a tracked change.</source>
        <translation>
            <numerusform>%n konnte keinem Dokument zugeordnet werden — der Text hat sich seit dem Erstellen der Word-Datei vielleicht geändert, oder es überschneidet sich mit einer nachverfolgten Änderung.</numerusform>
            <numerusform>%n konnten keinem Dokument zugeordnet werden — der Text hat sich seit dem Erstellen der Word-Datei vielleicht geändert, oder sie überschneiden sich mit einer nachverfolgten Änderung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one is listed, with why, in %1 (not compiled).</source>
        <translation>Jeder ist mit Begründung in %1 aufgeführt (wird nicht kompiliert).</translation>
    </message>
    <message>
        <source>No comments or tracked changes found in %1. In Word, turn on Track Changes before editing, and don&apos;t accept the changes before sending it back.</source>
        <translation>Keine Kommentare oder nachverfolgten Änderungen in %1 gefunden. Schalten Sie in Word vor dem Bearbeiten die Änderungsverfolgung ein und nehmen Sie die Änderungen vor dem Zurückschicken nicht an.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t come from this project: none of its text is in this project&apos;s documents, so nothing was imported. Open the project it was made from and import it there.</source>
        <translation>%1 stammt nicht aus diesem Projekt: keiner seiner Texte steht in den Dokumenten dieses Projekts, daher wurde nichts importiert. Öffnen Sie das Projekt, aus dem es erstellt wurde, und importieren Sie es dort.</translation>
    </message>
    <message>
        <source>%1 came back that the project already has (still pending in Word).</source>
        <translation>%1 kam zurück, die das Projekt bereits hat (in Word noch offen).</translation>
    </message>
</context>
<context>
    <name>WordReviewUndo</name>
    <message>
        <source>The Word review import could not be redone in %1: the text it changed there was edited since. Those documents are as you left them.</source>
        <translation>Der Import der Word-Überarbeitung konnte in %1 nicht wiederholt werden: Der Text, den er dort geändert hat, wurde seitdem bearbeitet. Diese Dokumente sind so, wie Sie sie verlassen haben.</translation>
    </message>
    <message>
        <source>The Word review import could not be undone in %1: the text it changed there was edited since. Those documents are as you left them.</source>
        <translation>Der Import der Word-Überarbeitung konnte in %1 nicht rückgängig gemacht werden: Der Text, den er dort geändert hat, wurde seitdem bearbeitet. Diese Dokumente sind so, wie Sie sie verlassen haben.</translation>
    </message>
</context>
<context>
    <name>WorkingCopies</name>
    <message>
        <source>The folder for cloud projects could not be made.</source>
        <translation>Der Ordner für Cloud-Projekte konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The project&apos;s identifier can&apos;t name a folder.</source>
        <translation>Die Kennung des Projekts taugt nicht als Ordnername.</translation>
    </message>
    <message>
        <source>The folder for cloud projects could not be found.</source>
        <translation>Der Ordner für Cloud-Projekte wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Only a working copy of a cloud project in Velto&apos;s own folder can be removed.</source>
        <translation>Nur eine Arbeitskopie eines Cloud-Projekts in Veltos eigenem Ordner kann entfernt werden.</translation>
    </message>
    <message>
        <source>This working copy holds edits that haven&apos;t reached Velto Cloud yet. Removing it now loses them.</source>
        <translation>Diese Arbeitskopie enthält Änderungen, die Velto Cloud noch nicht erreicht haben. Wird sie jetzt entfernt, gehen sie verloren.</translation>
    </message>
    <message>
        <source>The working copy could not be removed completely.</source>
        <translation>Die Arbeitskopie konnte nicht vollständig entfernt werden.</translation>
    </message>
</context>
<context>
    <name>WorkingCopyClaim</name>
    <message>
        <source>This shared project is also open in another copy of Velto Writer (%1). Both copies save into the same local working copy and keep overwriting each other&apos;s files. Quit one of them.</source>
        <translation>Dieses freigegebene Projekt ist auch in einer anderen Instanz von Velto Writer geöffnet (%1). Beide speichern in dieselbe lokale Arbeitskopie und überschreiben ständig die Dateien der anderen. Beenden Sie eine davon.</translation>
    </message>
</context>
<context>
    <name>WritingPresets</name>
    <message>
        <source>Markdown Native</source>
        <translation>Markdown pur</translation>
    </message>
    <message>
        <source>In Between</source>
        <translation>Dazwischen</translation>
    </message>
    <message>
        <source>Word-Like</source>
        <translation>Wie Word</translation>
    </message>
    <message>
        <source>For writers at home in plain text: all Markdown syntax visible, line numbers and file extensions shown, nothing rendered in place, straight quotes, every tracked change in full.</source>
        <translation>Für alle, die in reinem Text zu Hause sind: die ganze Markdown-Syntax sichtbar, Zeilennummern und Dateiendungen angezeigt, nichts an Ort und Stelle gerendert, gerade Anführungszeichen, jede nachverfolgte Änderung vollständig.</translation>
    </message>
    <message>
        <source>Clean text with the format bar; the paragraph you&apos;re editing shows its Markdown. Math and citations render, quotes and dashes are curled, tracked changes show in Simple Markup.</source>
        <translation>Sauberer Text mit Formatleiste; der Absatz, den Sie bearbeiten, zeigt sein Markdown. Formeln und Zitate werden gerendert, Anführungszeichen und Striche typografisch, nachverfolgte Änderungen als einfache Markierungen.</translation>
    </message>
    <message>
        <source>Closest to Word: formatting shown, Markdown syntax never, with the format bar, math, citations and tables rendered, spelling autocorrected, tracked changes in Simple Markup.</source>
        <translation>Am nächsten an Word: Formatierung sichtbar, Markdown-Syntax nie, mit Formatleiste, gerenderten Formeln, Zitaten und Tabellen, automatischer Rechtschreibkorrektur und nachverfolgten Änderungen als einfache Markierungen.</translation>
    </message>
    <message>
        <source>Your own mix of editor settings. Choose a style to set them all to one of the presets; you can still change any switch afterwards.</source>
        <translation>Ihre eigene Mischung aus Editoreinstellungen. Wählen Sie einen Stil, um alle auf eine Vorgabe zu setzen; jeden Schalter können Sie danach noch ändern.</translation>
    </message>
</context>
<context>
    <name>WritingTargets</name>
    <message>
        <source>%1 · %2 min read</source>
        <translation>%1 · %2 Min. Lesezeit</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to set writing targets</source>
        <translation>Klicken, um Schreibziele festzulegen</translation>
    </message>
    <message>
        <source>%1 min read</source>
        <translation>%1 Min. Lesezeit</translation>
    </message>
    <message>
        <source>today (resets daily)</source>
        <translation>heute (wird täglich zurückgesetzt)</translation>
    </message>
    <message>
        <source>since this file opened</source>
        <translation>seit diese Datei geöffnet ist</translation>
    </message>
    <message>
        <source>since this project opened</source>
        <translation>seit dieses Projekt geöffnet ist</translation>
    </message>
    <message>
        <source>Set a project target above to see the daily pace.</source>
        <translation>Legen Sie oben ein Projektziel fest, um das tägliche Pensum zu sehen.</translation>
    </message>
    <message>
        <source>Target reached — ahead of the deadline.</source>
        <translation>Ziel erreicht — vor dem Termin.</translation>
    </message>
    <message>
        <source>%1/%2 toward the document goal</source>
        <translation>%1/%2 zum Dokumentziel</translation>
    </message>
    <message>
        <source>%1/%2 toward the draft goal</source>
        <translation>%1/%2 zum Manuskriptziel</translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s)</source>
        <translation>
            <numerusform>%1 Wort</numerusform>
            <numerusform>%1 Wörter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 word(s) · %3%</source>
        <translation>
            <numerusform>%1 von %2 Wort · %3 %</numerusform>
            <numerusform>%1 von %2 Wörtern · %3 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s) left · %2 → %3/day</source>
        <translation>
            <numerusform>Noch %1 Wort · %2 → %3/Tag</numerusform>
            <numerusform>Noch %1 Wörter · %2 → %3/Tag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZipStreamWriter</name>
    <message>
        <source>The archive %1 couldn’t be written: %2</source>
        <translation>Das Archiv %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>es ist nicht geöffnet</translation>
    </message>
    <message>
        <source>a file name is too long</source>
        <translation>ein Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>a file is too large</source>
        <translation>eine Datei ist zu groß</translation>
    </message>
    <message>
        <source>%1 couldn’t be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the compressor could not start</source>
        <translation>der Komprimierer konnte nicht starten</translation>
    </message>
    <message>
        <source>%1 changed while it was archived</source>
        <translation>%1 hat sich beim Archivieren geändert</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>ZoteroLibrary</name>
    <message>
        <source>Zotero doesn&apos;t seem to be running. Open it and try again.</source>
        <translation>Zotero scheint nicht zu laufen. Öffnen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zotero is running but didn&apos;t answer in time — it may be busy syncing a large library. Try again in a moment.</source>
        <translation>Zotero läuft, hat aber nicht rechtzeitig geantwortet — vielleicht synchronisiert es gerade eine große Bibliothek. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Zotero is running but isn&apos;t accepting local connections. Turn on Zotero ▸ Settings ▸ Advanced ▸ “Allow other applications on this computer to communicate with Zotero”.</source>
        <translation>Zotero läuft, nimmt aber keine lokalen Verbindungen an. Schalten Sie in Zotero unter Einstellungen ▸ Erweitert die Option „Anderen Anwendungen auf diesem Computer erlauben, mit Zotero zu kommunizieren“ ein.</translation>
    </message>
    <message>
        <source>Zotero replied with status %1.</source>
        <translation>Zotero hat mit Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>Zotero returned no BibTeX for that item.</source>
        <translation>Zotero hat für diesen Eintrag kein BibTeX geliefert.</translation>
    </message>
</context>
<context>
    <name>velto::AcknowledgementsView</name>
    <message>
        <source>Compile Tools &amp; Licenses</source>
        <translation>Kompilierwerkzeuge &amp; Lizenzen</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Wird gesucht…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Open source &amp; licenses</source>
        <translation>Open Source &amp; Lizenzen</translation>
    </message>
    <message>
        <source>The tools above are independent, open-source programs that Velto Writer runs as separate processes; each stays under its own license: pandoc and pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL and other free licenses), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer runs these npm packages itself:</source>
        <translation>Die Werkzeuge oben sind unabhängige, quelloffene Programme, die Velto Writer als eigene Prozesse ausführt; jedes bleibt unter seiner eigenen Lizenz: pandoc und pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL und andere freie Lizenzen), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer führt diese npm-Pakete selbst aus:</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>Not found on this computer.</source>
        <translation>Auf diesem Computer nicht gefunden.</translation>
    </message>
    <message>
        <source>Found: %1 — %2</source>
        <translation>Gefunden: %1 — %2</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Gefunden: %1</translation>
    </message>
    <message>
        <source>Writing, organizing, and citing work on their own. Compiling and exporting — PDF, Word, HTML, EPUB — and the rendered preview are done by external, open-source command-line tools. Install the ones you need with your package manager, then point Velto Writer at them in %1. %2 shows what&apos;s currently found.</source>
        <translation>Schreiben, Ordnen und Zitieren funktionieren von allein. Kompilieren und Exportieren — PDF, Word, HTML, EPUB — und die gesetzte Vorschau übernehmen externe, quelloffene Befehlszeilenwerkzeuge. Installieren Sie die benötigten mit Ihrer Paketverwaltung und geben Sie sie Velto Writer unter %1 an. %2 zeigt, was derzeit gefunden wird.</translation>
    </message>
    <message>
        <source>Reads documents aloud (%1).</source>
        <translation>Liest Dokumente vor (%1).</translation>
    </message>
</context>
<context>
    <name>velto::AddLinkDialog</name>
    <message>
        <source>Add Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>The address opens in your browser on double-click.</source>
        <translation>Die Adresse öffnet sich per Doppelklick im Browser.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velto::AdvancedTab</name>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Defaults file:</source>
        <translation>Defaults-Datei:</translation>
    </message>
    <message>
        <source>Let the defaults file decide everything</source>
        <translation>Die Defaults-Datei alles entscheiden lassen</translation>
    </message>
    <message>
        <source>Velto then passes only the assembled text, the citations (unless the file runs citeproc itself), the output path and your extra arguments — no cross-reference filter, Lua filters, numbering, contents, engine or template of its own.</source>
        <translation>Velto übergibt dann nur den zusammengesetzten Text, die Zitate (außer die Datei führt citeproc selbst aus), den Ausgabepfad und Ihre zusätzlichen Argumente — keinen eigenen Querverweisfilter, keine Lua-Filter, Nummerierung, kein Inhaltsverzeichnis, keine Engine und keine Vorlage.</translation>
    </message>
    <message>
        <source>e.g. -V geometry:margin=1in</source>
        <translation>z. B. -V geometry:margin=1in</translation>
    </message>
    <message>
        <source>Extra arguments:</source>
        <translation>Zusätzliche Argumente:</translation>
    </message>
    <message>
        <source>Show pandoc Command…</source>
        <translation>pandoc-Befehl zeigen…</translation>
    </message>
    <message>
        <source>The command this card runs, to copy into a terminal</source>
        <translation>Der Befehl, den diese Karte ausführt, zum Kopieren in ein Terminal</translation>
    </message>
    <message>
        <source>Project’s: %1</source>
        <translation>Des Projekts: %1</translation>
    </message>
    <message>
        <source>None — a path, or a name like pdf</source>
        <translation>Keine — ein Pfad oder ein Name wie pdf</translation>
    </message>
    <message>
        <source>After the project’s: %1</source>
        <translation>Nach der des Projekts: %1</translation>
    </message>
    <message>
        <source>Choose a pandoc defaults file for this card.</source>
        <translation>Wählen Sie eine pandoc-Defaults-Datei für diese Karte.</translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Defaults-Dateien (*.yaml *.yml *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>A defaults file path, or a NAME pandoc finds in the project folder or in the data folder’s defaults/ (%1). Empty uses the project’s.</source>
        <translation>Ein Pfad zu einer Defaults-Datei oder ein NAME, den pandoc im Projektordner oder in defaults/ des Datenordners (%1) findet. Leer verwendet die des Projekts.</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPane</name>
    <message>
        <source>What the assistant does here</source>
        <translation>Was der Assistent hier tut</translation>
    </message>
    <message>
        <source>Rewrite the Selection</source>
        <translation>Auswahl umschreiben</translation>
    </message>
    <message>
        <source>Select a passage in the editor, then rewrite it here. The suggestion is shown as a diff against what you wrote — nothing changes until you accept it. With nothing selected, the whole open document is sent, on confirmation.</source>
        <translation>Wählen Sie eine Stelle im Editor aus und schreiben Sie sie hier um. Der Vorschlag wird als Vergleich mit Ihrem Text gezeigt — nichts ändert sich, bis Sie ihn annehmen. Ohne Auswahl wird nach Bestätigung das ganze offene Dokument gesendet.</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Auswahl umschreiben…</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanel</name>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation>Das &amp;ganze Manuskript verwenden</translation>
    </message>
    <message>
        <source>Ticked: the whole manuscript. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation>Angehakt: das ganze Manuskript. Nicht angehakt: nur die im Binder gewählten Dokumente — mehrere mit Strg-Klick oder einen Ordner wählen.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit the generated text directly; turn off to read it as Markdown again</source>
        <translation>Den erzeugten Text direkt bearbeiten; ausschalten, um ihn wieder als Markdown zu lesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop this request</source>
        <translation>Diese Anfrage abbrechen</translation>
    </message>
    <message>
        <source>&amp;Paste Reply</source>
        <translation>Antwort &amp;einfügen</translation>
    </message>
    <message>
        <source>Copy Claude&apos;s answer, then click here to bring it back</source>
        <translation>Kopieren Sie die Antwort von Claude und klicken Sie dann hier, um sie zurückzuholen</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Use as Synopsis</source>
        <translation>Als &amp;Synopsis verwenden</translation>
    </message>
    <message>
        <source>A&amp;dd as Comments</source>
        <translation>Als &amp;Kommentare hinzufügen</translation>
    </message>
    <message>
        <source>Send to Claude (Ctrl+Return)</source>
        <translation>An Claude senden (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Ask (Ctrl+Return)</source>
        <translation>Fragen (Strg+Eingabe)</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanelState</name>
    <message>
        <source>%1 documents</source>
        <translation>%1 Dokumente</translation>
    </message>
    <message>
        <source>no document</source>
        <translation>kein Dokument</translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in — press Return there, then Paste Reply to bring the answer back.</source>
        <translation>In Claude mit ausgefülltem Prompt geöffnet — drücken Sie dort die Eingabetaste, dann „Antwort einfügen“, um die Antwort zurückzuholen.</translation>
    </message>
    <message>
        <source> The text is on your clipboard instead.</source>
        <translation> Der Text liegt stattdessen in Ihrer Zwischenablage.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s answer first.</source>
        <translation>Die Zwischenablage ist leer — kopieren Sie zuerst die Antwort von Claude.</translation>
    </message>
    <message>
        <source>Pasted.</source>
        <translation>Eingefügt.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Set as this document&apos;s synopsis.</source>
        <translation>Als Synopsis dieses Dokuments gesetzt.</translation>
    </message>
</context>
<context>
    <name>velto::AssistantParts</name>
    <message>
        <source>Message the assistant…</source>
        <translation>Nachricht an den Assistenten…</translation>
    </message>
</context>
<context>
    <name>velto::AssistantProviderMenu</name>
    <message>
        <source>Where the assistant sends text — a local model stays on this computer; a remote one is noted.</source>
        <translation>Wohin der Assistent Text sendet – ein lokales Modell bleibt auf diesem Computer; ein entferntes wird gekennzeichnet.</translation>
    </message>
</context>
<context>
    <name>velto::AssistantSettingsPane</name>
    <message>
        <source>Enable writing assistant</source>
        <translation>Schreibassistent aktivieren</translation>
    </message>
    <message>
        <source>Assistant:</source>
        <translation>Assistent:</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>Propose edits as tracked suggestions</source>
        <translation>Änderungen als nachverfolgte Vorschläge einbringen</translation>
    </message>
    <message>
        <source>Rewrites:</source>
        <translation>Umschreiben:</translation>
    </message>
    <message>
        <source>Rewrite prompts:</source>
        <translation>Anweisungen zum Umschreiben:</translation>
    </message>
    <message>
        <source>How it works:</source>
        <translation>So funktioniert es:</translation>
    </message>
    <message>
        <source>Claude command:</source>
        <translation>Claude-Befehl:</translation>
    </message>
    <message>
        <source>Codex command:</source>
        <translation>Codex-Befehl:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>Server-URL:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>API-Schlüssel:</translation>
    </message>
    <message>
        <source>API URL:</source>
        <translation>API-URL:</translation>
    </message>
    <message>
        <source>API key:</source>
        <translation>API-Schlüssel:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>List the models the server offers</source>
        <translation>Die Modelle auflisten, die der Server anbietet</translation>
    </message>
    <message>
        <source>No models found</source>
        <translation>Keine Modelle gefunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>velto::AttachmentMenuView</name>
    <message>
        <source>Photos and videos (%1)</source>
        <translation>Fotos und Videos (%1)</translation>
    </message>
    <message>
        <source>Choose Photo or Video</source>
        <translation>Foto oder Video wählen</translation>
    </message>
    <message>
        <source>Choose Photo or Video…</source>
        <translation>Foto oder Video wählen…</translation>
    </message>
    <message>
        <source>Add Link…</source>
        <translation>Link hinzufügen…</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
</context>
<context>
    <name>velto::BibTeXPasteBox</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Appends the entry to the Bibliography file and refreshes the list</source>
        <translation>Fügt den Eintrag an die Bibliografiedatei an und aktualisiert die Liste</translation>
    </message>
</context>
<context>
    <name>velto::BinderRowDelegate</name>
    <message>
        <source>The draft folder: what Compile builds and where new writing goes. To use a different folder, right-click it and choose Set as Draft Folder.</source>
        <translation>Der Entwurfsordner: was „Kompilieren“ erstellt und wohin neues Schreiben geht. Um einen anderen Ordner zu verwenden, klicken Sie ihn mit der rechten Maustaste an und wählen „Als Entwurfsordner festlegen“.</translation>
    </message>
</context>
<context>
    <name>velto::BinderSidebar</name>
    <message>
        <source>New document (Ctrl+N) — click the arrow for child documents, folders, and templates</source>
        <translation>Neues Dokument (Strg+N) – über den Pfeil Unterdokumente, Ordner und Vorlagen</translation>
    </message>
    <message>
        <source>Import research files (figures, PDFs, data…)</source>
        <translation>Recherchedateien importieren (Abbildungen, PDFs, Daten…)</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle ausklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <source>Show the corkboard beside the editor</source>
        <translation>Pinnwand neben dem Editor zeigen</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Neue Literaturdatei</translation>
    </message>
    <message>
        <source>Open Bibliography Folder</source>
        <translation>Literaturordner öffnen</translation>
    </message>
    <message>
        <source>Refresh Reference List</source>
        <translation>Literaturliste aktualisieren</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Literaturangabe aus DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Literaturangabe aus Zotero…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files…</source>
        <translation>Externe Literaturdateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files</source>
        <translation>Externe Literaturdateien hinzufügen</translation>
    </message>
    <message>
        <source>Bibliographies (*.bib *.json)</source>
        <translation>Literaturverzeichnisse (*.bib *.json)</translation>
    </message>
    <message>
        <source>Attached external files</source>
        <translation>Angehängte externe Dateien</translation>
    </message>
    <message>
        <source>Detach </source>
        <translation>Lösen: </translation>
    </message>
    <message>
        <source>Detach All External Files</source>
        <translation>Alle externen Dateien lösen</translation>
    </message>
    <message>
        <source>Read bibliography files from outside this project?</source>
        <translation>Literaturdateien von außerhalb dieses Projekts lesen?</translation>
    </message>
    <message>
        <source>The project lists files that were not chosen on this computer:

%1

Read them only if you trust where the project came from.</source>
        <translation>Das Projekt nennt Dateien, die nicht auf diesem Computer gewählt wurden:

%1

Lesen Sie sie nur, wenn Sie der Herkunft des Projekts vertrauen.</translation>
    </message>
    <message>
        <source>Read Files</source>
        <translation>Dateien lesen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Collapse all (Ctrl+Alt+←)</source>
        <translation>Alle einklappen (Strg+Alt+←)</translation>
    </message>
    <message>
        <source>Expand all draft sections (Ctrl+Alt+→) — special folders stay closed</source>
        <translation>Alle Entwurfsabschnitte ausklappen (Strg+Alt+→) – besondere Ordner bleiben geschlossen</translation>
    </message>
    <message>
        <source>Research is already up to date — every file on disk is listed in the binder.</source>
        <translation>Die Recherche ist schon aktuell – jede Datei auf der Festplatte steht im Binder.</translation>
    </message>
    <message>
        <source>No saved searches</source>
        <translation>Keine gesicherten Suchen</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Aktuelle Suche sichern</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>velto::BinderTextDocument</name>
    <message>
        <source>The document has no file.</source>
        <translation>Das Dokument hat keine Datei.</translation>
    </message>
    <message>
        <source>The file %1 lies outside the project folder.</source>
        <translation>Die Datei %1 liegt außerhalb des Projektordners.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is still downloading.</source>
        <translation>Die Datei %1 wird noch heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>velto::BoardSwitcher</name>
    <message>
        <source>Switch the left pane between Corkboard and Outline</source>
        <translation>Den linken Bereich zwischen Pinnwand und Gliederung umschalten</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation>Kartengröße (Doppelklick setzt zurück)</translation>
    </message>
</context>
<context>
    <name>velto::BookmarksSheet</name>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Click to preview below · double-click to open</source>
        <translation>Klicken für eine Vorschau unten · Doppelklick zum Öffnen</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
    <message>
        <source>No bookmarks yet — bookmark the open document above, or add a URL.</source>
        <translation>Noch keine Lesezeichen – oben ein Lesezeichen für das offene Dokument setzen oder eine URL hinzufügen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Remove “%1”</source>
        <translation>„%1“ entfernen</translation>
    </message>
    <message>
        <source>Bookmark “%1”</source>
        <translation>Lesezeichen für „%1“</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
</context>
<context>
    <name>velto::BottomBar</name>
    <message>
        <source>Install pandoc with: sudo apt install pandoc</source>
        <translation>pandoc installieren mit: sudo apt install pandoc</translation>
    </message>
    <message>
        <source>Install a LaTeX engine with: sudo apt install texlive-xetex texlive-fonts-recommended lmodern — or choose a Typst card once Typst is installed</source>
        <translation>Eine LaTeX-Engine installieren mit: sudo apt install texlive-xetex texlive-fonts-recommended lmodern – oder eine Typst-Karte wählen, sobald Typst installiert ist</translation>
    </message>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Externe Werkzeuge einrichten…</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Named sets of compile settings — journal, proposal, reading draft</source>
        <translation>Benannte Sätze von Kompiliereinstellungen – Zeitschrift, Antrag, Leseexemplar</translation>
    </message>
    <message>
        <source>No PDF engine (LaTeX or Typst) found</source>
        <translation>Keine PDF-Engine (LaTeX oder Typst) gefunden</translation>
    </message>
    <message>
        <source>pandoc not found</source>
        <translation>pandoc nicht gefunden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>%1 not installed: nothing compiles</source>
        <translation>%1 nicht installiert: Nichts wird kompiliert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>In This Project</source>
        <translation>In diesem Projekt</translation>
    </message>
    <message>
        <source>Delete from Project</source>
        <translation>Aus dem Projekt löschen</translation>
    </message>
    <message>
        <source>No saved profiles</source>
        <translation>Keine gesicherten Profile</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save Current Settings as…</source>
        <translation>Aktuelle Einstellungen sichern als…</translation>
    </message>
    <message>
        <source>Save to Project as…</source>
        <translation>Im Projekt sichern als…</translation>
    </message>
    <message>
        <source>Show Hidden Card</source>
        <translation>Verborgene Karte zeigen</translation>
    </message>
    <message>
        <source>pandoc too old for Typst</source>
        <translation>pandoc zu alt für Typst</translation>
    </message>
    <message>
        <source>Install it (%1 shows how), or choose pandoc under %2.</source>
        <translation>Installieren Sie es (%1 zeigt wie) oder wählen Sie pandoc unter %2.</translation>
    </message>
</context>
<context>
    <name>velto::CanvasPane</name>
    <message>
        <source>Dotted Grid</source>
        <translation>Punktraster</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Kork</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papier (warm)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Schiefer (dunkel)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Eigene Farbe…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Bild…</translation>
    </message>
    <message>
        <source>Cork is the classic board; Paper is a warm cream, Slate a cool dark. Custom is any colour, Image is your own picture (scaled to fill). Also in the board&apos;s palette menu.</source>
        <translation>Kork ist die klassische Pinnwand; Papier ist ein warmes Creme, Schiefer ein kühles Dunkel. Eigene Farbe ist jede Farbe, Bild ist Ihr eigenes Bild (füllend skaliert). Auch im Palettenmenü der Pinnwand.</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Canvas:</source>
        <translation>Leinwand:</translation>
    </message>
    <message>
        <source>Show the dotted grid</source>
        <translation>Punktraster zeigen</translation>
    </message>
    <message>
        <source>The dots are a visual guide only — objects are never snapped to them.</source>
        <translation>Die Punkte sind nur eine Sehhilfe – Objekte rasten nie daran ein.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Also the slider at the bottom-right of the board</source>
        <translation>Auch der Schieberegler unten rechts auf der Pinnwand</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>New sticky notes:</source>
        <translation>Neue Haftnotizen:</translation>
    </message>
    <message>
        <source>New connectors:</source>
        <translation>Neue Verbinder:</translation>
    </message>
    <message>
        <source>Draw an arrowhead</source>
        <translation>Pfeilspitze zeichnen</translation>
    </message>
    <message>
        <source>Off gives plain lines — the usual choice for a mind map, where the link matters more than its direction. Arrange as Mind Map always uses plain lines.</source>
        <translation>Aus ergibt einfache Linien – die übliche Wahl für eine Mindmap, bei der die Verbindung mehr zählt als ihre Richtung. „Als Mindmap anordnen“ nutzt immer einfache Linien.</translation>
    </message>
    <message>
        <source>Cross-references (@fig, @sec, @tbl…)</source>
        <translation>Querverweise (@fig, @sec, @tbl…)</translation>
    </message>
    <message>
        <source>Document &amp; research links ([[wikilinks]], markdown links)</source>
        <translation>Dokument- und Recherchelinks ([[Wikilinks]], Markdown-Links)</translation>
    </message>
    <message>
        <source>Index research notes&apos; figures and labels</source>
        <translation>Abbildungen und Marken der Recherchenotizen erfassen</translation>
    </message>
    <message>
        <source>Which links the reference map draws connectors from. Research notes let a @fig: defined outside the draft still connect; binary images and PDFs are never read.</source>
        <translation>Aus welchen Verweisen die Verweiskarte Verbinder zeichnet. Mit Recherchenotizen wird auch ein außerhalb des Entwurfs definiertes @fig: verbunden; Binärbilder und PDFs werden nie gelesen.</translation>
    </message>
    <message>
        <source>Map the manuscript:</source>
        <translation>Manuskript kartieren:</translation>
    </message>
</context>
<context>
    <name>velto::CanvasSettingsTab</name>
    <message>
        <source>Canvas Background</source>
        <translation>Leinwandhintergrund</translation>
    </message>
    <message>
        <source>The freeform board&apos;s surface for this project. Saved with the project so it travels and syncs. Individual boards can still override this from their palette menu.</source>
        <translation>Die Oberfläche der freien Tafel für dieses Projekt. Wird mit dem Projekt gespeichert, reist und synchronisiert also mit. Einzelne Tafeln können das weiterhin in ihrem Palettenmenü überschreiben.</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Colour…</source>
        <translation>Farbe…</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Choose a picture for the canvas background.</source>
        <translation>Wählen Sie ein Bild für den Leinwandhintergrund.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save the project to a folder first, then choose an image.</source>
        <translation>Speichern Sie das Projekt zuerst in einem Ordner, dann wählen Sie ein Bild.</translation>
    </message>
    <message>
        <source>Canvas Colour</source>
        <translation>Leinwandfarbe</translation>
    </message>
</context>
<context>
    <name>velto::CardCanvas</name>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Double-click to open in the default app</source>
        <translation>Doppelklick öffnet im Standardprogramm</translation>
    </message>
    <message>
        <source>New document here (right-click for a folder)</source>
        <translation>Neues Dokument hier (Rechtsklick für einen Ordner)</translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation>Synopsis…</translation>
    </message>
</context>
<context>
    <name>velto::CardCommandDialog</name>
    <message>
        <source>The command this card runs</source>
        <translation>Der Befehl, den diese Karte ausführt</translation>
    </message>
    <message>
        <source>Paths to temporary files change with every compile.</source>
        <translation>Pfade zu temporären Dateien ändern sich bei jedem Kompilieren.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>velto::CardMenuRules</name>
    <message>
        <source>Show Contents</source>
        <translation>Inhalt zeigen</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Im Schnellreferenzfenster öffnen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Vom Kompilieren ausschließen</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Beim Kompilieren einschließen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Neues Dokument aus Vorlage</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Neues Unterdokument</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Neuer Ordner darin</translation>
    </message>
    <message>
        <source>Unpin from Board</source>
        <translation>Von der Tafel lösen</translation>
    </message>
    <message>
        <source>Unpin Cards from Board</source>
        <translation>Karten von der Tafel lösen</translation>
    </message>
    <message>
        <source>Remove from Board</source>
        <translation>Von der Tafel entfernen</translation>
    </message>
    <message>
        <source>Remove Cards from Board</source>
        <translation>Karten von der Tafel entfernen</translation>
    </message>
    <message>
        <source>Convert to Board Note</source>
        <translation>In Tafelnotiz umwandeln</translation>
    </message>
    <message>
        <source>Convert %1 Cards to Board Notes</source>
        <translation>%1 Karten in Tafelnotizen umwandeln</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Markdown-Link kopieren</translation>
    </message>
    <message>
        <source>Copy %1 Markdown Links</source>
        <translation>%1 Markdown-Links kopieren</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Move %1 Items To</source>
        <translation>%1 Elemente verschieben nach</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>velto::CardRow</name>
    <message>
        <source>Export cards</source>
        <translation>Karten exportieren</translation>
    </message>
    <message>
        <source>Edit Card…</source>
        <translation>Karte bearbeiten…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>Karte löschen</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message>
        <source>Hide Card</source>
        <translation>Karte ausblenden</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanel</name>
    <message>
        <source>Use project &amp;context</source>
        <translation>Projekt&amp;kontext verwenden</translation>
    </message>
    <message>
        <source>Erase this project&apos;s chat history (kept in the configuration folder)</source>
        <translation>Den Chatverlauf dieses Projekts löschen (im Konfigurationsordner gespeichert)</translation>
    </message>
    <message>
        <source>Build a local search index of the manuscript, notes, PDFs, and Word files. Only relevant passages are sent with a question; refresh after editing or importing files.</source>
        <translation>Einen lokalen Suchindex aus Manuskript, Notizen, PDFs und Word-Dateien erstellen. Mit einer Frage werden nur passende Stellen gesendet; nach dem Bearbeiten oder Importieren von Dateien aktualisieren.</translation>
    </message>
    <message>
        <source>Indexing stays on this computer. Relevant excerpts are retrieved only when you ask a question.</source>
        <translation>Die Indizierung bleibt auf diesem Computer. Passende Auszüge werden nur abgerufen, wenn Sie eine Frage stellen.</translation>
    </message>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation>Das &amp;ganze Manuskript verwenden</translation>
    </message>
    <message>
        <source>Ticked: search the whole draft and Research for each question. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation>Angehakt: für jede Frage den ganzen Entwurf und die Recherche durchsuchen. Nicht angehakt: nur die im Binder gewählten Dokumente — mehrere mit Strg-Klick oder einen Ordner wählen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop this request; no answer is added</source>
        <translation>Diese Anfrage abbrechen; es wird keine Antwort hinzugefügt</translation>
    </message>
    <message>
        <source>Choose a server for this message. Tool arguments go to the server and its result goes to your assistant.</source>
        <translation>Wählen Sie einen Server für diese Nachricht. Werkzeugargumente gehen an den Server, und sein Ergebnis geht an Ihren Assistenten.</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Senden (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>External server</source>
        <translation>Externer Server</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>External MCP &amp;Servers…</source>
        <translation>Externe MCP-&amp;Server…</translation>
    </message>
    <message>
        <source>Insert at Cursor</source>
        <translation>An der Einfügemarke einfügen</translation>
    </message>
    <message>
        <source>Insert as Suggestion</source>
        <translation>Als Vorschlag einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanelState</name>
    <message>
        <source>Off: answers draw only on this conversation and the model&apos;s general knowledge — nothing from your project files is read or sent.</source>
        <translation>Aus: Antworten stützen sich nur auf dieses Gespräch und das allgemeine Wissen des Modells — aus Ihren Projektdateien wird nichts gelesen oder gesendet.</translation>
    </message>
    <message>
        <source>Context: the whole manuscript — the passages of your draft and Research most relevant to each question are found by a local search (no extra tokens) and sent with it. The files used are listed under each reply.</source>
        <translation>Kontext: das ganze Manuskript — die für jede Frage passendsten Stellen aus Ihrem Entwurf und Ihrer Recherche werden per lokaler Suche gefunden (ohne zusätzliche Tokens) und mitgesendet. Die verwendeten Dateien stehen unter jeder Antwort.</translation>
    </message>
    <message>
        <source>Context: the document selected in the binder, sent with each question. Ctrl-click more documents, or select a folder, to ask about several.</source>
        <translation>Kontext: das im Binder gewählte Dokument, mit jeder Frage gesendet. Strg-Klick auf weitere Dokumente oder einen Ordner wählen, um nach mehreren zu fragen.</translation>
    </message>
    <message>
        <source>Context: the %1 documents selected in the binder, sent with each question.</source>
        <translation>Kontext: die %1 im Binder gewählten Dokumente, mit jeder Frage gesendet.</translation>
    </message>
    <message>
        <source>Studying…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Index aktualisieren</translation>
    </message>
    <message>
        <source>Study project</source>
        <translation>Projekt einlesen</translation>
    </message>
    <message>
        <source>1 source</source>
        <translation>1 Quelle</translation>
    </message>
    <message>
        <source>%1 sources</source>
        <translation>%1 Quellen</translation>
    </message>
    <message>
        <source> indexed locally · %1 PDFs · %2 Word files</source>
        <translation> lokal indiziert · %1 PDFs · %2 Word-Dateien</translation>
    </message>
    <message>
        <source> · %1 Word file(s) couldn’t be read</source>
        <translation> · %1 Word-Datei(en) konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Reading and indexing locally…</source>
        <translation>Wird lokal gelesen und indiziert…</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Cancelled — no answer was added.</source>
        <translation>Abgebrochen — es wurde keine Antwort hinzugefügt.</translation>
    </message>
    <message>
        <source>Project indexed locally. Ask a question to retrieve relevant passages.</source>
        <translation>Projekt lokal indiziert. Stellen Sie eine Frage, um passende Stellen abzurufen.</translation>
    </message>
    <message>
        <source>No readable project text was found to index.</source>
        <translation>Es wurde kein lesbarer Projekttext zum Indizieren gefunden.</translation>
    </message>
    <message>
        <source>Select a document first — there&apos;s no cursor to insert at.</source>
        <translation>Wählen Sie zuerst ein Dokument — es gibt keine Einfügemarke.</translation>
    </message>
    <message>
        <source>Inserted as a suggestion — review it in the inspector.</source>
        <translation>Als Vorschlag eingefügt — prüfen Sie ihn im Inspektor.</translation>
    </message>
    <message>
        <source>Inserted at the cursor.</source>
        <translation>An der Einfügemarke eingefügt.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>%1 completed. The assistant reply failed. %2</source>
        <translation>%1 abgeschlossen. Die Antwort des Assistenten ist fehlgeschlagen. %2</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Verwendet: %1</translation>
    </message>
    <message>
        <source>Chat needs a two-way provider — choose Claude Code, a local model, or an API key in %1.</source>
        <translation>Der Chat braucht einen Anbieter, der antwortet — wählen Sie Claude Code, ein lokales Modell oder einen API-Schlüssel unter %1.</translation>
    </message>
</context>
<context>
    <name>velto::CitationHover</name>
    <message>
        <source>Show in Bibliography</source>
        <translation>In der Bibliografie zeigen</translation>
    </message>
</context>
<context>
    <name>velto::CitationTextView</name>
    <message>
        <source>Can&apos;t undo: another writer changed these words since.</source>
        <translation>Widerrufen nicht möglich: Jemand anderes hat diese Wörter inzwischen geändert.</translation>
    </message>
    <message>
        <source>Can&apos;t redo: another writer changed these words since.</source>
        <translation>Wiederholen nicht möglich: Jemand anderes hat diese Wörter inzwischen geändert.</translation>
    </message>
</context>
<context>
    <name>velto::CiteKeyNamingDialog</name>
    <message>
        <source>Name by Citation Key</source>
        <translation>Nach Zitierschlüssel benennen</translation>
    </message>
    <message>
        <source>Renames %1 after a reference in your bibliography. The binder title stays; links and boards follow the new name.</source>
        <translation>Benennt %1 nach einer Literaturangabe Ihrer Bibliografie um. Der Titel im Binder bleibt; Links und Tafeln folgen dem neuen Namen.</translation>
    </message>
    <message>
        <source>Search references</source>
        <translation>Literaturangaben durchsuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Beste Übereinstimmung</translation>
    </message>
    <message>
        <source>New name: </source>
        <translation>Neuer Name: </translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountPanel</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Custom server…</source>
        <translation>Eigener Server…</translation>
    </message>
    <message>
        <source>Use This Server</source>
        <translation>Diesen Server verwenden</translation>
    </message>
    <message>
        <source>That isn&apos;t a server address — use https://host, optionally with a path such as /app.</source>
        <translation>Das ist keine Serveradresse — verwenden Sie https://host, optional mit einem Pfad wie /app.</translation>
    </message>
    <message>
        <source>Use Velto Cloud</source>
        <translation>Velto Cloud verwenden</translation>
    </message>
    <message>
        <source>Using a private Velto server — no account needed</source>
        <translation>Privater Velto-Server — kein Konto nötig</translation>
    </message>
    <message>
        <source>This private server syncs Velto Writer projects without accounts or e-mail sign-in. Save to Velto Cloud and Move to Velto Cloud create a project on it; share its edit or view link with your collaborators, and keep the owner link safe.</source>
        <translation>Dieser private Server synchronisiert Velto-Writer-Projekte ohne Konten oder Anmeldung per E-Mail. „In Velto Cloud speichern“ und „In Velto Cloud verschieben“ legen ein Projekt darauf an; geben Sie seinen Bearbeitungs- oder Ansichtslink an Ihre Mitarbeitenden weiter und bewahren Sie den Eigentümerlink sicher auf.</translation>
    </message>
    <message>
        <source>Preview and compilation stay in Velto Writer; this server provides project sync and sharing only.</source>
        <translation>Vorschau und Kompilieren bleiben in Velto Writer; dieser Server bietet nur Synchronisierung und Freigabe von Projekten.</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Dieses Konto löschen?</translation>
    </message>
    <message>
        <source>Every project this account owns on Velto Cloud is deleted with it; projects on this computer are untouched. We emailed you a code to confirm that it&apos;s you.</source>
        <translation>Jedes Projekt, das diesem Konto in Velto Cloud gehört, wird mit ihm gelöscht; Projekte auf diesem Computer bleiben unberührt. Wir haben Ihnen einen Code gesendet, um zu bestätigen, dass Sie es sind.</translation>
    </message>
    <message>
        <source>Type your email to confirm</source>
        <translation>Geben Sie zur Bestätigung Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Manage on the Web</source>
        <translation>Im Web verwalten</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>Konto löschen…</translation>
    </message>
    <message>
        <source>Private Velto server</source>
        <translation>Privater Velto-Server</translation>
    </message>
    <message>
        <source>Velto Cloud account</source>
        <translation>Velto-Cloud-Konto</translation>
    </message>
    <message>
        <source>Enter the address of a self-hosted Velto server, such as https://velto.example.org or https://velto.example.org/app.</source>
        <translation>Geben Sie die Adresse eines selbst betriebenen Velto-Servers ein, etwa https://velto.example.org oder https://velto.example.org/app.</translation>
    </message>
    <message>
        <source>Use the official Velto Cloud service. Switching servers signs you out here first; projects already linked to other servers stay there.</source>
        <translation>Den offiziellen Dienst Velto Cloud verwenden. Beim Wechsel des Servers werden Sie hier zuerst abgemeldet; Projekte, die bereits mit anderen Servern verbunden sind, bleiben dort.</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountStore</name>
    <message>
        <source>The project&apos;s owner key isn&apos;t known yet; refresh the list first.</source>
        <translation>Der Eigentümerschlüssel des Projekts ist noch nicht bekannt; aktualisieren Sie zuerst die Liste.</translation>
    </message>
    <message>
        <source>Enter your email first.</source>
        <translation>Geben Sie zuerst Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Another account request is still running.</source>
        <translation>Eine andere Kontoanfrage läuft noch.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1: %2</source>
        <translation>%1 war nicht erreichbar: %2</translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountWindow</name>
    <message>
        <source>Velto Cloud Account</source>
        <translation>Velto-Cloud-Konto</translation>
    </message>
</context>
<context>
    <name>velto::CloudCompileDialog</name>
    <message>
        <source>Compile on Velto Cloud</source>
        <translation>In Velto Cloud kompilieren</translation>
    </message>
    <message>
        <source>Save the Compiled File</source>
        <translation>Kompilierte Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>PDF &amp;engine:</source>
        <translation>PDF-&amp;Engine:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Authors:</source>
        <translation>&amp;Autoren:</translation>
    </message>
    <message>
        <source>Table of &amp;contents</source>
        <translation>&amp;Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>&amp;Number the sections</source>
        <translation>Abschnitte &amp;nummerieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Co&amp;mpile</source>
        <translation>Ko&amp;mpilieren</translation>
    </message>
    <message>
        <source>The manuscript of this shared project is compiled by Velto Cloud.</source>
        <translation>Das Manuskript dieses freigegebenen Projekts wird von Velto Cloud kompiliert.</translation>
    </message>
    <message>
        <source>The project is sent to Velto Cloud as one package, compiled there with the manuscript, and discarded afterwards.</source>
        <translation>Das Projekt wird als ein Paket an Velto Cloud gesendet, dort mit dem Manuskript kompiliert und danach verworfen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not compiled: %1</source>
        <translation>Nicht kompiliert: %1</translation>
    </message>
    <message>
        <source>Compiled; not saved.</source>
        <translation>Kompiliert; nicht gespeichert.</translation>
    </message>
    <message>
        <source>Compiled, but “%1” could not be written.</source>
        <translation>Kompiliert, aber „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Typeset with %1.</source>
        <translation>Gesetzt mit %1.</translation>
    </message>
</context>
<context>
    <name>velto::CloudCreate</name>
    <message>
        <source>Not Signed In</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Could not create project: The temporary folder could not be made.</source>
        <translation>Das Projekt konnte nicht angelegt werden: Der temporäre Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Could not create project: %1</source>
        <translation>Das Projekt konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the project on Velto Cloud: </source>
        <translation>Das Projekt konnte nicht in Velto Cloud angelegt werden: </translation>
    </message>
    <message>
        <source>My Manuscript</source>
        <translation>Mein Manuskript</translation>
    </message>
</context>
<context>
    <name>velto::CloudMove</name>
    <message>
        <source>Not Signed In</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Move to Velto Cloud</source>
        <translation>In Velto Cloud verschieben</translation>
    </message>
    <message>
        <source>Couldn&apos;t move the project to Velto Cloud: </source>
        <translation>Das Projekt konnte nicht in Velto Cloud verschoben werden: </translation>
    </message>
</context>
<context>
    <name>velto::CloudProjectsList</name>
    <message>
        <source>Remove “%1” from this computer?</source>
        <translation>„%1“ von diesem Computer entfernen?</translation>
    </message>
    <message>
        <source>The project stays in your Velto Cloud account and on your other devices; only the copy on this computer is removed. Any edit that hasn&apos;t synced yet is lost. You can download it again from this list at any time.</source>
        <translation>Das Projekt bleibt in Ihrem Velto-Cloud-Konto und auf Ihren anderen Geräten; nur die Kopie auf diesem Computer wird entfernt. Noch nicht synchronisierte Änderungen gehen verloren. Sie können es jederzeit aus dieser Liste erneut herunterladen.</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Von diesem Computer entfernen</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the project from this computer: %1</source>
        <translation>Das Projekt konnte nicht von diesem Computer entfernt werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the project from your Cloud list: </source>
        <translation>Das Projekt konnte nicht aus Ihrer Cloud-Liste entfernt werden: </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the project: </source>
        <translation>Das Projekt konnte nicht wiederhergestellt werden: </translation>
    </message>
    <message>
        <source>Close “%1” before deleting it from Velto Cloud.</source>
        <translation>Schließen Sie „%1“, bevor Sie es aus Velto Cloud löschen.</translation>
    </message>
    <message>
        <source>Delete “%1” from Velto Cloud?</source>
        <translation>„%1“ aus Velto Cloud löschen?</translation>
    </message>
    <message>
        <source>This deletes the project on the server — its documents, history and every share link — and removes the copy on this computer. Other devices lose it on their next sync. This can&apos;t be undone.</source>
        <translation>Damit wird das Projekt auf dem Server gelöscht — seine Dokumente, sein Verlauf und jeder Freigabelink — und die Kopie auf diesem Computer entfernt. Andere Geräte verlieren es bei der nächsten Synchronisierung. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud</source>
        <translation>Aus Velto Cloud löschen</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the project from Velto Cloud: %1</source>
        <translation>Das Projekt konnte nicht aus Velto Cloud gelöscht werden: %1</translation>
    </message>
</context>
<context>
    <name>velto::CloudProjectsSection</name>
    <message>
        <source>Your Velto Cloud account: its server, signing in and out, and deleting the account</source>
        <translation>Ihr Velto-Cloud-Konto: sein Server, An- und Abmelden und das Löschen des Kontos</translation>
    </message>
    <message>
        <source>Refresh the list of your Velto Cloud projects</source>
        <translation>Die Liste Ihrer Velto-Cloud-Projekte aktualisieren</translation>
    </message>
    <message>
        <source>Account…</source>
        <translation>Konto…</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign out of Velto Cloud on this computer. Cloud projects already on this computer stay; they sync at edit level until you sign in again.</source>
        <translation>Auf diesem Computer von Velto Cloud abmelden. Cloud-Projekte, die bereits auf diesem Computer sind, bleiben; sie synchronisieren auf Bearbeitungsebene, bis Sie sich wieder anmelden.</translation>
    </message>
    <message>
        <source>Offline — showing what this computer last knew.</source>
        <translation>Offline — es wird gezeigt, was dieser Computer zuletzt wusste.</translation>
    </message>
    <message>
        <source>No projects in this account yet — choose New Project… and Save to Velto Cloud, or open a share link.</source>
        <translation>Noch keine Projekte in diesem Konto — wählen Sie „Neues Projekt…“ und „In Velto Cloud speichern“ oder öffnen Sie einen Freigabelink.</translation>
    </message>
    <message>
        <source>Open a Cloud Project</source>
        <translation>Ein Cloud-Projekt öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Everything that can be done with the selected project</source>
        <translation>Alles, was sich mit dem gewählten Projekt tun lässt</translation>
    </message>
    <message>
        <source>Shown from the last time this computer was online.</source>
        <translation>Stand der letzten Verbindung dieses Computers.</translation>
    </message>
    <message>
        <source>Sign in to see the projects in your Velto Cloud account, and to save new ones there.</source>
        <translation>Melden Sie sich an, um die Projekte in Ihrem Velto-Cloud-Konto zu sehen und neue dort zu speichern.</translation>
    </message>
    <message>
        <source>A self-hosted server. Change it in the account window (Account…).</source>
        <translation>Ein selbst betriebener Server. Ändern Sie ihn im Kontofenster (Konto…).</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Removed (%1)</source>
        <translation>Entfernt (%1)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore to My Cloud List</source>
        <translation>In meiner Cloud-Liste wiederherstellen</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud…</source>
        <translation>Aus Velto Cloud löschen…</translation>
    </message>
    <message>
        <source>Close the project first</source>
        <translation>Zuerst das Projekt schließen</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
</context>
<context>
    <name>velto::CloudPublishProgressView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velto::CloudTrashSheet</name>
    <message>
        <source>Files Deleted on Velto Cloud</source>
        <translation>In Velto Cloud gelöschte Dateien</translation>
    </message>
    <message>
        <source>Put Back returns a file to the project and the binder, and so to Velto Cloud.</source>
        <translation>„Zurücklegen“ bringt eine Datei zurück ins Projekt und in den Binder und damit nach Velto Cloud.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This project is not shared through Velto Cloud.</source>
        <translation>Dieses Projekt wird nicht über Velto Cloud geteilt.</translation>
    </message>
    <message>
        <source>Kept on this computer in “%1” when they went from the server.</source>
        <translation>Auf diesem Computer in „%1“ aufbewahrt, als sie vom Server verschwanden.</translation>
    </message>
    <message>
        <source>Nothing is kept here: no file deleted on Velto Cloud had to be set aside.</source>
        <translation>Hier ist nichts aufbewahrt: keine in Velto Cloud gelöschte Datei musste beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>war %1</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Zurücklegen</translation>
    </message>
    <message>
        <source>Return it to the project and the binder</source>
        <translation>In das Projekt und den Binder zurücklegen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Show it in the file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
</context>
<context>
    <name>velto::CollectionsPane</name>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>Sammlung entfernen</translation>
    </message>
</context>
<context>
    <name>velto::ColourWell</name>
    <message>
        <source>Custom colour</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Custom Colour</source>
        <translation>Eigene Farbe</translation>
    </message>
</context>
<context>
    <name>velto::CommandPaletteDialog</name>
    <message>
        <source>Type a command…</source>
        <translation>Befehl eingeben…</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Befehlspalette</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Alle Befehle</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Kein Befehl passt.</translation>
    </message>
</context>
<context>
    <name>velto::CommentCard</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>passage gone</source>
        <translation>Stelle nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Posted on Velto Cloud — resolving, reopening or deleting it changes it there for everyone.</source>
        <translation>In Velto Cloud veröffentlicht — Erledigen, Wiedereröffnen oder Löschen ändert ihn dort für alle.</translation>
    </message>
    <message>
        <source>legacy</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>From the old comments sidecar — listed read-only. New comments live in the document text and sync with it.</source>
        <translation>Aus der alten Kommentar-Begleitdatei — nur lesbar aufgeführt. Neue Kommentare stehen im Dokumenttext und synchronisieren mit ihm.</translation>
    </message>
    <message>
        <source>Reply…</source>
        <translation>Antworten…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Wieder öffnen</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>velto::CommentsSection</name>
    <message>
        <source>Select text in the editor and choose %1 (Alt+M).</source>
        <translation>Markieren Sie Text im Editor und wählen Sie %1 (Alt+M).</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Comments (%1)</source>
        <translation>Kommentare (%1)</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Diesen Kommentar löschen?</translation>
    </message>
    <message>
        <source>“%1” is removed for good: no editor shows it, so %2 cannot bring it back.</source>
        <translation>„%1“ wird endgültig entfernt: kein Editor zeigt ihn, daher kann %2 ihn nicht zurückholen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>velto::CompileDialog</name>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Compile “%1”</source>
        <translation>„%1“ kompilieren</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Save the sheet&apos;s current settings as a card of your own</source>
        <translation>Die aktuellen Einstellungen als eigene Karte sichern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Save Compile Profile</source>
        <translation>Kompilierprofil sichern</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now — with the project, so it travels to every computer and co-author.

Name</source>
        <translation>Sichert Format, Renderer, Vorlage, Zitierstil und Optionen im jetzigen Zustand – mit dem Projekt, sodass es auf jeden Computer und zu allen Mitautoren mitkommt.

Name</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now.

Name</source>
        <translation>Sichert Format, Renderer, Vorlage, Zitierstil und Optionen im jetzigen Zustand.

Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Set Up External Tools</source>
        <translation>Externe Werkzeuge einrichten</translation>
    </message>
    <message>
        <source>Velto Writer compiles with pandoc, and makes PDFs with a LaTeX engine or Typst. On Debian and Ubuntu, install them in a terminal:</source>
        <translation>Velto Writer kompiliert mit pandoc und erzeugt PDFs mit einer LaTeX-Engine oder Typst. Unter Debian und Ubuntu installieren Sie sie im Terminal:</translation>
    </message>
    <message>
        <source>Close this message once they are installed: the compile window looks for them again.</source>
        <translation>Schließen Sie diese Meldung nach der Installation: Das Kompilierfenster sucht dann erneut danach.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>velto::CompileLogWindow</name>
    <message>
        <source>Compile &amp; Preview Log</source>
        <translation>Protokoll für Kompilieren &amp; Vorschau</translation>
    </message>
    <message>
        <source>Save input markdown</source>
        <translation>Markdown-Eingabe speichern</translation>
    </message>
    <message>
        <source>Write the exact markdown piped to pandoc&apos;s stdin into the project folder on every preview and compile run (.velto-pandoc-input-html-preview.md, -pdf.md, -run.md) — read it to see precisely what the filters and engine were given</source>
        <translation>Bei jeder Vorschau und jedem Kompilieren genau das Markdown, das an die Standardeingabe von pandoc geht, in den Projektordner schreiben (.velto-pandoc-input-html-preview.md, -pdf.md, -run.md) — lesen Sie es, um genau zu sehen, was Filter und Engine bekommen haben</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Entries show the renderer Velto launched. Quarto entries show &lt;code&gt;quarto render&lt;/code&gt;; Quarto handles its internal Pandoc calls.</source>
        <translation>Einträge zeigen den Renderer, den Velto gestartet hat. Quarto-Einträge zeigen &lt;code&gt;quarto render&lt;/code&gt;; Quarto übernimmt seine internen Pandoc-Aufrufe selbst.</translation>
    </message>
    <message>
        <source>No runs yet. Preview or compile, and each run appears here.</source>
        <translation>Noch keine Läufe. Erzeugen Sie eine Vorschau oder kompilieren Sie, dann erscheint jeder Lauf hier.</translation>
    </message>
    <message>
        <source>Executable: %1</source>
        <translation>Programm: %1</translation>
    </message>
    <message>
        <source>stdin saved → %1</source>
        <translation>Standardeingabe gespeichert → %1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>velto::CompilePane</name>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Externe Werkzeuge einrichten…</translation>
    </message>
    <message>
        <source>The guided panel: detects every tool, shows install commands, and explains where each was found</source>
        <translation>Der geführte Bereich: erkennt jedes Werkzeug, zeigt Installationsbefehle und erklärt, wo jedes gefunden wurde</translation>
    </message>
    <message>
        <source>Offer the Typst renderer</source>
        <translation>Typst-Renderer anbieten</translation>
    </message>
    <message>
        <source>Offer the Quarto renderer</source>
        <translation>Quarto-Renderer anbieten</translation>
    </message>
    <message>
        <source>Prefer the bundled tools</source>
        <translation>Mitgelieferte Werkzeuge bevorzugen</translation>
    </message>
    <message>
        <source>Use the tools included with Velto Writer even when copies are installed elsewhere on this computer. A custom path still wins.</source>
        <translation>Die mit Velto Writer gelieferten Werkzeuge verwenden, auch wenn anderswo auf diesem Computer Kopien installiert sind. Ein eigener Pfad hat weiterhin Vorrang.</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Werkzeuge:</translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>Engine for the pandoc renderer&apos;s PDF output; the Typst renderer always uses typst</source>
        <translation>PDF-Engine für die Ausgabe des pandoc-Renderers; der Typst-Renderer verwendet immer typst</translation>
    </message>
    <message>
        <source>PDF engine:</source>
        <translation>PDF-Engine:</translation>
    </message>
    <message>
        <source>Default CSL style:</source>
        <translation>Standard-CSL-Stil:</translation>
    </message>
    <message>
        <source>pandoc default (Chicago)</source>
        <translation>pandoc-Standard (Chicago)</translation>
    </message>
    <message>
        <source>Citation style for previews and compiles (projects can override it). Download styles from the Zotero style repository (.csl files).</source>
        <translation>Zitierstil für Vorschau und Kompilieren (Projekte können ihn ersetzen). Stile gibt es im Zotero-Stilverzeichnis (.csl-Dateien).</translation>
    </message>
    <message>
        <source>Quarto Python:</source>
        <translation>Quarto-Python:</translation>
    </message>
    <message>
        <source>auto-detected</source>
        <translation>automatisch erkannt</translation>
    </message>
    <message>
        <source>Python for Quarto&apos;s Jupyter engine (a conda/venv interpreter with jupyter + matplotlib). Leave blank to auto-detect.</source>
        <translation>Python für die Jupyter-Engine von Quarto (ein conda-/venv-Interpreter mit jupyter + matplotlib). Leer lassen für automatische Erkennung.</translation>
    </message>
    <message>
        <source>PNG (300 dpi)</source>
        <translation>PNG (300 dpi)</translation>
    </message>
    <message>
        <source>SVG (vector)</source>
        <translation>SVG (Vektor)</translation>
    </message>
    <message>
        <source>Format for figures the Run command produces from research scripts — comes with running research scripts</source>
        <translation>Format der Abbildungen, die der Ausführen-Befehl aus Rechercheskripten erzeugt – gilt beim Ausführen von Rechercheskripten</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Abbildungen:</translation>
    </message>
    <message>
        <source>Snapshot the manuscript on compile</source>
        <translation>Beim Kompilieren einen Schnappschuss des Manuskripts erstellen</translation>
    </message>
    <message>
        <source>Every compiled file gets a snapshot of the text that produced it, labelled with the format and date — so Compare Manuscript can answer “what changed since we submitted?” months later. An unchanged manuscript is skipped, so compiling twice to fix a citation style doesn’t leave two.</source>
        <translation>Jede kompilierte Datei erhält einen Schnappschuss des Texts, aus dem sie entstand, mit Format und Datum – so beantwortet „Manuskript vergleichen“ auch Monate später die Frage „Was hat sich seit der Einreichung geändert?“. Ein unverändertes Manuskript wird übersprungen; zweimal kompilieren, um einen Zitierstil zu korrigieren, hinterlässt also nicht zwei.</translation>
    </message>
    <message>
        <source>Log preview &amp; compile inputs</source>
        <translation>Eingaben von Vorschau &amp; Kompilieren protokollieren</translation>
    </message>
    <message>
        <source>Writes the exact markdown piped to pandoc — and the full command line — for every HTML preview, PDF preview, and compile, so you can see precisely what each tool received. Off by default; kept as one “latest” pair per tool in the folder below, readable by you alone.</source>
        <translation>Schreibt für jede HTML-Vorschau, PDF-Vorschau und Kompilierung genau das an pandoc übergebene Markdown – und die vollständige Befehlszeile –, damit Sie sehen, was jedes Werkzeug erhalten hat. Standardmäßig aus; pro Werkzeug als ein „neuestes“ Paar im Ordner unten aufbewahrt, nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>Show Logs in File Manager</source>
        <translation>Protokolle im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>velto::CompileProgressWindow</name>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Show in Editor</source>
        <translation>Im Editor zeigen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Compiling %1</source>
        <translation>%1 wird kompiliert</translation>
    </message>
    <message>
        <source>Compiling…</source>
        <translation>Wird kompiliert…</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>Done: %1 was written to %2.</source>
        <translation>Fertig: %1 wurde nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>The compile failed.</source>
        <translation>Das Kompilieren ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The compile was stopped.</source>
        <translation>Das Kompilieren wurde gestoppt.</translation>
    </message>
    <message>
        <source>Nothing was compiled.</source>
        <translation>Es wurde nichts kompiliert.</translation>
    </message>
</context>
<context>
    <name>velto::CompileRunner</name>
    <message>
        <source>“%1” to %2</source>
        <translation>„%1“ nach %2</translation>
    </message>
    <message>
        <source>with pandoc (%1 is not installed)</source>
        <translation>mit pandoc (%1 ist nicht installiert)</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Use This Project’s Own Tools?</source>
        <translation>Die eigenen Werkzeuge dieses Projekts verwenden?</translation>
    </message>
    <message>
        <source>This project asks the compile to run or read these. They came with the project file, so nothing of them runs until you say so.</source>
        <translation>Dieses Projekt verlangt, dass das Kompilieren diese ausführt oder liest. Sie kamen mit der Projektdatei, daher läuft nichts davon, bevor Sie zustimmen.</translation>
    </message>
    <message>
        <source>Left out even when trusted (they reach files or code):</source>
        <translation>Auch bei Vertrauen weggelassen (sie greifen auf Dateien oder Code zu):</translation>
    </message>
    <message>
        <source>Trust and Compile</source>
        <translation>Vertrauen und kompilieren</translation>
    </message>
    <message>
        <source>Compile Without Them</source>
        <translation>Ohne sie kompilieren</translation>
    </message>
</context>
<context>
    <name>velto::CompileSettingsTab</name>
    <message>
        <source>Compile Command (pandoc)</source>
        <translation>Kompilierbefehl (pandoc)</translation>
    </message>
    <message>
        <source>Drive compile and preview with pandoc Defaults files — their `filters:` list sets filter and citeproc ORDER, and they can carry any pandoc option. A file inside the project travels and syncs; an absolute path can be a shared file reused across projects.</source>
        <translation>Kompilieren und Vorschau über pandoc-Defaults-Dateien steuern – ihre Liste `filters:` legt die REIHENFOLGE von Filtern und citeproc fest, und sie können jede pandoc-Option enthalten. Eine Datei im Projekt reist mit und wird synchronisiert; ein absoluter Pfad kann eine gemeinsame Datei für mehrere Projekte sein.</translation>
    </message>
    <message>
        <source>Lua filters</source>
        <translation>Lua-Filter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Run on every compile and preview of this project, in this order, after pandoc-crossref and before citeproc. Built-in filters ship with Velto Writer and work on every device; a filter kept as a document in Templates ▸ Lua Filters syncs with the project and can be edited; a file elsewhere on this computer stays on this computer. Filters in Templates never appear in New From Template.</source>
        <translation>Laufen bei jedem Kompilieren und jeder Vorschau dieses Projekts in dieser Reihenfolge, nach pandoc-crossref und vor citeproc. Eingebaute Filter kommen mit Velto Writer und funktionieren auf jedem Gerät; ein Filter, der als Dokument unter Vorlagen ▸ Lua-Filter liegt, wird mit dem Projekt synchronisiert und lässt sich bearbeiten; eine Datei anderswo auf diesem Computer bleibt auf diesem Computer. Filter in den Vorlagen erscheinen nie unter „Neu aus Vorlage“.</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Datenordner:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose a pandoc data folder — the one holding defaults/, templates/ and filters/.</source>
        <translation>Einen pandoc-Datenordner wählen – den mit defaults/, templates/ und filters/.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Passed to pandoc as --data-dir, before any defaults file: templates, filters, CSL styles and the defaults a compile card names (e.g. “pdf”) are found here, as in ~/.local/share/pandoc. A folder inside the project syncs with it; one elsewhere stays on this computer.</source>
        <translation>Wird pandoc als --data-dir vor jeder Defaults-Datei übergeben: Vorlagen, Filter, CSL-Stile und die Defaults, die eine Kompilierkarte nennt (etwa „pdf“), werden hier gesucht, wie in ~/.local/share/pandoc. Ein Ordner im Projekt wird mit ihm synchronisiert; einer anderswo bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Extra pandoc arguments (every card)</source>
        <translation>Zusätzliche pandoc-Argumente (jede Karte)</translation>
    </message>
    <message>
        <source>e.g.  --variable=geometry:margin=1in</source>
        <translation>z. B.  --variable=geometry:margin=1in</translation>
    </message>
    <message>
        <source>Post-process command  ($file = compiled output path)</source>
        <translation>Nachbearbeitungsbefehl  ($file = Pfad der kompilierten Ausgabe)</translation>
    </message>
    <message>
        <source>e.g.  cp $file ~/Desktop/</source>
        <translation>z. B.  cp $file ~/Desktop/</translation>
    </message>
    <message>
        <source>Save the project to a folder first to use a defaults file.</source>
        <translation>Sichern Sie das Projekt zuerst in einem Ordner, um eine Defaults-Datei zu verwenden.</translation>
    </message>
    <message>
        <source>Preview defaults:</source>
        <translation>Vorschau-Defaults:</translation>
    </message>
    <message>
        <source>Compile defaults:</source>
        <translation>Kompilier-Defaults:</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Neu…</translation>
    </message>
    <message>
        <source>Choose a pandoc Defaults file for this project.</source>
        <translation>Eine pandoc-Defaults-Datei für dieses Projekt wählen.</translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Defaults-Dateien (*.yaml *.yml *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Edit Defaults File</source>
        <translation>Defaults-Datei bearbeiten</translation>
    </message>
    <message>
        <source>“%1” is not UTF-8 text, so it can&apos;t be edited here without replacing the whole file. Open it in a text editor, or save it as UTF-8 first.</source>
        <translation>„%1“ ist kein UTF-8-Text und lässt sich hier nicht bearbeiten, ohne die ganze Datei zu ersetzen. Öffnen Sie sie in einem Texteditor oder speichern Sie sie zuerst als UTF-8.</translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation>Keine .lua-Dokumente unter Vorlagen ▸ Lua-Filter</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>New Lua Filter Document…</source>
        <translation>Neues Lua-Filter-Dokument…</translation>
    </message>
    <message>
        <source>A new .lua document under Templates ▸ Lua Filters with a commented starter, listed here and opened for editing</source>
        <translation>Ein neues .lua-Dokument unter Vorlagen ▸ Lua-Filter mit kommentiertem Grundgerüst, hier aufgeführt und zum Bearbeiten geöffnet</translation>
    </message>
    <message>
        <source>Choose File on This Computer…</source>
        <translation>Datei auf diesem Computer wählen…</translation>
    </message>
    <message>
        <source>Choose pandoc Lua filter (.lua) files to run on this project&apos;s compiles.</source>
        <translation>pandoc-Lua-Filterdateien (.lua) wählen, die beim Kompilieren dieses Projekts laufen.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Lua-Filter (*.lua *.LUA);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation>Früher ausführen</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation>Später ausführen</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Aus diesem Projekt entfernen</translation>
    </message>
    <message>
        <source>pandoc&apos;s default</source>
        <translation>Standard von pandoc</translation>
    </message>
    <message>
        <source>When this project compiles, it runs and reads:</source>
        <translation>Beim Kompilieren führt dieses Projekt aus und liest:</translation>
    </message>
    <message>
        <source>Saving these settings trusts them for this project on this computer.</source>
        <translation>Wer diese Einstellungen sichert, vertraut ihnen für dieses Projekt auf diesem Computer.</translation>
    </message>
    <message>
        <source>You trusted these for this project on this computer.</source>
        <translation>Sie haben diesen für dieses Projekt auf diesem Computer vertraut.</translation>
    </message>
    <message>
        <source>You refused these: a compile leaves them out.</source>
        <translation>Sie haben diese abgelehnt: Beim Kompilieren bleiben sie außen vor.</translation>
    </message>
    <message>
        <source>These came with the project (or changed since you trusted it): a compile asks you before it uses them. Saving here trusts them.</source>
        <translation>Diese kamen mit dem Projekt (oder haben sich seit Ihrer Zustimmung geändert): Vor ihrer Verwendung fragt das Kompilieren nach. Sichern hier vertraut ihnen.</translation>
    </message>
    <message>
        <source>The compile defaults apply to every compile card; a card can name its own instead (%1), and add extra arguments of its own.</source>
        <translation>Die Kompilier-Defaults gelten für jede Kompilierkarte; eine Karte kann stattdessen eigene nennen (%1) und eigene Zusatzargumente angeben.</translation>
    </message>
</context>
<context>
    <name>velto::CompileSheet</name>
    <message>
        <source>Could not fetch the “%1” style. Check the internet connection, or download the .csl from the Zotero style repository and pick it with “Choose CSL File…”.</source>
        <translation>Der Stil „%1“ konnte nicht abgerufen werden. Prüfen Sie die Internetverbindung oder laden Sie die .csl aus dem Zotero-Stilverzeichnis herunter und wählen Sie sie mit „CSL-Datei wählen…“.</translation>
    </message>
    <message>
        <source>Stopping compile…</source>
        <translation>Kompilieren wird gestoppt…</translation>
    </message>
</context>
<context>
    <name>velto::CompileTask</name>
    <message>
        <source>There&apos;s no earlier %1 export of this project to write again — compile once with Compile to choose where it goes.</source>
        <translation>Es gibt keinen früheren %1-Export dieses Projekts zum erneuten Schreiben — kompilieren Sie einmal mit „Kompilieren“, um den Ort zu wählen.</translation>
    </message>
    <message numerus="yes">
        <source> and %Ln more</source>
        <translation>
            <numerusform> und %Ln weiterer</numerusform>
            <numerusform> und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not compiled: %Ln file(s) are still in the cloud and not on this computer — %1. Check your connection, wait for the download, then compile again.</source>
        <translation>
            <numerusform>Nicht kompiliert: %Ln Datei ist noch in der Cloud und nicht auf diesem Computer — %1. Prüfen Sie Ihre Verbindung, warten Sie den Download ab und kompilieren Sie dann erneut.</numerusform>
            <numerusform>Nicht kompiliert: %Ln Dateien sind noch in der Cloud und nicht auf diesem Computer — %1. Prüfen Sie Ihre Verbindung, warten Sie den Download ab und kompilieren Sie dann erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compile cancelled. Your project and any completed output were left untouched.</source>
        <translation>Kompilieren abgebrochen. Ihr Projekt und alle fertigen Ausgaben blieben unberührt.</translation>
    </message>
    <message>
        <source>Stopping compile…</source>
        <translation>Kompilieren wird gestoppt…</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %Ln project file(s) from the cloud…</source>
        <translation>
            <numerusform>%Ln Projektdatei wird aus der Cloud geladen…</numerusform>
            <numerusform>%Ln Projektdateien werden aus der Cloud geladen…</numerusform>
        </translation>
    </message>
    <message>
        <source>Create Bundle Here</source>
        <translation>Paket hier erstellen</translation>
    </message>
    <message>
        <source>Choose where to put the submission folder.</source>
        <translation>Wählen Sie, wohin der Einreichungsordner soll.</translation>
    </message>
    <message>
        <source>Choose a folder for the master document and its section files.</source>
        <translation>Wählen Sie einen Ordner für das Hauptdokument und seine Abschnittsdateien.</translation>
    </message>
    <message>
        <source>Choose a folder for “%1” and its figures.</source>
        <translation>Wählen Sie einen Ordner für „%1“ und seine Abbildungen.</translation>
    </message>
    <message>
        <source>Export Here</source>
        <translation>Hierher exportieren</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder.</source>
        <translation>Velto Writer konnte seinen privaten temporären Ordner nicht anlegen.</translation>
    </message>
    <message>
        <source>Word comments couldn&apos;t be added (%1), so the document was rebuilt without them. It opens normally.</source>
        <translation>Word-Kommentare konnten nicht hinzugefügt werden (%1), daher wurde das Dokument ohne sie neu erstellt. Es öffnet sich normal.</translation>
    </message>
    <message>
        <source>The submission folder “%1” could not be made.</source>
        <translation>Der Einreichungsordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>“%1” could not be written.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Submission bundle cancelled. Any files already written remain in the bundle folder.</source>
        <translation>Einreichungspaket abgebrochen. Bereits geschriebene Dateien bleiben im Paketordner.</translation>
    </message>
    <message>
        <source>Nothing to split — the draft has no sections.</source>
        <translation>Nichts zu teilen — der Entwurf hat keine Abschnitte.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made in “%2”.</source>
        <translation>Der Ordner „%1“ konnte in „%2“ nicht angelegt werden.</translation>
    </message>
    <message>
        <source>pandoc&apos;s LaTeX could not be divided into its sections; “%1” holds the whole manuscript.</source>
        <translation>Das LaTeX von pandoc ließ sich nicht in seine Abschnitte teilen; „%1“ enthält das ganze Manuskript.</translation>
    </message>
    <message>
        <source>Compile cancelled. Any files already written remain in the chosen folder.</source>
        <translation>Kompilieren abgebrochen. Bereits geschriebene Dateien bleiben im gewählten Ordner.</translation>
    </message>
</context>
<context>
    <name>velto::CompositionSettingsMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Syntaxhervorhebung</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Syntaxhervorhebung aktivieren</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paper Grain</source>
        <translation>Papierstruktur</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Choose Picture…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Milchglas</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Schreibmaschinen-Bildlauf</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Stilprüfung</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Stilprüfung aktivieren</translation>
    </message>
    <message>
        <source>Hide Markdown Syntax</source>
        <translation>Markdown-Syntax ausblenden</translation>
    </message>
    <message>
        <source>Render Citations</source>
        <translation>Zitate rendern</translation>
    </message>
    <message>
        <source>Render Math</source>
        <translation>Formeln rendern</translation>
    </message>
    <message>
        <source>Writing Targets &amp;&amp; Sprint…</source>
        <translation>Schreibziele &amp;&amp; Sprint…</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Größerer Text</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Kleinerer Text</translation>
    </message>
    <message>
        <source>Edit the Custom word list in %1.</source>
        <translation>Die eigene Wortliste unter %1 bearbeiten.</translation>
    </message>
</context>
<context>
    <name>velto::CompositionView</name>
    <message>
        <source>Show the inspector</source>
        <translation>Inspektor zeigen</translation>
    </message>
    <message>
        <source>Focus, typewriter, markup, and full screen</source>
        <translation>Fokus, Schreibmaschine, Markup und Vollbild</translation>
    </message>
    <message>
        <source>esc to exit</source>
        <translation>Esc zum Beenden</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>Ziel setzen</translation>
    </message>
    <message>
        <source>Set a writing target</source>
        <translation>Ein Schreibziel setzen</translation>
    </message>
    <message>
        <source>Choose a picture for the writing room’s background.</source>
        <translation>Wählen Sie ein Bild für den Hintergrund des Schreibraums.</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorLabelField</name>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorToolbar</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Delete this connector</source>
        <translation>Diesen Verbinder löschen</translation>
    </message>
    <message>
        <source>Make it a plain line</source>
        <translation>Zu einer einfachen Linie machen</translation>
    </message>
    <message>
        <source>Add an arrowhead</source>
        <translation>Pfeilspitze hinzufügen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardView</name>
    <message>
        <source>Add Photo or Attachment</source>
        <translation>Foto oder Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardZoomBar</name>
    <message>
        <source>Corkboard — cards in binder order (Ctrl+2)</source>
        <translation>Pinnwand – Karten in Binder-Reihenfolge (Strg+2)</translation>
    </message>
    <message>
        <source>Arrange by label — one track per label (Ctrl+5)</source>
        <translation>Nach Etikett anordnen – eine Spur pro Etikett (Strg+5)</translation>
    </message>
    <message>
        <source>Arrange by status — one track per status (Ctrl+6)</source>
        <translation>Nach Status anordnen – eine Spur pro Status (Strg+6)</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Arrange by label</source>
        <translation>Nach Etikett anordnen</translation>
    </message>
    <message>
        <source>Arrange by status</source>
        <translation>Nach Status anordnen</translation>
    </message>
    <message>
        <source>Track orientation</source>
        <translation>Ausrichtung der Spuren</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation>Kartengröße (Doppelklick setzt zurück)</translation>
    </message>
    <message>
        <source>Vertical pipeline — one column per value, cards stacked in binder order. Click for horizontal tracks.</source>
        <translation>Senkrechte Abfolge – eine Spalte pro Wert, Karten in Binder-Reihenfolge gestapelt. Klicken für waagerechte Spuren.</translation>
    </message>
    <message>
        <source>Horizontal tracks — one row per value, cards on their binder slot. Click for a vertical pipeline.</source>
        <translation>Waagerechte Spuren – eine Zeile pro Wert, Karten an ihrem Platz im Binder. Klicken für eine senkrechte Abfolge.</translation>
    </message>
    <message>
        <source>Board zoom (double-click to reset)</source>
        <translation>Pinnwand-Zoom (Doppelklick setzt zurück)</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <translation>Pinnwand-Zoom</translation>
    </message>
</context>
<context>
    <name>velto::CropBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>velto::DOILookupSheet</name>
    <message>
        <source>Add Reference from DOI</source>
        <translation>Literaturangabe per DOI hinzufügen</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Also add to Zotero</source>
        <translation>Auch zu Zotero hinzufügen</translation>
    </message>
    <message>
        <source>Files the entry in the running Zotero too (its Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; must be on)</source>
        <translation>Legt den Eintrag auch im laufenden Zotero ab (dort muss Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; eingeschaltet sein)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation>Zur Bibliografie hinzufügen</translation>
    </message>
</context>
<context>
    <name>velto::DefaultsEditorDialog</name>
    <message>
        <source>Pandoc Defaults</source>
        <translation>Pandoc-Defaults</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>%1 wird bearbeitet</translation>
    </message>
    <message>
        <source>Filters, in the order pandoc runs them</source>
        <translation>Filter, in der Reihenfolge, in der pandoc sie ausführt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation>Früher ausführen</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation>Später ausführen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Raw defaults YAML (advanced)</source>
        <translation>Defaults-YAML direkt (fortgeschritten)</translation>
    </message>
    <message>
        <source>Saved as-is — pandoc validates it on the next compile.</source>
        <translation>Unverändert gespeichert — pandoc prüft es beim nächsten Kompilieren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>A compile leaves this file out until it changes: %1</source>
        <translation>Das Kompilieren lässt diese Datei weg, bis sie sich ändert: %1</translation>
    </message>
</context>
<context>
    <name>velto::DiffLineList</name>
    <message>
        <source>Roll back this change to the snapshot&apos;s text, leaving the rest of the document as it is</source>
        <translation>Diese Änderung auf den Text des Schnappschusses zurücksetzen und den Rest des Dokuments lassen, wie er ist</translation>
    </message>
</context>
<context>
    <name>velto::DocumentDetailsPopover</name>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Beim Kompilieren einschließen</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Überschrift ohne Nummer</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
    <message>
        <source>Target (words)</source>
        <translation>Ziel (Wörter)</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>No document selected.</source>
        <translation>Kein Dokument ausgewählt.</translation>
    </message>
</context>
<context>
    <name>velto::DocumentHeader</name>
    <message>
        <source>Document settings — label, status, section type, compile flags, target, synopsis</source>
        <translation>Dokumenteinstellungen – Etikett, Status, Abschnittstyp, Kompilieroptionen, Ziel, Synopsis</translation>
    </message>
    <message>
        <source>Document settings</source>
        <translation>Dokumenteinstellungen</translation>
    </message>
</context>
<context>
    <name>velto::DocumentInspectorPanel</name>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
</context>
<context>
    <name>velto::DocumentStore</name>
    <message>
        <source>It was closed before its text could be saved.</source>
        <translation>Es wurde geschlossen, bevor sein Text gespeichert werden konnte.</translation>
    </message>
</context>
<context>
    <name>velto::DocumentTab</name>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Entire draft</source>
        <translation>Ganzer Entwurf</translation>
    </message>
    <message>
        <source>Only the selection (with its subdocuments) compiles — metadata, bibliography, citations, and figures are still included.</source>
        <translation>Nur die Auswahl (mit ihren Unterdokumenten) wird kompiliert – Metadaten, Literaturverzeichnis, Zitate und Abbildungen sind weiterhin enthalten.</translation>
    </message>
    <message>
        <source>Compile:</source>
        <translation>Kompilieren:</translation>
    </message>
    <message>
        <source>Nothing compilable is selected in the binder.</source>
        <translation>Im Binder ist nichts Kompilierbares ausgewählt.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Autoren:</translation>
    </message>
    <message>
        <source>Leave Title, Authors or Date blank to keep what’s already in your metadata. Type in one to override it, just for this compile.</source>
        <translation>Lassen Sie Titel, Autoren oder Datum leer, um die Angaben aus Ihren Metadaten zu behalten. Ein Eintrag ersetzt sie nur für diese Kompilierung.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>velto::DownloadOverlay</name>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation>Wird vom Cloud-Laufwerk geladen…</translation>
    </message>
    <message>
        <source>This document changed on another device. It opens as soon as the new version arrives.</source>
        <translation>Dieses Dokument wurde auf einem anderen Gerät geändert. Es öffnet sich, sobald die neue Fassung eintrifft.</translation>
    </message>
</context>
<context>
    <name>velto::EditorAssist</name>
    <message>
        <source>Add Comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Suggest Edit</source>
        <translation>Änderung vorschlagen</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Rewrite this document?</source>
        <translation>Dieses Dokument umschreiben?</translation>
    </message>
    <message>
        <source>Nothing is selected, so THIS document is sent to the assistant — only the one you&apos;re editing, never the whole manuscript. Its rewrite is shown for you to review — as review suggestions or a single replacement — before anything changes.</source>
        <translation>Es ist nichts ausgewählt, daher wird DIESES Dokument an den Assistenten gesendet — nur das, das Sie bearbeiten, nie das ganze Manuskript. Die Neufassung wird Ihnen zur Prüfung gezeigt — als Vorschläge oder als eine einzige Ersetzung —, bevor sich etwas ändert.</translation>
    </message>
    <message>
        <source>Rewrite This Document</source>
        <translation>Dieses Dokument umschreiben</translation>
    </message>
    <message>
        <source>The document changed while the table editor was open</source>
        <translation>Das Dokument wurde geändert, während der Tabelleneditor offen war</translation>
    </message>
    <message>
        <source>The table was not replaced, so nothing written meanwhile is overwritten. Cancel, then open the table editor again.</source>
        <translation>Die Tabelle wurde nicht ersetzt, damit nichts zwischenzeitlich Geschriebenes überschrieben wird. Brechen Sie ab und öffnen Sie den Tabelleneditor erneut.</translation>
    </message>
    <message>
        <source>No table to paste</source>
        <translation>Keine Tabelle zum Einfügen</translation>
    </message>
    <message>
        <source>The clipboard doesn&apos;t contain a table. Copy a range of cells from a spreadsheet (or tab/comma-separated text), then try again.</source>
        <translation>Die Zwischenablage enthält keine Tabelle. Kopieren Sie einen Zellbereich aus einer Tabellenkalkulation (oder Text mit Tabulatoren oder Kommas) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>velto::EditorGutter</name>
    <message>
        <source>Body Text</source>
        <translation>Fließtext</translation>
    </message>
</context>
<context>
    <name>velto::EditorPane</name>
    <message>
        <source>Only the bold, link or heading the caret is on shows its symbols; the rest of the paragraph stays rendered. The line can shift a little as an element reveals and re-hides.</source>
        <translation>Nur das Fett, der Link oder die Überschrift unter der Einfügemarke zeigt seine Zeichen; der Rest des Absatzes bleibt gerendert. Die Zeile kann sich etwas verschieben, wenn ein Element auf- und wieder zugeht.</translation>
    </message>
    <message>
        <source>The symbols never come back, even where you&apos;re typing — a word-processor view. Citations and math still open under the caret. Backspacing into hidden markup deletes it one character at a time; the element then shows its source so you can fix it.</source>
        <translation>Die Zeichen kommen nie zurück, auch nicht, wo Sie schreiben – eine Ansicht wie in einer Textverarbeitung. Zitate und Formeln öffnen sich weiterhin unter der Einfügemarke. Die Rücktaste löscht verborgenes Markup Zeichen für Zeichen; das Element zeigt dann seinen Quelltext, damit Sie es reparieren können.</translation>
    </message>
    <message>
        <source>The paragraph you&apos;re typing in shows its plain Markdown, so nothing shifts under the caret; everything else is rendered.</source>
        <translation>Der Absatz, in dem Sie schreiben, zeigt sein reines Markdown, sodass sich unter der Einfügemarke nichts verschiebt; alles andere wird gerendert.</translation>
    </message>
    <message>
        <source>Fixed-pitch or duospace fonts keep the editor&apos;s column rhythm best</source>
        <translation>Schriften mit fester oder doppelter Breite halten den Spaltenrhythmus des Editors am besten</translation>
    </message>
    <message>
        <source>Also Ctrl++ / Ctrl+− in the View menu</source>
        <translation>Auch Strg++ / Strg+− im Menü Ansicht</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Match text</source>
        <translation>Wie Text</translation>
    </message>
    <message>
        <source>Size for code and tables on its own — “Match text” tracks the editor size</source>
        <translation>Eigene Größe für Code und Tabellen – „Wie Text“ folgt der Editorgröße</translation>
    </message>
    <message>
        <source>Monospace font:</source>
        <translation>Nichtproportionale Schrift:</translation>
    </message>
    <message>
        <source>Used for code spans, code blocks, and tables. Other… opens the font chooser with every installed font — including ones not flagged as fixed-width, such as Libertinus Mono; tables only line up in a monospaced one. Fonts you pick there are listed under Recently Used.</source>
        <translation>Für Codespannen, Codeblöcke und Tabellen. „Andere…“ öffnet die Schriftauswahl mit allen installierten Schriften – auch solchen, die nicht als festbreit gekennzeichnet sind, etwa Libertinus Mono; Tabellen stehen nur in einer nichtproportionalen Schrift bündig. Dort gewählte Schriften erscheinen unter „Zuletzt verwendet“.</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Place the format bar above or below the editor, or hide it</source>
        <translation>Formatleiste über oder unter dem Editor platzieren oder ausblenden</translation>
    </message>
    <message>
        <source>Format bar placement</source>
        <translation>Position der Formatleiste</translation>
    </message>
    <message>
        <source>Format bar:</source>
        <translation>Formatleiste:</translation>
    </message>
    <message>
        <source>Bold, Italic, headings, lists, links and more as buttons. Choose Above or Below to show the bar; choose None to hide it. The View menu can also quickly show or hide it.</source>
        <translation>Fett, Kursiv, Überschriften, Listen, Links und mehr als Schaltflächen. „Oben“ oder „Unten“ zeigt die Leiste, „Keine“ blendet sie aus. Auch das Menü Ansicht blendet sie schnell ein oder aus.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Width of the centered text column — the measure scales with the text size</source>
        <translation>Breite der zentrierten Textspalte – das Maß wächst mit der Textgröße</translation>
    </message>
    <message>
        <source>Line length limit:</source>
        <translation>Zeilenlänge:</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Eng</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Weit</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Ganze Zeile</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstände:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Absätze</translation>
    </message>
    <message>
        <source>Line height, and the gap after each paragraph, in the editor only — exports take their spacing from the output template.</source>
        <translation>Zeilenhöhe und Abstand nach jedem Absatz, nur im Editor – Exporte übernehmen ihre Abstände aus der Ausgabevorlage.</translation>
    </message>
    <message>
        <source>Hide Markdown syntax</source>
        <translation>Markdown-Syntax ausblenden</translation>
    </message>
    <message>
        <source>The Markdown delimiters (asterisks, underscores, backticks, number signs and the like) disappear until the caret enters them</source>
        <translation>Die Markdown-Zeichen (Sternchen, Unterstriche, Backticks, Rautenzeichen und dergleichen) verschwinden, bis die Einfügemarke sie betritt</translation>
    </message>
    <message>
        <source>The delimiters are simply not drawn — the text itself is unchanged. Off in .bib, Metadata, and Typst documents, where the punctuation is the content.</source>
        <translation>Die Zeichen werden nur nicht gezeichnet – der Text selbst bleibt unverändert. Aus in .bib-, Metadaten- und Typst-Dokumenten, wo die Zeichen der Inhalt sind.</translation>
    </message>
    <message>
        <source>Whole paragraph</source>
        <translation>Ganzer Absatz</translation>
    </message>
    <message>
        <source>Element only</source>
        <translation>Nur Element</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Show symbols at the caret:</source>
        <translation>Zeichen an der Einfügemarke zeigen:</translation>
    </message>
    <message>
        <source>Render citations</source>
        <translation>Zitate rendern</translation>
    </message>
    <message>
        <source>A citation key in square brackets is drawn as author and year in parentheses, from the project&apos;s .bib files</source>
        <translation>Ein Zitierschlüssel in eckigen Klammern wird als Autor und Jahr in runden Klammern gezeichnet, aus den .bib-Dateien des Projekts</translation>
    </message>
    <message>
        <source>A key that isn&apos;t in your bibliography keeps its raw [@key] — a citation that won&apos;t compile should look like one.</source>
        <translation>Ein Schlüssel, der nicht im Literaturverzeichnis steht, behält sein rohes [@key] – ein Zitat, das nicht kompiliert, soll auch so aussehen.</translation>
    </message>
    <message>
        <source>Render math</source>
        <translation>Formeln rendern</translation>
    </message>
    <message>
        <source>Draw $…$ and $$…$$ as typeset formulas</source>
        <translation>$…$ und $$…$$ als gesetzte Formeln zeichnen</translation>
    </message>
    <message>
        <source>Render images</source>
        <translation>Bilder rendern</translation>
    </message>
    <message>
        <source>Draw a ![caption](Research/figure.png) line as the picture itself, scaled to the column. Drag or paste an image into the text to add one. Click the picture to see its source line.</source>
        <translation>Eine Zeile ![caption](Research/figure.png) als das Bild selbst zeichnen, auf die Spaltenbreite skaliert. Ein Bild in den Text ziehen oder einfügen, um eines hinzuzufügen. Auf das Bild klicken, um seine Quellzeile zu sehen.</translation>
    </message>
    <message>
        <source>Render tables in the editor</source>
        <translation>Tabellen im Editor rendern</translation>
    </message>
    <message>
        <source>Experimental — pipe tables display as real grids while you write elsewhere; click a table to edit its markdown (the file always stays plain text)</source>
        <translation>Experimentell – Pipe-Tabellen erscheinen als echte Raster, während Sie anderswo schreiben; auf eine Tabelle klicken, um ihr Markdown zu bearbeiten (die Datei bleibt immer reiner Text)</translation>
    </message>
    <message>
        <source>Re-align tables when you leave them</source>
        <translation>Tabellen beim Verlassen neu ausrichten</translation>
    </message>
    <message>
        <source>Reflow a grid table&apos;s borders when the caret leaves it</source>
        <translation>Die Ränder einer Rastertabelle neu setzen, wenn die Einfügemarke sie verlässt</translation>
    </message>
    <message>
        <source>A table you&apos;re editing shows its plain source, so the row you&apos;re typing in never reflows underneath you. It renders again as soon as you leave it.</source>
        <translation>Eine Tabelle, die Sie bearbeiten, zeigt ihren reinen Quelltext, damit sich die Zeile, in der Sie schreiben, nie unter Ihnen verschiebt. Sobald Sie sie verlassen, wird sie wieder gerendert.</translation>
    </message>
    <message>
        <source>Live rendering:</source>
        <translation>Live-Darstellung:</translation>
    </message>
    <message>
        <source>Show as capsules</source>
        <translation>Als Kapseln zeigen</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>File under Keywords</source>
        <translation>Unter Schlagwörtern ablegen</translation>
    </message>
    <message>
        <source>How a finished #tag is shown in the editor</source>
        <translation>Wie ein fertiges #Tag im Editor gezeigt wird</translation>
    </message>
    <message>
        <source>Inline #tags:</source>
        <translation>#Tags im Text:</translation>
    </message>
    <message>
        <source>On paste:</source>
        <translation>Beim Einfügen:</translation>
    </message>
    <message>
        <source>Convert rich text to Markdown on paste</source>
        <translation>Formatierten Text beim Einfügen in Markdown umwandeln</translation>
    </message>
    <message>
        <source>A word processor or browser selection pastes as Markdown instead of plain text — Paste and Match Style still pastes plain</source>
        <translation>Eine Auswahl aus Textverarbeitung oder Browser wird als Markdown statt als reiner Text eingefügt – „Einfügen und Stil anpassen“ fügt weiterhin reinen Text ein</translation>
    </message>
    <message>
        <source>Background color for ==highlighted== text in the editor</source>
        <translation>Hintergrundfarbe für ==hervorgehobenen== Text im Editor</translation>
    </message>
    <message>
        <source>Highlight color:</source>
        <translation>Hervorhebungsfarbe:</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchstreichen</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Verblassen</translation>
    </message>
    <message>
        <source>Completed tasks:</source>
        <translation>Erledigte Aufgaben:</translation>
    </message>
    <message>
        <source>Line numbers:</source>
        <translation>Zeilennummern:</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Zeilennummern zeigen</translation>
    </message>
    <message>
        <source>Numbers every editor line (wrapped lines included) in every text editor — notes, Typst, and .bib files</source>
        <translation>Nummeriert jede Editorzeile (umbrochene Zeilen eingeschlossen) in jedem Texteditor – Notizen, Typst- und .bib-Dateien</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Überschriften:</translation>
    </message>
    <message>
        <source>Scale heading sizes by level</source>
        <translation>Überschriftengröße nach Ebene staffeln</translation>
    </message>
    <message>
        <source>On: heading levels use different sizes. Off: headings stay body-sized. In both modes, headings stay bold and colored, and # markers stay outside the heading text.</source>
        <translation>Ein: Überschriftenebenen haben unterschiedliche Größen. Aus: Überschriften bleiben in Textgröße. In beiden Fällen bleiben Überschriften fett und farbig, und die #-Zeichen stehen außerhalb des Überschriftentexts.</translation>
    </message>
    <message>
        <source>Fade the toolbar, format bar and status bar while typing</source>
        <translation>Werkzeugleiste, Formatleiste und Statusleiste beim Schreiben ausblenden</translation>
    </message>
    <message>
        <source>The window&apos;s toolbar and the bars above and below the text fade out as you type and come back when you move the pointer</source>
        <translation>Die Werkzeugleiste des Fensters und die Leisten über und unter dem Text blenden beim Schreiben aus und kehren zurück, wenn Sie den Zeiger bewegen</translation>
    </message>
    <message>
        <source>Also hide the binder and right panel; fit the window to the editor</source>
        <translation>Auch Binder und rechten Bereich ausblenden; Fenster an den Editor anpassen</translation>
    </message>
    <message>
        <source>While typing, temporarily hide the binder and any right-hand panel, and narrow the window to the remaining writing area. Moving the pointer or leaving the editor restores your previous layout and window size.</source>
        <translation>Beim Schreiben Binder und rechte Bereiche vorübergehend ausblenden und das Fenster auf die verbleibende Schreibfläche verkleinern. Zeigerbewegung oder Verlassen des Editors stellt Layout und Fenstergröße wieder her.</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>Werkzeugleisten:</translation>
    </message>
    <message>
        <source>Configure…</source>
        <translation>Einrichten…</translation>
    </message>
    <message>
        <source>Map Markdown span classes to editor-only styles</source>
        <translation>Markdown-Span-Klassen auf Stile nur für den Editor abbilden</translation>
    </message>
    <message>
        <source>Span styles:</source>
        <translation>Span-Stile:</translation>
    </message>
    <message>
        <source>Subdocuments:</source>
        <translation>Unterdokumente:</translation>
    </message>
    <message>
        <source>Selecting a document shows its subdocuments too</source>
        <translation>Ein ausgewähltes Dokument zeigt auch seine Unterdokumente</translation>
    </message>
    <message>
        <source>A document with items nested under it opens as one continuous text with them, as a folder does. Off: only the document itself.</source>
        <translation>Ein Dokument mit untergeordneten Elementen öffnet sich mit ihnen als ein durchgehender Text, wie ein Ordner. Aus: nur das Dokument selbst.</translation>
    </message>
    <message>
        <source>Untitled items:</source>
        <translation>Elemente ohne Titel:</translation>
    </message>
    <message>
        <source>Show synopsis or opening text instead of “Untitled”</source>
        <translation>Synopsis oder Textanfang statt „Ohne Titel“ zeigen</translation>
    </message>
    <message>
        <source>An untitled document shows the start of its synopsis — or, with no synopsis, the first line of its text — in the binder instead of “Untitled”</source>
        <translation>Ein Dokument ohne Titel zeigt im Binder den Anfang seiner Synopsis – oder, ohne Synopsis, die erste Zeile seines Texts – statt „Ohne Titel“</translation>
    </message>
    <message>
        <source>New documents:</source>
        <translation>Neue Dokumente:</translation>
    </message>
    <message>
        <source>Title new documents with a Zettel ID</source>
        <translation>Neue Dokumente mit einer Zettel-ID benennen</translation>
    </message>
    <message>
        <source>Ctrl+N names a new note with a fourteen-digit timestamp (year, month, day, hour, minute, second) instead of “Untitled”, so [[wikilinks]] can reference it by a stable title</source>
        <translation>Strg+N benennt eine neue Notiz mit einem vierzehnstelligen Zeitstempel (Jahr, Monat, Tag, Stunde, Minute, Sekunde) statt „Ohne Titel“, damit [[Wikilinks]] sie mit einem festen Titel erreichen</translation>
    </message>
    <message>
        <source>Scroll in sync with the editor</source>
        <translation>Synchron mit dem Editor blättern</translation>
    </message>
    <message>
        <source>The preview follows your position as you scroll the editor</source>
        <translation>Die Vorschau folgt Ihrer Position, wenn Sie im Editor blättern</translation>
    </message>
    <message>
        <source>Open in a separate window</source>
        <translation>In einem eigenen Fenster öffnen</translation>
    </message>
    <message>
        <source>The toolbar eye and Ctrl+Alt+P open a preview window instead of the split pane — double-click still jumps to the source in the editor</source>
        <translation>Das Auge in der Werkzeugleiste und Strg+Alt+P öffnen ein Vorschaufenster statt des geteilten Bereichs – ein Doppelklick springt weiterhin zur Quelle im Editor</translation>
    </message>
    <message>
        <source>Enable PDF preview</source>
        <translation>PDF-Vorschau aktivieren</translation>
    </message>
    <message>
        <source>Adds the Web / PDF switch and the separate PDF-window button to the preview, so you can see typeset pages. Off by default: the PDF engine can be slow and may fail on some LaTeX toolchains. Compiling and exporting to PDF are unaffected.</source>
        <translation>Fügt der Vorschau den Umschalter Web / PDF und die Schaltfläche für ein eigenes PDF-Fenster hinzu, damit Sie gesetzte Seiten sehen. Standardmäßig aus: Die PDF-Erzeugung kann langsam sein und mit manchen LaTeX-Werkzeugketten scheitern. Kompilieren und Exportieren als PDF sind nicht betroffen.</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
</context>
<context>
    <name>velto::EditorPaneRow</name>
    <message>
        <source>Select a document in the binder to write in it.</source>
        <translation>Wählen Sie im Binder ein Dokument, um darin zu schreiben.</translation>
    </message>
    <message>
        <source>Choose a card to start writing

Select a document on the corkboard, or create a new card.</source>
        <translation>Wählen Sie eine Karte, um mit dem Schreiben zu beginnen

Wählen Sie ein Dokument auf der Pinnwand oder legen Sie eine neue Karte an.</translation>
    </message>
    <message>
        <source>Open the preview in its own window (Ctrl+Alt+P)</source>
        <translation>Vorschau in einem eigenen Fenster öffnen (Strg+Alt+P)</translation>
    </message>
    <message>
        <source>Toggle live preview (Ctrl+Alt+P) — Ctrl-click to open it in its own window</source>
        <translation>Live-Vorschau umschalten (Strg+Alt+P) – Strg-Klick öffnet sie in einem eigenen Fenster</translation>
    </message>
    <message>
        <source>Close the split editor</source>
        <translation>Geteilten Editor schließen</translation>
    </message>
    <message>
        <source>Close the third pane</source>
        <translation>Dritten Bereich schließen</translation>
    </message>
</context>
<context>
    <name>velto::EditorPaste</name>
    <message>
        <source>The converter gave no text.</source>
        <translation>Der Konverter hat keinen Text geliefert.</translation>
    </message>
    <message>
        <source>The converter said: %1</source>
        <translation>Der Konverter meldete: %1</translation>
    </message>
    <message>
        <source>Nothing was pasted: the rich text could not be converted</source>
        <translation>Es wurde nichts eingefügt: Der formatierte Text ließ sich nicht umwandeln</translation>
    </message>
</context>
<context>
    <name>velto::EditorSettingsTab</name>
    <message>
        <source>Span Styles</source>
        <translation>Textstile</translation>
    </message>
    <message>
        <source>Choose the app-wide styles or customize them for this project. Project styles travel with velto.json and override this computer’s defaults only while this project is open.</source>
        <translation>Wählen Sie die programmweiten Stile oder passen Sie sie für dieses Projekt an. Projektstile reisen mit velto.json und überschreiben die Vorgaben dieses Computers nur, solange dieses Projekt offen ist.</translation>
    </message>
    <message>
        <source>Styles:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Programmstandard</translation>
    </message>
    <message>
        <source>This Project</source>
        <translation>Dieses Projekt</translation>
    </message>
    <message>
        <source>Edit the app-wide span styles in %1.</source>
        <translation>Die programmweiten Textstile unter %1 bearbeiten.</translation>
    </message>
</context>
<context>
    <name>velto::EditorStatusBar</name>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Suggesting records your edits as reviewable insertions and deletions; Editing writes straight into the text.</source>
        <translation>„Vorschlagen“ zeichnet Ihre Änderungen als prüfbare Einfügungen und Löschungen auf; „Bearbeiten“ schreibt direkt in den Text.</translation>
    </message>
    <message>
        <source>How much of each tracked change to show in the editor: Full Markup (the raw {++ ++} / {-- --} codes, coloured by author, nothing hidden), Simple Markup (final text with insertions still marked and a margin change bar), or No Markup (clean, as if accepted).</source>
        <translation>Wie viel von jeder nachverfolgten Änderung der Editor zeigt: Alle Markierungen (die rohen Codes {++ ++} / {-- --}, nach Person eingefärbt, nichts verborgen), Einfache Markierungen (Endtext mit weiterhin markierten Einfügungen und einem Änderungsbalken am Rand) oder Keine Markierungen (sauber, als wären sie angenommen).</translation>
    </message>
    <message>
        <source>Writing targets — set goals for this document, the draft and today&apos;s session</source>
        <translation>Schreibziele – Ziele für dieses Dokument, den Entwurf und die heutige Sitzung festlegen</translation>
    </message>
</context>
<context>
    <name>velto::EquationEditor</name>
    <message>
        <source>Insert Equation</source>
        <translation>Gleichung einfügen</translation>
    </message>
    <message>
        <source>Edit Equation</source>
        <translation>Gleichung bearbeiten</translation>
    </message>
    <message>
        <source>Inline</source>
        <translation>Im Text</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Inline maths sits in the sentence ($…$); display maths gets its own centred line ($$…$$)</source>
        <translation>Formeln im Text stehen im Satz ($…$); abgesetzte Formeln bekommen eine eigene zentrierte Zeile ($$…$$)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Append a common construct</source>
        <translation>Ein häufiges Konstrukt anhängen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>This doesn&apos;t parse yet</source>
        <translation>Das lässt sich noch nicht lesen</translation>
    </message>
    <message>
        <source>Type LaTeX above — \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</source>
        <translation>Geben Sie oben LaTeX ein — \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</translation>
    </message>
</context>
<context>
    <name>velto::ExportCardButton</name>
    <message>
        <source>Needs a PDF engine — %1 installs one</source>
        <translation>Braucht eine PDF-Engine — %1 installiert eine</translation>
    </message>
</context>
<context>
    <name>velto::ExportCardEditorDialog</name>
    <message>
        <source>New Export Card</source>
        <translation>Neue Exportkarte</translation>
    </message>
    <message>
        <source>Edit Export Card</source>
        <translation>Exportkarte bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>One line under the name</source>
        <translation>Eine Zeile unter dem Namen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>What this card applies</source>
        <translation>Was diese Karte anwendet</translation>
    </message>
    <message>
        <source>Update with Current Settings</source>
        <translation>Mit aktuellen Einstellungen aktualisieren</translation>
    </message>
    <message>
        <source>To change what a card does: pick it, adjust Options below the preview, then edit the card and update it.</source>
        <translation>So ändern Sie, was eine Karte tut: wählen Sie sie, passen Sie die Optionen unter der Vorschau an, bearbeiten Sie dann die Karte und aktualisieren Sie sie.</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Using the sheet&apos;s current settings</source>
        <translation>Mit den aktuellen Einstellungen des Fensters</translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersDialog</name>
    <message>
        <source>External MCP Servers</source>
        <translation>Externe MCP-Server</translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersView</name>
    <message>
        <source>Add remote MCP servers over Streamable HTTP. Velto connects directly; no Helper is needed. Use HTTPS, or HTTP only for localhost. Bearer tokens are stored in the keyring. In Assistant Chat, choose an enabled server from Tools before sending your message.</source>
        <translation>Fügen Sie entfernte MCP-Server über Streamable HTTP hinzu. Velto verbindet sich direkt; kein Helfer nötig. Verwenden Sie HTTPS, oder HTTP nur für localhost. Bearer-Tokens werden im Schlüsselbund gespeichert. Wählen Sie im Assistenten-Chat vor dem Senden Ihrer Nachricht einen eingeschalteten Server unter „Werkzeuge“.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer-Token (optional)</translation>
    </message>
    <message>
        <source>&amp;Add Server</source>
        <translation>Server &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Chat sends the selected tool’s arguments to its server and gives the result to your assistant.</source>
        <translation>Der Chat sendet die Argumente des gewählten Werkzeugs an dessen Server und gibt das Ergebnis an Ihren Assistenten.</translation>
    </message>
    <message>
        <source>No external MCP servers added.</source>
        <translation>Keine externen MCP-Server hinzugefügt.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Wird verbunden…</translation>
    </message>
    <message>
        <source>Connect &amp;&amp; list tools</source>
        <translation>Verbinden &amp;&amp; Werkzeuge auflisten</translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation>Server entfernen</translation>
    </message>
    <message>
        <source>Available tools (%1)</source>
        <translation>Verfügbare Werkzeuge (%1)</translation>
    </message>
</context>
<context>
    <name>velto::ExternalServersState</name>
    <message>
        <source>Connected; found %1 tool(s).</source>
        <translation>Verbunden; %1 Werkzeug(e) gefunden.</translation>
    </message>
    <message>
        <source>Connected; the server has no tools.</source>
        <translation>Verbunden; der Server hat keine Werkzeuge.</translation>
    </message>
</context>
<context>
    <name>velto::FigureBrowserSheet</name>
    <message>
        <source>Figures &amp; Tables</source>
        <translation>Abbildungen &amp; Tabellen</translation>
    </message>
    <message>
        <source>No labeled figures or tables</source>
        <translation>Keine beschrifteten Abbildungen oder Tabellen</translation>
    </message>
    <message>
        <source>Label a figure &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; or a table &lt;code&gt;{#tbl:name}&lt;/code&gt; and it appears here, in manuscript order, with its reference count.</source>
        <translation>Beschriften Sie eine Abbildung mit &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; oder eine Tabelle mit &lt;code&gt;{#tbl:name}&lt;/code&gt;, dann erscheint sie hier, in der Reihenfolge des Manuskripts, mit der Zahl ihrer Verweise.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Tables (%1)</source>
        <translation>Tabellen (%1)</translation>
    </message>
    <message>
        <source>Figures (%1)</source>
        <translation>Abbildungen (%1)</translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation>„%1“ im Editor zeigen</translation>
    </message>
</context>
<context>
    <name>velto::FilePreview</name>
    <message>
        <source>Fit Width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Höhe anpassen</translation>
    </message>
    <message>
        <source>Fit the page to the preview width</source>
        <translation>Die Seite an die Breite der Vorschau anpassen</translation>
    </message>
    <message>
        <source>Fit one page to the preview height</source>
        <translation>Eine Seite an die Höhe der Vorschau anpassen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Scroll to the top of the document</source>
        <translation>Zum Anfang des Dokuments blättern</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>Vorschau wird vorbereitet…</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>No preview for this kind of file.</source>
        <translation>Für diese Art von Datei gibt es keine Vorschau.</translation>
    </message>
</context>
<context>
    <name>velto::FilterListEditor</name>
    <message>
        <source>Filter order</source>
        <translation>Filterreihenfolge</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No filters — @citations and cross-references stay raw.</source>
        <translation>Keine Filter — @Zitate und Querverweise bleiben roh.</translation>
    </message>
    <message>
        <source>Filters, in run order</source>
        <translation>Filter, in Ausführungsreihenfolge</translation>
    </message>
    <message>
        <source>Runs top to bottom — citeproc counts as a filter. For linguistic examples, place pandoc-ling above citeproc so example refs resolve before citations claim them.</source>
        <translation>Läuft von oben nach unten — citeproc zählt als Filter. Für linguistische Beispiele setzen Sie pandoc-ling über citeproc, damit Beispielverweise aufgelöst werden, bevor Zitate sie beanspruchen.</translation>
    </message>
    <message>
        <source>citeproc (citations)</source>
        <translation>citeproc (Zitate)</translation>
    </message>
    <message>
        <source>Built-in Lua Filter</source>
        <translation>Eingebauter Lua-Filter</translation>
    </message>
    <message>
        <source>No built-in filters</source>
        <translation>Keine eingebauten Filter</translation>
    </message>
    <message>
        <source>From Templates ▸ Lua Filters</source>
        <translation>Aus Vorlagen ▸ Lua-Filter</translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation>Keine .lua-Dokumente unter Vorlagen ▸ Lua-Filter</translation>
    </message>
    <message>
        <source>Lua Filter File…</source>
        <translation>Lua-Filterdatei…</translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation>Eine oder mehrere pandoc-Lua-Filterdateien (.lua) wählen.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA)</source>
        <translation>Lua-Filter (*.lua *.LUA)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>velto::FilterOrderDialog</name>
    <message>
        <source>Filter order</source>
        <translation>Filterreihenfolge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Writes this project&apos;s compile Defaults file — shared with %1.</source>
        <translation>Schreibt die Defaults-Datei des Projekts zum Kompilieren — geteilt mit %1.</translation>
    </message>
</context>
<context>
    <name>velto::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n ersetzt</numerusform>
            <numerusform>%n ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid pattern</source>
        <translation>Ungültiges Muster</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
</context>
<context>
    <name>velto::FindReplaceSheet</name>
    <message>
        <source>Replace in Project</source>
        <translation>Im Projekt ersetzen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop after the document being changed; what was replaced can be undone</source>
        <translation>Nach dem Dokument anhalten, das gerade geändert wird; Ersetztes lässt sich rückgängig machen</translation>
    </message>
    <message>
        <source>Replace Selected</source>
        <translation>Ausgewählte ersetzen</translation>
    </message>
    <message>
        <source> Stopped before the last documents.</source>
        <translation> Vor den letzten Dokumenten angehalten.</translation>
    </message>
    <message>
        <source>No matches in this project.</source>
        <translation>Keine Treffer in diesem Projekt.</translation>
    </message>
    <message>
        <source>Find text across every document in the project.</source>
        <translation>Text in allen Dokumenten des Projekts suchen.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>velto::FloatingReferences</name>
    <message>
        <source>References</source>
        <translation>Literaturangaben</translation>
    </message>
</context>
<context>
    <name>velto::FontFamilyChooser</name>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Filter families</source>
        <translation>Familien filtern</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Franz jagt im komplett verwahrlosten Taxi quer durch Bayern</translation>
    </message>
</context>
<context>
    <name>velto::FormatBar</name>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Fett (Strg+B)</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Kursiv (Strg+I)</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>Unterstrichen (Strg+U)</translation>
    </message>
    <message>
        <source>Strikethrough (Ctrl+Alt+U)</source>
        <translation>Durchgestrichen (Strg+Alt+U)</translation>
    </message>
    <message>
        <source>Highlight (Alt+Shift+U)</source>
        <translation>Hervorheben (Alt+Umschalt+U)</translation>
    </message>
    <message>
        <source>Subscript (Alt+-)</source>
        <translation>Tiefgestellt (Alt+-)</translation>
    </message>
    <message>
        <source>Superscript (Alt+=)</source>
        <translation>Hochgestellt (Alt+=)</translation>
    </message>
    <message>
        <source>Bulleted list (Ctrl+Shift+7)</source>
        <translation>Aufzählung (Strg+Umschalt+7)</translation>
    </message>
    <message>
        <source>Numbered list (Ctrl+Shift+9)</source>
        <translation>Nummerierte Liste (Strg+Umschalt+9)</translation>
    </message>
    <message>
        <source>Task list (Ctrl+Shift+8)</source>
        <translation>Aufgabenliste (Strg+Umschalt+8)</translation>
    </message>
    <message>
        <source>Blockquote (Ctrl+Shift+.)</source>
        <translation>Zitatblock (Strg+Umschalt+.)</translation>
    </message>
    <message>
        <source>Add link (Ctrl+K)</source>
        <translation>Link hinzufügen (Strg+K)</translation>
    </message>
    <message>
        <source>Add footnote (Alt+Shift+K)</source>
        <translation>Fußnote hinzufügen (Alt+Umschalt+K)</translation>
    </message>
    <message>
        <source>Code (Ctrl+J)</source>
        <translation>Code (Strg+J)</translation>
    </message>
    <message>
        <source>Paragraph style — Body or a heading level (Alt+0–6)</source>
        <translation>Absatzstil — Fließtext oder eine Überschriftenebene (Alt+0–6)</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCanvas</name>
    <message>
        <source>An empty board</source>
        <translation>Eine leere Tafel</translation>
    </message>
    <message>
        <source>Add documents with the ⊞ button, double-click for a sticky note, or drag files straight in.</source>
        <translation>Fügen Sie Dokumente mit der Schaltfläche ⊞ hinzu, doppelklicken Sie für einen Notizzettel oder ziehen Sie Dateien direkt hinein.</translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation>Alle Dokumente hinzufügen</translation>
    </message>
    <message>
        <source>The whole board — click or drag to scroll there</source>
        <translation>Die ganze Tafel — klicken oder ziehen, um dorthin zu blättern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The board couldn&apos;t be rendered for export.</source>
        <translation>Die Tafel konnte für den Export nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCommands</name>
    <message>
        <source>Some board changes could not be sent to the server; they will be sent again (Sync Now tries at once).</source>
        <translation>Einige Änderungen an der Pinnwand konnten nicht an den Server gesendet werden; sie werden erneut gesendet („Jetzt synchronisieren“ versucht es sofort).</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>The board was too large for a full-size picture and was saved smaller; export it as PDF to keep every detail.</source>
        <translation>Die Pinnwand war für ein Bild in voller Größe zu groß und wurde kleiner gespeichert; exportieren Sie sie als PDF, um jedes Detail zu behalten.</translation>
    </message>
    <message>
        <source>Only documents of this folder, files, pictures and web links can be dropped on the board.</source>
        <translation>Auf die Pinnwand lassen sich nur Dokumente dieses Ordners, Dateien, Bilder und Weblinks ziehen.</translation>
    </message>
    <message>
        <source>No files in Research</source>
        <translation>Keine Dateien in der Recherche</translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation>Alle Dokumente hinzufügen</translation>
    </message>
    <message>
        <source>Arrange in Grid</source>
        <translation>Im Raster anordnen</translation>
    </message>
    <message>
        <source>Arrange as Mind Map</source>
        <translation>Als Mindmap anordnen</translation>
    </message>
    <message>
        <source>Map the Manuscript</source>
        <translation>Manuskript kartieren</translation>
    </message>
    <message>
        <source>Reset Cards</source>
        <translation>Karten zurücksetzen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Center on Vertical Axis</source>
        <translation>Auf senkrechter Achse zentrieren</translation>
    </message>
    <message>
        <source>Center on Horizontal Axis</source>
        <translation>Auf waagerechter Achse zentrieren</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Waagerecht verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Senkrecht verteilen</translation>
    </message>
    <message>
        <source>Wrap Selection in Frame</source>
        <translation>Auswahl mit Rahmen umgeben</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Auf Fenstergröße zoomen</translation>
    </message>
    <message>
        <source>Center on Selection</source>
        <translation>Auf Auswahl zentrieren</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Programmstandard</translation>
    </message>
    <message>
        <source>Export as Image…</source>
        <translation>Als Bild exportieren…</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
    <message>
        <source>Bookmark This Canvas</source>
        <translation>Lesezeichen für diese Leinwand</translation>
    </message>
    <message>
        <source>Reading the board’s pictures…</source>
        <translation>Die Bilder der Tafel werden gelesen…</translation>
    </message>
</context>
<context>
    <name>velto::FreeformPalette</name>
    <message>
        <source>New card — a document that also appears in the binder and the normal corkboard</source>
        <translation>Neue Karte — ein Dokument, das auch im Binder und in der normalen Pinnwand erscheint</translation>
    </message>
    <message>
        <source>Sticky note — board-only, and convertible to a card later (right-click ▸ Convert to Card)</source>
        <translation>Notizzettel — nur auf der Tafel, später in eine Karte umwandelbar (Rechtsklick ▸ In Karte umwandeln)</translation>
    </message>
    <message>
        <source>Text box — plain text on the canvas (not convertible to a card)</source>
        <translation>Textfeld — reiner Text auf der Leinwand (nicht in eine Karte umwandelbar)</translation>
    </message>
    <message>
        <source>Shapes and lines</source>
        <translation>Formen und Linien</translation>
    </message>
    <message>
        <source>Add a frame — a labelled region; dragging it moves everything inside it</source>
        <translation>Einen Rahmen hinzufügen — ein beschrifteter Bereich; wird er gezogen, bewegt sich alles darin mit</translation>
    </message>
    <message>
        <source>Attach — a photo or video, a web link or any file. Ctrl+V pastes too.</source>
        <translation>Anhängen — ein Foto oder Video, ein Weblink oder eine beliebige Datei. Strg+V fügt auch ein.</translation>
    </message>
    <message>
        <source>Add a file from the Research folder to this board</source>
        <translation>Eine Datei aus dem Recherche-Ordner zu dieser Tafel hinzufügen</translation>
    </message>
    <message>
        <source>Link tool — drag from any card, note, or shape to another to connect them; release on empty canvas to create a linked object (Esc to leave)</source>
        <translation>Verknüpfungswerkzeug — von einer Karte, Notiz oder Form zu einer anderen ziehen, um sie zu verbinden; auf leerer Leinwand loslassen, um ein verknüpftes Objekt anzulegen (Esc zum Verlassen)</translation>
    </message>
    <message>
        <source>Add documents to this board — one at a time, or all of them. New documents no longer appear here automatically.</source>
        <translation>Dokumente zu dieser Tafel hinzufügen — einzeln oder alle. Neue Dokumente erscheinen hier nicht mehr von selbst.</translation>
    </message>
    <message>
        <source>Arrange — grid, mind map, manuscript map, reset; align and distribute the selection. Hold Alt on Map the Manuscript to re-lay out everything on the ring.</source>
        <translation>Anordnen — Raster, Mindmap, Manuskriptkarte, zurücksetzen; die Auswahl ausrichten und verteilen. Halten Sie bei „Manuskript kartieren“ Alt gedrückt, um alles auf dem Ring neu anzuordnen.</translation>
    </message>
    <message>
        <source>Zoom — presets, or fit everything on screen (Ctrl+0)</source>
        <translation>Zoom — Voreinstellungen oder alles auf den Bildschirm einpassen (Strg+0)</translation>
    </message>
    <message>
        <source>Board — background, export as image, bookmark</source>
        <translation>Tafel — Hintergrund, als Bild exportieren, Lesezeichen</translation>
    </message>
</context>
<context>
    <name>velto::GeneralPane</name>
    <message>
        <source>Writing style:</source>
        <translation>Schreibstil:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Erscheinungsbild:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>App icon:</source>
        <translation>Programmsymbol:</translation>
    </message>
    <message>
        <source>Show file extensions</source>
        <translation>Dateiendungen anzeigen</translation>
    </message>
    <message>
        <source>Show .md / .typ / .bib etc. after titles in the binder</source>
        <translation>.md / .typ / .bib usw. hinter den Titeln im Binder anzeigen</translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation>Dateiendungen:</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Großzügig</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Binder rows:</source>
        <translation>Binder-Zeilen:</translation>
    </message>
    <message>
        <source>How much space the binder gives each folder and document. Comfortable is the roomy sidebar; Standard trims it for a desktop display; Compact tightens it so more of a long binder fits on a laptop screen.</source>
        <translation>Wie viel Platz der Binder jedem Ordner und Dokument gibt. „Großzügig“ ist die geräumige Seitenleiste, „Standard“ strafft sie für einen Desktop-Bildschirm, „Kompakt“ verdichtet sie, damit mehr von einem langen Binder auf einen Laptop-Bildschirm passt.</translation>
    </message>
    <message>
        <source>Interface text size:</source>
        <translation>Textgröße der Oberfläche:</translation>
    </message>
    <message>
        <source>The panes around the editor, kept in step: binder and outline titles, and index-card titles on the corkboard and canvas. The editor has its own text size; the canvas also zooms with Ctrl++ and Ctrl+−.</source>
        <translation>Die Bereiche rund um den Editor, im Gleichschritt: Titel in Binder und Gliederung sowie Karteikartentitel auf Pinnwand und Leinwand. Der Editor hat eine eigene Textgröße; die Leinwand zoomt außerdem mit Strg++ und Strg+−.</translation>
    </message>
    <message>
        <source>Notes &amp; synopsis text size:</source>
        <translation>Textgröße von Notizen &amp; Synopsis:</translation>
    </message>
    <message>
        <source>The text you type beside the editor: the inspector&apos;s synopsis and notes, and the synopsis on index cards.</source>
        <translation>Der Text, den Sie neben dem Editor eingeben: Synopsis und Notizen im Inspektor sowie die Synopsis auf Karteikarten.</translation>
    </message>
    <message>
        <source>Hide panels in narrow windows</source>
        <translation>Seitenbereiche in schmalen Fenstern ausblenden</translation>
    </message>
    <message>
        <source>Auto-collapse the binder and inspector when the window gets too narrow for a comfortable editor</source>
        <translation>Binder und Inspektor automatisch einklappen, wenn das Fenster für einen angenehmen Editor zu schmal wird</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Fenster:</translation>
    </message>
    <message>
        <source>Quick Capture:</source>
        <translation>Schnellnotiz:</translation>
    </message>
    <message>
        <source>Since the project was opened</source>
        <translation>Seit dem Öffnen des Projekts</translation>
    </message>
    <message>
        <source>Resets daily (today&apos;s words)</source>
        <translation>Täglich zurücksetzen (heutige Wörter)</translation>
    </message>
    <message>
        <source>What the Session target counts. Daily history, streak, and best day are recorded either way.</source>
        <translation>Was das Sitzungsziel zählt. Tagesverlauf, Serie und bester Tag werden in jedem Fall aufgezeichnet.</translation>
    </message>
    <message>
        <source>Writing session:</source>
        <translation>Schreibsitzung:</translation>
    </message>
    <message>
        <source>Reopen the last project</source>
        <translation>Letztes Projekt wieder öffnen</translation>
    </message>
    <message>
        <source>When Velto Writer starts, reopen the project you had open last</source>
        <translation>Beim Start von Velto Writer das zuletzt geöffnete Projekt wieder öffnen</translation>
    </message>
    <message>
        <source>On launch:</source>
        <translation>Beim Start:</translation>
    </message>
    <message>
        <source>Index projects for desktop search</source>
        <translation>Projekte für die Desktopsuche indizieren</translation>
    </message>
    <message>
        <source>Find the documents of the projects you open from the desktop&apos;s search (GNOME Shell&apos;s overview, KRunner)</source>
        <translation>Die Dokumente der geöffneten Projekte über die Suche des Desktops finden (Übersicht der GNOME Shell, KRunner)</translation>
    </message>
    <message>
        <source>Desktop search:</source>
        <translation>Desktopsuche:</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sicherungen:</translation>
    </message>
    <message>
        <source>Match system appearance</source>
        <translation>Erscheinungsbild des Systems übernehmen</translation>
    </message>
    <message>
        <source>Takes effect when Velto Writer restarts. Translations are in progress — untranslated text falls back to English.</source>
        <translation>Wirkt nach einem Neustart von Velto Writer. Die Übersetzungen sind in Arbeit – nicht übersetzter Text erscheint auf Englisch.</translation>
    </message>
    <message>
        <source>Restart Velto Writer to change the language</source>
        <translation>Velto Writer neu starten, um die Sprache zu wechseln</translation>
    </message>
    <message>
        <source>The menus and windows switch to the new language when Velto Writer opens again. Your projects are saved first.</source>
        <translation>Menüs und Fenster wechseln zur neuen Sprache, wenn Velto Writer wieder geöffnet wird. Ihre Projekte werden vorher gespeichert.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Show Quick Capture in the system tray</source>
        <translation>Schnellnotiz im Systembereich der Kontrollleiste zeigen</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, where quick capture opens from</source>
        <translation>Dieser Desktop zeigt keine Symbole im Systembereich, über die sich die Schnellnotiz öffnet</translation>
    </message>
    <message>
        <source>A scratchpad an icon away in any app — captures land in the open project&apos;s Inbox document or today&apos;s journal entry.</source>
        <translation>Ein Notizblock, nur ein Symbol entfernt, in jedem Programm – Notizen landen im Dokument „Eingang“ des offenen Projekts oder im heutigen Journaleintrag.</translation>
    </message>
    <message>
        <source>Inbox:</source>
        <translation>Eingang:</translation>
    </message>
    <message>
        <source>Journal:</source>
        <translation>Journal:</translation>
    </message>
    <message>
        <source>How a capture is written: {{date}}, {{time}} and {{text}} are filled in; \n starts a new line.</source>
        <translation>So wird eine Notiz geschrieben: {{date}}, {{time}} und {{text}} werden ausgefüllt; \n beginnt eine neue Zeile.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Back up projects when they close</source>
        <translation>Projekte beim Schließen sichern</translation>
    </message>
    <message>
        <source>Keep </source>
        <translation>Behalten: </translation>
    </message>
    <message>
        <source> per project</source>
        <translation> pro Projekt</translation>
    </message>
    <message>
        <source>Show Backups</source>
        <translation>Sicherungen zeigen</translation>
    </message>
    <message>
        <source>A zip of the whole project lands in Velto Writer&apos;s backups folder each time its window (or the app) closes; the oldest are pruned. Independent of snapshots and version history.</source>
        <translation>Bei jedem Schließen des Fensters (oder des Programms) landet ein ZIP des ganzen Projekts im Sicherungsordner von Velto Writer; die ältesten werden entfernt. Unabhängig von Schnappschüssen und Versionsverlauf.</translation>
    </message>
</context>
<context>
    <name>velto::GoToPopUpButton</name>
    <message>
        <source>Go to another document</source>
        <translation>Zu einem anderen Dokument gehen</translation>
    </message>
</context>
<context>
    <name>velto::GraphWindow</name>
    <message>
        <source>Graph View — %1</source>
        <translation>Graphansicht – %1</translation>
    </message>
    <message>
        <source>Graph View</source>
        <translation>Graphansicht</translation>
    </message>
    <message>
        <source>Click a note to open it — drag to pan, pinch or scroll to zoom. Orphans wear a ring.</source>
        <translation>Eine Notiz anklicken, um sie zu öffnen – ziehen zum Verschieben, Zwei-Finger-Geste oder Mausrad zum Zoomen. Verwaiste Notizen tragen einen Ring.</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Notizen suchen…</translation>
    </message>
    <message>
        <source>Laying out the graph…</source>
        <translation>Graph wird angeordnet…</translation>
    </message>
    <message>
        <source>Tags as hubs</source>
        <translation>Tags als Knoten</translation>
    </message>
    <message>
        <source>Tags join the graph as colored hubs connecting the documents that carry them</source>
        <translation>Tags erscheinen im Graphen als farbige Knoten, die die Dokumente mit diesem Tag verbinden</translation>
    </message>
    <message>
        <source>Local graph</source>
        <translation>Lokaler Graph</translation>
    </message>
    <message>
        <source>Show only the current note and its neighborhood (Depth in Display controls)</source>
        <translation>Nur die aktuelle Notiz und ihre Umgebung zeigen (Tiefe unter „Darstellung“)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Forces and Display…</source>
        <translation>Kräfte und Darstellung…</translation>
    </message>
    <message>
        <source>Forces and display</source>
        <translation>Kräfte und Darstellung</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fit the whole graph in the window</source>
        <translation>Den ganzen Graphen ins Fenster einpassen</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+−, or scroll)</source>
        <translation>Verkleinern (Strg+− oder Mausrad)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, or scroll)</source>
        <translation>Vergrößern (Strg++ oder Mausrad)</translation>
    </message>
    <message>
        <source>Reset zoom (Ctrl+0)</source>
        <translation>Zoom zurücksetzen (Strg+0)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Notes: %1 · links: %2</source>
        <translation>Notizen: %1 · Verknüpfungen: %2</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Repel</source>
        <translation>Abstoßung</translation>
    </message>
    <message>
        <source>Link distance</source>
        <translation>Verknüpfungsabstand</translation>
    </message>
    <message>
        <source>Center pull</source>
        <translation>Zug zur Mitte</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Node size</source>
        <translation>Knotengröße</translation>
    </message>
    <message>
        <source>Labels from zoom</source>
        <translation>Beschriftung ab Zoom</translation>
    </message>
    <message>
        <source>Show orphans</source>
        <translation>Verwaiste zeigen</translation>
    </message>
    <message>
        <source>Arrows on links</source>
        <translation>Pfeile an Verknüpfungen</translation>
    </message>
    <message>
        <source>Color by folder</source>
        <translation>Nach Ordner einfärben</translation>
    </message>
    <message>
        <source>Local depth:</source>
        <translation>Lokale Tiefe:</translation>
    </message>
</context>
<context>
    <name>velto::GroupInspector</name>
    <message>
        <source>Select a card to inspect it.</source>
        <translation>Wählen Sie eine Karte, um sie zu untersuchen.</translation>
    </message>
</context>
<context>
    <name>velto::HelpTip</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>velto::HelpWindow</name>
    <message>
        <source>Velto Writer Help</source>
        <translation>Velto Writer-Hilfe</translation>
    </message>
    <message>
        <source>Tutorial: Your First Manuscript</source>
        <translation>Einführung: Ihr erstes Manuskript</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>velto::ImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Wird importiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velto::IndexCardText</name>
    <message>
        <source> item</source>
        <translation> Element</translation>
    </message>
    <message>
        <source> items</source>
        <translation> Elemente</translation>
    </message>
    <message>
        <source>1 word — set a target in the inspector to see progress here</source>
        <translation>1 Wort – im Inspektor ein Ziel setzen, um hier den Fortschritt zu sehen</translation>
    </message>
    <message>
        <source> words — set a target in the inspector to see progress here</source>
        <translation> Wörter – im Inspektor ein Ziel setzen, um hier den Fortschritt zu sehen</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source> words — </source>
        <translation> Wörtern – </translation>
    </message>
    <message>
        <source>No synopsis</source>
        <translation>Keine Synopsis</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notizen – werden nie kompiliert</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Vom Kompilieren ausgeschlossen</translation>
    </message>
    <message>
        <source>Show contents</source>
        <translation>Inhalt zeigen</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Show folder contents (Ctrl+↓)</source>
        <translation>Ordnerinhalt zeigen (Strg+↓)</translation>
    </message>
    <message>
        <source>Show child documents (Ctrl+Shift+↓)</source>
        <translation>Unterdokumente zeigen (Strg+Umschalt+↓)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Behälter (keine Überschrift)</translation>
    </message>
</context>
<context>
    <name>velto::InspectorLinksPage</name>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Links To</source>
        <translation>Verweist auf</translation>
    </message>
    <message>
        <source>Linked From</source>
        <translation>Verwiesen von</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>Mit Lesezeichen</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Lesezeichen für dieses Dokument</translation>
    </message>
    <message>
        <source>Remove this document from the project bookmarks</source>
        <translation>Dieses Dokument aus den Projektlesezeichen entfernen</translation>
    </message>
    <message>
        <source>Add this document to the project bookmarks, listed in the toolbar&apos;s bookmark popover</source>
        <translation>Dieses Dokument zu den Projektlesezeichen hinzufügen, die im Lesezeichen-Popup der Werkzeugleiste stehen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Turn the first mention in “%1” into a [[link]]</source>
        <translation>Die erste Erwähnung in „%1“ in einen [[Link]] verwandeln</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Canvas — </source>
        <translation>Leinwand — </translation>
    </message>
    <message>
        <source>Show this file on the canvas</source>
        <translation>Diese Datei auf der Leinwand zeigen</translation>
    </message>
    <message>
        <source>This document links nowhere.</source>
        <translation>Dieses Dokument verweist nirgendwohin.</translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation>„%1“ öffnen</translation>
    </message>
    <message>
        <source>No documents link here.</source>
        <translation>Keine Dokumente verweisen hierher.</translation>
    </message>
    <message>
        <source>Open “%1” in the editor</source>
        <translation>„%1“ im Editor öffnen</translation>
    </message>
</context>
<context>
    <name>velto::InspectorMetadataPage</name>
    <message>
        <source>Keywords</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Notes documents never compile.</source>
        <translation>Notizdokumente werden nie kompiliert.</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Beim Kompilieren einschließen</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Überschrift ohne Nummer</translation>
    </message>
    <message>
        <source>Compiles the title without a section number (like Acknowledgments)</source>
        <translation>Kompiliert den Titel ohne Abschnittsnummer (etwa für die Danksagung)</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Nicht verzeichnete Überschrift</translation>
    </message>
    <message>
        <source>Keeps the title out of the Table of Contents (Pandoc .unlisted — also compiles it unnumbered)</source>
        <translation>Hält den Titel aus dem Inhaltsverzeichnis heraus (Pandoc .unlisted – kompiliert ihn auch ohne Nummer)</translation>
    </message>
    <message>
        <source>Section Markup</source>
        <translation>Abschnitts-Markup</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Compiled immediately before this document, ahead of its title heading.</source>
        <translation>Wird unmittelbar vor diesem Dokument kompiliert, noch vor seiner Titelüberschrift.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Compiled after this document and everything nested inside it.</source>
        <translation>Wird nach diesem Dokument und allem darin Verschachtelten kompiliert.</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lesbarkeit</translation>
    </message>
    <message>
        <source>Reading ease</source>
        <translation>Lesefreundlichkeit</translation>
    </message>
    <message>
        <source>Flesch Reading Ease: 100 = effortless, 30 = academic. Scholarly prose usually lands 20–45.</source>
        <translation>Flesch-Lesbarkeitsindex: 100 = mühelos, 30 = akademisch. Wissenschaftliche Prosa liegt meist bei 20–45.</translation>
    </message>
    <message>
        <source>Sentence length</source>
        <translation>Satzlänge</translation>
    </message>
    <message>
        <source>Low variety reads monotonous — mix short sentences with long ones.</source>
        <translation>Wenig Abwechslung liest sich eintönig – mischen Sie kurze und lange Sätze.</translation>
    </message>
    <message>
        <source>Passive voice</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Type a tag and press Space or Return to add it (the # is optional). Inline #tags typed in the text join the same index — browse both in %1.</source>
        <translation>Geben Sie ein Schlagwort ein und drücken Sie Leertaste oder Eingabe, um es hinzuzufügen (das # ist optional). Im Text getippte #Schlagwörter landen im selben Index — beide durchsuchen Sie in %1.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Raw blocks reach only their own format: a &lt;code&gt;{=latex}&lt;/code&gt; block is dropped from Word and HTML, and vice versa. &lt;code&gt;%1&lt;/code&gt; becomes a page break in all of them.</source>
        <translation>Rohblöcke erreichen nur ihr eigenes Format: ein &lt;code&gt;{=latex}&lt;/code&gt;-Block fällt aus Word und HTML heraus und umgekehrt. &lt;code&gt;%1&lt;/code&gt; wird in allen zu einem Seitenumbruch.</translation>
    </message>
</context>
<context>
    <name>velto::InspectorNotesPage</name>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>Synopsis — a caption or summary for this file</source>
        <translation>Synopsis – eine Bildunterschrift oder Zusammenfassung für diese Datei</translation>
    </message>
    <message>
        <source>Use Synopsis as Caption</source>
        <translation>Synopsis als Bildunterschrift verwenden</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Section compiles the title as a heading; Text drops the heading; Heading compiles the title alone</source>
        <translation>„Abschnitt“ kompiliert den Titel als Überschrift; „Text“ lässt die Überschrift weg; „Überschrift“ kompiliert nur den Titel</translation>
    </message>
    <message>
        <source>words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Word-count goal for this document (0 = none) — also in the toolbar&apos;s target ring, the corkboard cards, and the outline&apos;s Words column</source>
        <translation>Wortziel für dieses Dokument (0 = keins) — auch im Zielring der Werkzeugleiste, auf den Pinnwandkarten und in der Spalte „Wörter“ der Gliederung</translation>
    </message>
    <message>
        <source>Copy Markdown Link becomes ![synopsis](file) — pandoc typesets the synopsis as the figure caption</source>
        <translation>„Markdown-Link kopieren“ wird zu ![synopsis](file) — pandoc setzt die Synopsis als Bildunterschrift</translation>
    </message>
</context>
<context>
    <name>velto::InspectorTitleField</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>velto::InspectorView</name>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Review Suggested Edits</source>
        <translation>Vorgeschlagene Änderungen prüfen</translation>
    </message>
    <message>
        <source>Suggestions (%1)</source>
        <translation>Vorschläge (%1)</translation>
    </message>
    <message>
        <source>Suggesting — record edits as reviewable insertions and deletions; Editing (direct) when off</source>
        <translation>Vorschlagen — Bearbeitungen als prüfbare Einfügungen und Löschungen aufzeichnen; aus: direktes Bearbeiten</translation>
    </message>
    <message>
        <source>Read the suggested edits kept beside this document&apos;s text over it, in place of the editor</source>
        <translation>Die neben dem Text dieses Dokuments gespeicherten Änderungsvorschläge darüber lesen, anstelle des Editors</translation>
    </message>
</context>
<context>
    <name>velto::JournalMonthGrid</name>
    <message>
        <source>Open this day&apos;s entry</source>
        <translation>Den Eintrag dieses Tages öffnen</translation>
    </message>
    <message>
        <source>Create an entry for this day</source>
        <translation>Einen Eintrag für diesen Tag anlegen</translation>
    </message>
</context>
<context>
    <name>velto::JournalPanel</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Jump to a month or year</source>
        <translation>Zu einem Monat oder Jahr springen</translation>
    </message>
    <message>
        <source>Today&apos;s Entry</source>
        <translation>Heutiger Eintrag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>No journal entries yet. Click a day above to start one.</source>
        <translation>Noch keine Journaleinträge. Klicken Sie oben auf einen Tag, um einen anzulegen.</translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation>„%1“ öffnen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Markdown-Link kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::JournalSettingsTab</name>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Automatic (Draft ▸ Journal)</source>
        <translation>Automatisch (Entwurf ▸ Journal)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>The binder folder entries live in. Automatic creates a Journal folder in the draft on first use.</source>
        <translation>Der Binder-Ordner, in dem Einträge liegen. „Automatisch“ legt beim ersten Gebrauch einen Journal-Ordner im Entwurf an.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Entry template:</source>
        <translation>Eintragsvorlage:</translation>
    </message>
    <message>
        <source>How entries are filed inside the Journal folder. Numeric folders keep the binder in date order in every language; the month-name layout is easier to browse.</source>
        <translation>Wie Einträge im Journal-Ordner abgelegt werden. Numerische Ordner halten den Binder in jeder Sprache in Datumsreihenfolge; die Anordnung mit Monatsnamen ist leichter zu durchsuchen.</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>How today&apos;s entry is titled — shown with today&apos;s date.</source>
        <translation>Wie der heutige Eintrag betitelt wird — mit dem heutigen Datum gezeigt.</translation>
    </message>
    <message>
        <source>Entry title:</source>
        <translation>Eintragstitel:</translation>
    </message>
    <message>
        <source>Add documents to the Templates folder to choose one here.</source>
        <translation>Fügen Sie dem Vorlagen-Ordner Dokumente hinzu, um hier eines zu wählen.</translation>
    </message>
    <message>
        <source>New entries (%1, Ctrl+Alt+J) start from this template. Automatic uses a Templates document named “Journal” when one exists, else a dated heading.</source>
        <translation>Neue Einträge (%1, Strg+Alt+J) beginnen mit dieser Vorlage. „Automatisch“ verwendet ein Vorlagendokument namens „Journal“, falls vorhanden, sonst eine datierte Überschrift.</translation>
    </message>
</context>
<context>
    <name>velto::LastExportLine</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>Erneut exportieren</translation>
    </message>
</context>
<context>
    <name>velto::LinkedObjectPicker</name>
    <message>
        <source>New Linked Object</source>
        <translation>Neues verknüpftes Objekt</translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation>Notizzettel</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
</context>
<context>
    <name>velto::MCPSettingsSection</name>
    <message>
        <source>MCP integrations</source>
        <translation>MCP-Anbindungen</translation>
    </message>
    <message>
        <source>Velto MCP server</source>
        <translation>Velto-MCP-Server</translation>
    </message>
    <message>
        <source>External MCP servers</source>
        <translation>Externe MCP-Server</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptCheckSheet</name>
    <message>
        <source>Check Manuscript</source>
        <translation>Manuskript prüfen</translation>
    </message>
    <message>
        <source>Nothing to fix</source>
        <translation>Nichts zu beheben</translation>
    </message>
    <message>
        <source>Every @reference resolves to a label, every label is used, and every citation key is in the bibliography.</source>
        <translation>Jede @Referenz führt zu einer Marke, jede Marke wird verwendet, und jeder Zitierschlüssel steht in der Bibliografie.</translation>
    </message>
    <message>
        <source>Compiled documents only</source>
        <translation>Nur kompilierte Dokumente</translation>
    </message>
    <message>
        <source>Check only what reaches the compiled document (Include in Compile), or everything in the binder</source>
        <translation>Nur prüfen, was das kompilierte Dokument erreicht („In Kompilierung aufnehmen“), oder alles im Binder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop this check; the last result stays</source>
        <translation>Diese Prüfung abbrechen; das letzte Ergebnis bleibt</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Manuskript wird gelesen…</translation>
    </message>
    <message>
        <source>No problems found — every reference resolves.</source>
        <translation>Keine Probleme gefunden — jeder Verweis führt zum Ziel.</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 Problem</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 Probleme</translation>
    </message>
    <message>
        <source>%1 to look at</source>
        <translation>%1 zum Ansehen</translation>
    </message>
    <message>
        <source>Open or fold the %1 findings of this kind</source>
        <translation>Die %1 Befunde dieser Art auf- oder zuklappen</translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation>„%1“ im Editor zeigen</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptDiffSheet</name>
    <message>
        <source>Compare Manuscript</source>
        <translation>Manuskript vergleichen</translation>
    </message>
    <message>
        <source>No snapshots yet. Take one (Alt+S) at a milestone — before a submission, say — and this will show everything that changed since.</source>
        <translation>Noch keine Schnappschüsse. Erstellen Sie einen (Alt+S) bei einem Meilenstein — etwa vor einer Einreichung —, dann zeigt dies alles, was sich seitdem geändert hat.</translation>
    </message>
    <message>
        <source>Since:</source>
        <translation>Seit:</translation>
    </message>
    <message>
        <source>Nothing has changed since then.</source>
        <translation>Seitdem hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation>Als Markdown kopieren</translation>
    </message>
    <message>
        <source>For pasting into a response to reviewers</source>
        <translation>Zum Einfügen in eine Antwort an die Gutachter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptMapper</name>
    <message>
        <source>Mapping needs at least two documents on this board.</source>
        <translation>Die Kartierung braucht mindestens zwei Dokumente auf dieser Tafel.</translation>
    </message>
    <message>
        <source>No @fig:, @sec:, or [[wikilink]] connections between these documents yet.</source>
        <translation>Noch keine @fig:-, @sec:- oder [[Wikilink]]-Verbindungen zwischen diesen Dokumenten.</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownEditor</name>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find and Replace…</source>
        <translation>Suchen und Ersetzen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation>Auswahl zum Suchen verwenden</translation>
    </message>
    <message>
        <source>This document is too long to edit here: it has %1 characters, and documents of up to %2 characters can be edited. It is open read-only and shows its first %3 characters.</source>
        <translation>Dieses Dokument ist zu lang, um es hier zu bearbeiten: es hat %1 Zeichen, bearbeitbar sind Dokumente bis %2 Zeichen. Es ist schreibgeschützt geöffnet und zeigt seine ersten %3 Zeichen.</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownImportSheet</name>
    <message>
        <source>Import Markdown</source>
        <translation>Markdown importieren</translation>
    </message>
    <message>
        <source>Markdown file</source>
        <translation>Markdown-Datei</translation>
    </message>
    <message>
        <source>“%1” will be added to the manuscript. Choose how to split it into documents.</source>
        <translation>„%1“ wird dem Manuskript hinzugefügt. Wählen Sie, wie es in Dokumente geteilt wird.</translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation>Aufteilen bei:</translation>
    </message>
    <message>
        <source>Don&apos;t split — one document</source>
        <translation>Nicht teilen — ein Dokument</translation>
    </message>
    <message>
        <source>Top level (#)</source>
        <translation>Oberste Ebene (#)</translation>
    </message>
    <message>
        <source>Two levels (##)</source>
        <translation>Zwei Ebenen (##)</translation>
    </message>
    <message>
        <source>Three levels (###)</source>
        <translation>Drei Ebenen (###)</translation>
    </message>
    <message>
        <source>Every heading</source>
        <translation>Jede Überschrift</translation>
    </message>
    <message>
        <source>Nest sub-sections as child documents</source>
        <translation>Unterabschnitte als untergeordnete Dokumente verschachteln</translation>
    </message>
    <message>
        <source>A section with sub-sections becomes a parent document that keeps its own text, with the sub-sections as children — matching the outline. Off: every section is a flat sibling.</source>
        <translation>Ein Abschnitt mit Unterabschnitten wird zu einem übergeordneten Dokument, das seinen eigenen Text behält, mit den Unterabschnitten als Kindern — wie in der Gliederung. Aus: jeder Abschnitt ist ein flaches Geschwister.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownMessageView</name>
    <message>
        <source>Show the Whole Reply</source>
        <translation>Ganze Antwort zeigen</translation>
    </message>
</context>
<context>
    <name>velto::MathTypesetter</name>
    <message>
        <source>The formula could not be drawn.</source>
        <translation>Die Formel konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>velto::MathWorker</name>
    <message>
        <source>The formula took too long to typeset.</source>
        <translation>Das Setzen der Formel hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The formula typesetter stopped.</source>
        <translation>Der Formelsatz wurde beendet.</translation>
    </message>
    <message>
        <source>The formula typesetter could not be started.</source>
        <translation>Der Formelsatz konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The formula typesetter is not available.</source>
        <translation>Der Formelsatz ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The formula typesetter answered too much.</source>
        <translation>Der Formelsatz hat zu viel geantwortet.</translation>
    </message>
</context>
<context>
    <name>velto::MetadataNoticeStrip</name>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>velto::MissingFileNote</name>
    <message>
        <source>File is missing from the project folder.</source>
        <translation>Die Datei fehlt im Projektordner.</translation>
    </message>
    <message>
        <source>Locate File…</source>
        <translation>Datei suchen…</translation>
    </message>
    <message>
        <source>Choose the file on this computer; a copy goes back where this entry expects it</source>
        <translation>Wählen Sie die Datei auf diesem Computer; eine Kopie kommt dorthin zurück, wo dieser Eintrag sie erwartet</translation>
    </message>
    <message>
        <source>Downloading? Check Again</source>
        <translation>Wird geladen? Erneut prüfen</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 suchen</translation>
    </message>
</context>
<context>
    <name>velto::MultiSelectionInspector</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
</context>
<context>
    <name>velto::NameIndexSheet</name>
    <message>
        <source>Name Index</source>
        <translation>Namensregister</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No recurring names found</source>
        <translation>Keine wiederkehrenden Namen gefunden</translation>
    </message>
    <message>
        <source>Names that appear at least twice in the compiled draft are indexed with per-document counts. If a name isn&apos;t picked up automatically, add it below — added names are always tracked.</source>
        <translation>Namen, die mindestens zweimal im kompilierten Entwurf vorkommen, werden mit Anzahl je Dokument erfasst. Wird ein Name nicht von selbst erkannt, fügen Sie ihn unten hinzu — hinzugefügte Namen werden immer verfolgt.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add a name…</source>
        <translation>Einen Namen hinzufügen…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Hidden (%1)</source>
        <translation>Ausgeblendet (%1)</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>„%1“ wiederherstellen</translation>
    </message>
    <message>
        <source>Pinned — always indexed, even below two mentions</source>
        <translation>Angeheftet — immer erfasst, auch unter zwei Erwähnungen</translation>
    </message>
    <message>
        <source>Jump to the first mention</source>
        <translation>Zur ersten Erwähnung springen</translation>
    </message>
    <message>
        <source>like “%1”</source>
        <translation>wie „%1“</translation>
    </message>
    <message>
        <source>Remove from the index</source>
        <translation>Aus dem Register entfernen</translation>
    </message>
    <message>
        <source>Not a name — hide it from the index (Restore lives in the Hidden menu below)</source>
        <translation>Kein Name — aus dem Register ausblenden (Wiederherstellen im Menü „Ausgeblendet“ unten)</translation>
    </message>
    <message>
        <source>No mentions in the compiled draft yet.</source>
        <translation>Noch keine Erwähnungen im kompilierten Entwurf.</translation>
    </message>
    <message>
        <source>Jump to “%1” in %2</source>
        <translation>Zu „%1“ in %2 springen</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>„%1“ lösen</translation>
    </message>
    <message>
        <source>Pin “%1” to the Index</source>
        <translation>„%1“ im Register anheften</translation>
    </message>
    <message>
        <source>Not a Name — Hide “%1”</source>
        <translation>Kein Name — „%1“ ausblenden</translation>
    </message>
</context>
<context>
    <name>velto::NavigatorDialog</name>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation>nicht nummeriert</translation>
    </message>
    <message>
        <source>Return shows it in the Bibliography; right-click to cite it at the caret</source>
        <translation>Eingabe zeigt es in der Bibliografie; Rechtsklick zitiert es an der Einfügemarke</translation>
    </message>
    <message>
        <source>not referenced</source>
        <translation>nicht verwiesen</translation>
    </message>
    <message>
        <source>Rename Tag…</source>
        <translation>Schlagwort umbenennen…</translation>
    </message>
    <message>
        <source>Show in Bibliography</source>
        <translation>In der Bibliografie zeigen</translation>
    </message>
    <message>
        <source>Cite at Caret</source>
        <translation>An der Einfügemarke zitieren</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Schlagwort umbenennen</translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation>Benennt es in den Stichwörtern jedes Dokuments und in jedem #Schlagwort im Text um.</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reading the documents…</source>
        <translation>Die Dokumente werden gelesen…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Abbildungen</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Literatur</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Überarbeitung</translation>
    </message>
</context>
<context>
    <name>velto::NewCommentSheet</name>
    <message>
        <source>Add Comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>velto::NewSuggestionSheet</name>
    <message>
        <source>Suggest an Edit</source>
        <translation>Eine Änderung vorschlagen</translation>
    </message>
    <message>
        <source>Instead of</source>
        <translation>Statt</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Leave it empty to suggest deleting the passage.</source>
        <translation>Leer lassen, um das Löschen der Stelle vorzuschlagen.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Warum (optional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velto::OutlineItemModel</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title &amp; Synopsis</source>
        <translation>Titel &amp; Synopsis</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>velto::OutlineList</name>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Show contents</source>
        <translation>Inhalt zeigen</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Doppelklick zum Umbenennen</translation>
    </message>
    <message>
        <source>Word-count goal for this section (blank = none)</source>
        <translation>Wortziel für diesen Abschnitt (leer = keins)</translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation>Synopsis…</translation>
    </message>
</context>
<context>
    <name>velto::OutlineModeBadge</name>
    <message>
        <source>Outliner Mode is on. Click ✕ or press Ctrl+8 to leave it.</source>
        <translation>Der Gliederungsmodus ist an. Klicken Sie auf ✕ oder drücken Sie Strg+8, um ihn zu verlassen.</translation>
    </message>
    <message>
        <source>Outliner</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Exit Outliner Mode (Ctrl+8)</source>
        <translation>Gliederungsmodus verlassen (Strg+8)</translation>
    </message>
    <message>
        <source>Exit Outliner Mode</source>
        <translation>Gliederungsmodus verlassen</translation>
    </message>
</context>
<context>
    <name>velto::OutlineRowDelegate</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Kein Etikett</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Kein Status</translation>
    </message>
</context>
<context>
    <name>velto::OutlineView</name>
    <message>
        <source>No documents in this section.</source>
        <translation>Keine Dokumente in diesem Abschnitt.</translation>
    </message>
    <message>
        <source>Nothing to outline — add a section below.</source>
        <translation>Nichts zu gliedern — fügen Sie unten einen Abschnitt hinzu.</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Neuer Abschnitt</translation>
    </message>
    <message>
        <source>New section right after the selection, same level, title ready to type (Ctrl+Return · Ctrl+Shift+Return for a child)</source>
        <translation>Neuer Abschnitt direkt nach der Auswahl, gleiche Ebene, Titel bereit zum Tippen (Strg+Eingabe · Strg+Umschalt+Eingabe für ein Kind)</translation>
    </message>
    <message>
        <source>New folder (Research and Templates only — nest documents in the draft)</source>
        <translation>Neuer Ordner (nur Recherche und Vorlagen — im Entwurf Dokumente verschachteln)</translation>
    </message>
    <message>
        <source>From Template</source>
        <translation>Aus Vorlage</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
</context>
<context>
    <name>velto::OutputTab</name>
    <message>
        <source>Typst renders PDFs in seconds without LaTeX. Citations (citeproc), cross-references, numbering, and TOC work; raw LaTeX blocks are dropped. Choose “Typst (.typ)” as the format to export editable Typst source instead.</source>
        <translation>Typst erzeugt PDFs in Sekunden ohne LaTeX. Zitate (citeproc), Querverweise, Nummerierung und Inhaltsverzeichnis funktionieren; rohe LaTeX-Blöcke entfallen. Wählen Sie „Typst (.typ)“ als Format, um stattdessen bearbeitbaren Typst-Quelltext zu exportieren.</translation>
    </message>
    <message>
        <source>Renderer:</source>
        <translation>Renderer:</translation>
    </message>
    <message>
        <source>Insert binder titles as headings</source>
        <translation>Binder-Titel als Überschriften einfügen</translation>
    </message>
    <message>
        <source>Skip a document’s first heading if it repeats its title</source>
        <translation>Erste Überschrift eines Dokuments auslassen, wenn sie seinen Titel wiederholt</translation>
    </message>
    <message>
        <source>When a document’s body opens with a heading identical to its binder title — same level and text — that heading is dropped so the title isn’t printed twice. A heading that differs in level or wording is kept.</source>
        <translation>Beginnt der Text eines Dokuments mit einer Überschrift, die seinem Binder-Titel gleicht – gleiche Ebene und gleicher Text –, entfällt sie, damit der Titel nicht doppelt erscheint. Eine Überschrift mit anderer Ebene oder anderem Wortlaut bleibt.</translation>
    </message>
    <message>
        <source>Number sections</source>
        <translation>Abschnitte nummerieren</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Standalone Typst document</source>
        <translation>Eigenständiges Typst-Dokument</translation>
    </message>
    <message>
        <source>Includes Pandoc&apos;s document setup (page, text, and title rules). Turn this off to export only the body and use your own Typst template.</source>
        <translation>Enthält die Dokumenteinrichtung von Pandoc (Regeln für Seite, Text und Titel). Ausschalten, um nur den Textkörper zu exportieren und eine eigene Typst-Vorlage zu verwenden.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Which LaTeX division the binder&apos;s first level becomes — chapters need a book or report class</source>
        <translation>Zu welcher LaTeX-Gliederungsebene die erste Ebene des Binders wird – Kapitel brauchen eine book- oder report-Klasse</translation>
    </message>
    <message>
        <source>Top level is:</source>
        <translation>Oberste Ebene ist:</translation>
    </message>
    <message>
        <source>Unnumbered, with numbering from the level below</source>
        <translation>Ohne Nummer, Nummerierung ab der Ebene darunter</translation>
    </message>
    <message>
        <source>Proposal style: “Project Description” carries no number, and the sections inside it number 1, 2, 3 — not 1.1, 1.2. Top-level headings compile as \chapter*/\section* and sections number from 1 again, independent of the part they sit in.</source>
        <translation>Antragsstil: „Projektbeschreibung“ trägt keine Nummer, und die Abschnitte darin zählen 1, 2, 3 – nicht 1.1, 1.2. Überschriften der obersten Ebene werden als \chapter*/\section* kompiliert, und die Abschnittsnummern beginnen wieder bei 1, unabhängig vom Teil, in dem sie stehen.</translation>
    </message>
    <message>
        <source>The engine&apos;s default font</source>
        <translation>Standardschrift der Engine</translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation>Textschrift:</translation>
    </message>
    <message>
        <source>Split into one file per section</source>
        <translation>In eine Datei pro Abschnitt aufteilen</translation>
    </message>
    <message>
        <source>A master file plus a sections/ folder — the master carries the preamble and \input lines, each chapter is its own editable file. This is what makes a long document workable in Overleaf.</source>
        <translation>Eine Hauptdatei und ein Ordner sections/ – die Hauptdatei enthält die Präambel und die \input-Zeilen, jedes Kapitel ist eine eigene bearbeitbare Datei. So wird ein langes Dokument in Overleaf handhabbar.</translation>
    </message>
    <message>
        <source>Top level (chapters)</source>
        <translation>Oberste Ebene (Kapitel)</translation>
    </message>
    <message>
        <source>Two levels down</source>
        <translation>Zwei Ebenen tiefer</translation>
    </message>
    <message>
        <source>Three levels down</source>
        <translation>Drei Ebenen tiefer</translation>
    </message>
    <message>
        <source>Every document</source>
        <translation>Jedes Dokument</translation>
    </message>
    <message>
        <source>How far down the binder to break the document up — a paper usually wants one file per section, a thesis one per chapter</source>
        <translation>Wie tief im Binder das Dokument aufgeteilt wird – ein Aufsatz will meist eine Datei pro Abschnitt, eine Dissertation eine pro Kapitel</translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation>Aufteilen bei:</translation>
    </message>
    <message>
        <source>Submission bundle (figures and .bib as separate files)</source>
        <translation>Einreichungspaket (Abbildungen und .bib als eigene Dateien)</translation>
    </message>
    <message>
        <source>A dated folder holding the manuscript, every figure as its own numbered file, a caption list, the bibliography as one References.bib, and a README recording how it was produced</source>
        <translation>Ein datierter Ordner mit dem Manuskript, jeder Abbildung als eigener nummerierter Datei, einer Liste der Bildunterschriften, dem Literaturverzeichnis als eine References.bib und einer README, die festhält, wie er entstand</translation>
    </message>
    <message>
        <source>Also include:</source>
        <translation>Außerdem einschließen:</translation>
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
        <translation>Markdown-Quelltext</translation>
    </message>
    <message>
        <source>Extra deliverables compiled into the same folder beside the format chosen above — one bundle with everything a journal upload needs</source>
        <translation>Zusätzliche Ergebnisse, die neben dem oben gewählten Format in denselben Ordner kompiliert werden – ein Paket mit allem, was der Upload bei einer Zeitschrift braucht</translation>
    </message>
    <message>
        <source>Check cross-references and citations first</source>
        <translation>Zuerst Querverweise und Zitate prüfen</translation>
    </message>
    <message>
        <source>Runs Check Manuscript (Ctrl+Alt+K) before compiling — a broken @fig: reference prints as “??” in the output</source>
        <translation>Führt vor dem Kompilieren „Manuskript prüfen“ (Strg+Alt+K) aus – ein kaputter @fig:-Verweis erscheint in der Ausgabe als „??“</translation>
    </message>
    <message>
        <source>Snapshot the manuscript</source>
        <translation>Schnappschuss des Manuskripts erstellen</translation>
    </message>
    <message>
        <source>Keeps the text that produced this file, labelled with the format and date, so Compare Manuscript can answer “what changed since we submitted?”. An unchanged manuscript is skipped.</source>
        <translation>Bewahrt den Text auf, aus dem diese Datei entstand, mit Format und Datum, damit „Manuskript vergleichen“ die Frage „Was hat sich seit der Einreichung geändert?“ beantworten kann. Ein unverändertes Manuskript wird übersprungen.</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>In the document</source>
        <translation>Im Dokument</translation>
    </message>
    <message>
        <source>Separate review file</source>
        <translation>Eigene Prüfdatei</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Editorial comments are left out unless you ask for them — a submission should never carry them by accident</source>
        <translation>Redaktionelle Kommentare werden weggelassen, solange Sie sie nicht anfordern – eine Einreichung soll sie nie versehentlich enthalten</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Remove (accept all)</source>
        <translation>Entfernen (alle annehmen)</translation>
    </message>
    <message>
        <source>Show as tracked changes</source>
        <translation>Als nachverfolgte Änderungen zeigen</translation>
    </message>
    <message>
        <source>Original (reject all)</source>
        <translation>Original (alle ablehnen)</translation>
    </message>
    <message>
        <source>Tracked changes:</source>
        <translation>Nachverfolgte Änderungen:</translation>
    </message>
    <message>
        <source>The defaults file decides every option for this card (Advanced).</source>
        <translation>Die Defaults-Datei bestimmt jede Option dieser Karte (Erweitert).</translation>
    </message>
    <message>
        <source>Options the defaults file sets are left to it (see Advanced).</source>
        <translation>Optionen, die die Defaults-Datei setzt, bleiben ihr überlassen (siehe Erweitert).</translation>
    </message>
    <message>
        <source> Plain Markdown has no include syntax, so the master lists the files and the pandoc command that builds them — choose Quarto (.qmd) for real includes.</source>
        <translation> Reines Markdown kennt keine Einbinde-Syntax; daher nennt die Hauptdatei die Dateien und den pandoc-Befehl, der sie zusammensetzt – wählen Sie Quarto (.qmd) für echtes Einbinden.</translation>
    </message>
</context>
<context>
    <name>velto::PasscodeAlert</name>
    <message>
        <source>Incorrect Passcode</source>
        <translation>Falscher Zugangscode</translation>
    </message>
    <message>
        <source>Passcode Required</source>
        <translation>Zugangscode erforderlich</translation>
    </message>
    <message>
        <source>That passcode didn’t match. Try again, or cancel.</source>
        <translation>Dieser Zugangscode passte nicht. Versuchen Sie es erneut oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>This shared project is protected. Enter its passcode to open it.</source>
        <translation>Dieses freigegebene Projekt ist geschützt. Geben Sie seinen Zugangscode ein, um es zu öffnen.</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>velto::PasteField</name>
    <message>
        <source>Paste a BibTeX entry (@article{…}) — Return adds it</source>
        <translation>Einen BibTeX-Eintrag einfügen (@article{…}) — Eingabe fügt ihn hinzu</translation>
    </message>
</context>
<context>
    <name>velto::PdfFailureView</name>
    <message>
        <source>The PDF didn&apos;t render</source>
        <translation>Das PDF wurde nicht gezeichnet</translation>
    </message>
</context>
<context>
    <name>velto::PdfPreviewWindow</name>
    <message>
        <source>PDF Preview — %1</source>
        <translation>PDF-Vorschau — %1</translation>
    </message>
    <message>
        <source>Source changed</source>
        <translation>Quelle geändert</translation>
    </message>
    <message>
        <source>The document has changed since this PDF was rendered — Refresh to update.</source>
        <translation>Das Dokument hat sich geändert, seit dieses PDF erzeugt wurde — „Aktualisieren“ bringt es auf den neuen Stand.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Render the current text to PDF through the PDF engine</source>
        <translation>Den aktuellen Text über die PDF-Engine als PDF erzeugen</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velto::PdfReaderClient</name>
    <message>
        <source>The PDF reader could not be started.</source>
        <translation>Der PDF-Leser konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The PDF took too long to open.</source>
        <translation>Das Öffnen des PDF hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The PDF could not be read.</source>
        <translation>Das PDF konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The PDF reader stopped before the file was written.</source>
        <translation>Der PDF-Leser wurde beendet, bevor die Datei geschrieben war.</translation>
    </message>
</context>
<context>
    <name>velto::PdfReadingView</name>
    <message>
        <source>This page could not be drawn.</source>
        <translation>Diese Seite konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>velto::PdfRenderingIndicator</name>
    <message>
        <source>Rendering the PDF…</source>
        <translation>PDF wird erzeugt…</translation>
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
        <translation>Vorschau neu rendern (übernimmt geänderte Abbildungen, Stile und Dateien auf der Festplatte)</translation>
    </message>
    <message>
        <source>Current document only</source>
        <translation>Nur aktuelles Dokument</translation>
    </message>
    <message>
        <source>Whole manuscript — resolves @fig:/@tbl:/@eq: references across all documents</source>
        <translation>Ganzes Manuskript – löst @fig:-/@tbl:-/@eq:-Verweise über alle Dokumente auf</translation>
    </message>
    <message>
        <source>Preview scope: the current document, or the whole manuscript (resolves @fig:/@tbl:/@eq: references across documents)</source>
        <translation>Umfang der Vorschau: das aktuelle Dokument oder das ganze Manuskript (löst @fig:-/@tbl:-/@eq:-Verweise dokumentübergreifend auf)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset zoom to 100%</source>
        <translation>Zoom auf 100 % zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Preview style: %1 — choose the font and layout used by the HTML preview</source>
        <translation>Vorschaustil: %1 – Schrift und Layout der HTML-Vorschau wählen</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental). PDF: paged, print-fidelity typeset pages.</source>
        <translation>Web: auswählbares HTML, per Doppelklick zur Quelle springen (der HTML-Export von Typst ist experimentell). PDF: gesetzte Seiten wie im Druck.</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental)</source>
        <translation>Web: auswählbares HTML, per Doppelklick zur Quelle springen (der HTML-Export von Typst ist experimentell)</translation>
    </message>
    <message>
        <source>PDF: paged, print-fidelity typeset pages</source>
        <translation>PDF: gesetzte Seiten wie im Druck</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type. PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits to update them.</source>
        <translation>Web: die HTML-Vorschau, aktualisiert beim Schreiben. PDF: die tatsächlichen Druckseiten, über die PDF-Engine gerendert – nach Änderungen „Aktualisieren“ drücken.</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type</source>
        <translation>Web: die HTML-Vorschau, aktualisiert beim Schreiben</translation>
    </message>
    <message>
        <source>PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits</source>
        <translation>PDF: die tatsächlichen Druckseiten, über die PDF-Engine gerendert – nach Änderungen „Aktualisieren“ drücken</translation>
    </message>
    <message>
        <source>Rendering with Quarto — resolves cross-references, renders Mermaid, and includes code output when present. Click to turn off; re-runs on refresh, not while you type.</source>
        <translation>Rendern mit Quarto – löst Querverweise auf, rendert Mermaid und bindet vorhandene Codeausgaben ein. Klicken zum Ausschalten; läuft beim Aktualisieren neu, nicht beim Schreiben.</translation>
    </message>
    <message>
        <source>Render with Quarto to resolve references such as @fig-example and draw Mermaid diagrams. Code cells run when present.</source>
        <translation>Mit Quarto rendern, um Verweise wie @fig-example aufzulösen und Mermaid-Diagramme zu zeichnen. Vorhandene Codezellen werden ausgeführt.</translation>
    </message>
    <message>
        <source>Code cells run only in a project you trust; until then Quarto renders them without running them.</source>
        <translation>Codezellen laufen nur in einem Projekt, dem Sie vertrauen; bis dahin rendert Quarto sie, ohne sie auszuführen.</translation>
    </message>
</context>
<context>
    <name>velto::PreviewPane</name>
    <message>
        <source>Close the preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Nothing to Preview</source>
        <translation>Nichts zur Vorschau</translation>
    </message>
    <message>
        <source>Select a document to see its live preview.</source>
        <translation>Wählen Sie ein Dokument, um seine Live-Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>Open the %1 PDF in a separate window (movable and resizable)</source>
        <translation>Das PDF %1 in einem eigenen Fenster öffnen (verschieb- und skalierbar)</translation>
    </message>
    <message>
        <source>Export the %1 as PDF</source>
        <translation>%1 als PDF exportieren</translation>
    </message>
    <message>
        <source>Print the %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the PDF: </source>
        <translation>Das PDF konnte nicht exportiert werden: </translation>
    </message>
    <message>
        <source>the render was cancelled.</source>
        <translation>die Erzeugung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velto::PreviewWebView</name>
    <message>
        <source>Print “%1”</source>
        <translation>„%1“ drucken</translation>
    </message>
</context>
<context>
    <name>velto::PreviewWindow</name>
    <message>
        <source>Select a document to preview it.</source>
        <translation>Wählen Sie ein Dokument für die Vorschau.</translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <translation>Vorschau — %1</translation>
    </message>
</context>
<context>
    <name>velto::ProblemsPanel</name>
    <message>
        <source>Show All…</source>
        <translation>Alle zeigen…</translation>
    </message>
    <message>
        <source>Compile Anyway</source>
        <translation>Trotzdem kompilieren</translation>
    </message>
</context>
<context>
    <name>velto::ProjectContentView</name>
    <message>
        <source>End search</source>
        <translation>Suche beenden</translation>
    </message>
</context>
<context>
    <name>velto::ProjectHealthSheet</name>
    <message>
        <source>Project Health</source>
        <translation>Projektzustand</translation>
    </message>
    <message>
        <source>Safety, sync, and readiness for “%1”.</source>
        <translation>Sicherheit, Synchronisierung und Bereitschaft von „%1“.</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Velto Cloud</source>
        <translation>Velto Cloud</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische Sicherungen</translation>
    </message>
    <message>
        <source>Recovered conflict copies</source>
        <translation>Wiederhergestellte Konfliktkopien</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuskript</translation>
    </message>
    <message>
        <source>Manuscript check</source>
        <translation>Manuskriptprüfung</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Assets &amp; files</source>
        <translation>Material &amp; Dateien</translation>
    </message>
    <message>
        <source>Linked files</source>
        <translation>Verknüpfte Dateien</translation>
    </message>
    <message>
        <source>Project on disk</source>
        <translation>Projekt auf der Festplatte</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Größte Dateien</translation>
    </message>
    <message>
        <source>External tools</source>
        <translation>Externe Werkzeuge</translation>
    </message>
    <message>
        <source>Pandoc</source>
        <translation>Pandoc</translation>
    </message>
    <message>
        <source>PDF engines</source>
        <translation>PDF-Engines</translation>
    </message>
    <message>
        <source>This view reports status only; it never changes your manuscript.</source>
        <translation>Diese Ansicht meldet nur den Zustand; sie ändert nie Ihr Manuskript.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Show…</source>
        <translation>Zeigen…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Nothing over 256 KB — no cleanup needed.</source>
        <translation>Nichts über 256 KB – kein Aufräumen nötig.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Select jumps to the file in the binder — deleting it there removes it from the project (and, for shared projects, from the server and every device).</source>
        <translation>„Auswählen“ springt zur Datei im Binder – dort gelöscht, verschwindet sie aus dem Projekt (und bei geteilten Projekten vom Server und von jedem Gerät).</translation>
    </message>
</context>
<context>
    <name>velto::ProjectSettingsSheet</name>
    <message>
        <source>Project Settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Arbeitsablauf</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>velto::ProjectStorage</name>
    <message>
        <source>Saving has waited %1 s for the disk, which does not answer. Your text stays in this window and is saved as soon as the disk answers.</source>
        <translation>Das Sichern wartet seit %1 s auf den Datenträger, der nicht antwortet. Ihr Text bleibt in diesem Fenster und wird gesichert, sobald der Datenträger antwortet.</translation>
    </message>
    <message>
        <source> Tried %1 times since %2; it is tried again until it works.</source>
        <translation> %1 Versuche seit %2; es wird wiederholt, bis es gelingt.</translation>
    </message>
    <message>
        <source> It is tried again until it works.</source>
        <translation> Es wird wiederholt, bis es gelingt.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Erneut sichern</translation>
    </message>
    <message>
        <source>Link It</source>
        <translation>Verknüpfen</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) of the binder have no file in the project folder: they open empty. Nothing of the project was moved or deleted.</source>
        <translation>
            <numerusform>%n Dokument des Archivs hat keine Datei im Projektordner: Es öffnet sich leer. Nichts vom Projekt wurde verschoben oder gelöscht.</numerusform>
            <numerusform>%n Dokumente des Archivs haben keine Datei im Projektordner: Sie öffnen sich leer. Nichts vom Projekt wurde verschoben oder gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a file of its own by now; %2 was left as it is.</source>
        <translation>%1 hat inzwischen eine eigene Datei; %2 blieb, wie es ist.</translation>
    </message>
</context>
<context>
    <name>velto::ProjectSuggestions</name>
    <message>
        <source>This suggestion was already accepted, rejected or withdrawn.</source>
        <translation>Dieser Vorschlag wurde bereits angenommen, abgelehnt oder zurückgezogen.</translation>
    </message>
    <message>
        <source>The passage this suggestion is about is no longer in the text, so it can only be rejected.</source>
        <translation>Die Stelle, um die es in diesem Vorschlag geht, steht nicht mehr im Text, daher kann er nur abgelehnt werden.</translation>
    </message>
</context>
<context>
    <name>velto::ProjectTrustDialog</name>
    <message>
        <source>Refused even when trusted (they name a file or code; type them in Project Settings to use them):</source>
        <translation>Auch bei Vertrauen abgelehnt (sie nennen eine Datei oder Code; tragen Sie sie in den Projekteinstellungen ein, um sie zu verwenden):</translation>
    </message>
    <message>
        <source>Defaults file left out even when trusted:</source>
        <translation>Defaults-Datei auch bei Vertrauen weggelassen:</translation>
    </message>
    <message>
        <source>Run This Project’s Own Tools?</source>
        <translation>Die eigenen Werkzeuge dieses Projekts ausführen?</translation>
    </message>
    <message>
        <source>“%1” carries compile settings that run programs or read files on this computer. They came with the project, so Velto uses none of them until you say so. This is exactly what would run or be read:</source>
        <translation>„%1“ enthält Kompiliereinstellungen, die Programme ausführen oder Dateien auf diesem Computer lesen. Sie kamen mit dem Projekt, daher verwendet Velto keine davon, bevor Sie zustimmen. Genau das würde ausgeführt oder gelesen:</translation>
    </message>
    <message>
        <source>Trust only a project you know. If any of these files change later, you are asked again. Without trust the compile still runs, with the program&apos;s own settings only.</source>
        <translation>Vertrauen Sie nur einem Projekt, das Sie kennen. Ändert sich später eine dieser Dateien, werden Sie erneut gefragt. Ohne Vertrauen läuft das Kompilieren trotzdem, nur mit den eigenen Einstellungen des Programms.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Don’t Trust</source>
        <translation>Nicht vertrauen</translation>
    </message>
    <message>
        <source>Trust This Project</source>
        <translation>Diesem Projekt vertrauen</translation>
    </message>
</context>
<context>
    <name>velto::QtSpeechEngine</name>
    <message>
        <source>No speech engine is installed. Install speech-dispatcher with espeak-ng (or flite) to read aloud.</source>
        <translation>Es ist keine Sprachausgabe installiert. Installieren Sie speech-dispatcher mit espeak-ng (oder flite), um vorlesen zu lassen.</translation>
    </message>
    <message>
        <source>The speech engine could not speak.</source>
        <translation>Die Sprachausgabe konnte nicht sprechen.</translation>
    </message>
    <message>
        <source>The speech engine could not speak: %1</source>
        <translation>Die Sprachausgabe konnte nicht sprechen: %1</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Die Sprachausgabe konnte nicht starten.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Die Sprachausgabe konnte nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>velto::QuickCapturePanel</name>
    <message>
        <source>Quick Capture</source>
        <translation>Schnellnotiz</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation>Velto Writer beenden</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>A thought, a quote, a BibTeX entry…</source>
        <translation>Ein Gedanke, ein Zitat, ein BibTeX-Eintrag…</translation>
    </message>
    <message>
        <source>Clear the text</source>
        <translation>Text leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Journal Calendar</source>
        <translation>Journalkalender</translation>
    </message>
    <message>
        <source>Open the Journal Calendar in the project window</source>
        <translation>Den Journalkalender im Projektfenster öffnen</translation>
    </message>
    <message>
        <source>Add Files to Research</source>
        <translation>Dateien zur Recherche hinzufügen</translation>
    </message>
    <message>
        <source>Add files to the project&apos;s Research folder…</source>
        <translation>Dateien zum Rechercheordner des Projekts hinzufügen…</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Add to References</source>
        <translation>Zur Literatur hinzufügen</translation>
    </message>
    <message>
        <source>Add to today&apos;s journal entry (created if there isn&apos;t one)</source>
        <translation>Zum heutigen Journaleintrag hinzufügen (wird angelegt, falls keiner existiert)</translation>
    </message>
    <message>
        <source>Open a project to write in its journal</source>
        <translation>Öffnen Sie ein Projekt, um in sein Journal zu schreiben</translation>
    </message>
    <message>
        <source>Add to the project&apos;s Inbox document</source>
        <translation>Zum Dokument „Eingang“ des Projekts hinzufügen</translation>
    </message>
    <message>
        <source>Add to the Inbox — kept for the next project you open</source>
        <translation>Zum Eingang hinzufügen – aufbewahrt für das nächste Projekt, das Sie öffnen</translation>
    </message>
    <message>
        <source>Add these BibTeX entries to the project&apos;s References file; keys already there are skipped</source>
        <translation>Diese BibTeX-Einträge zur Literaturdatei des Projekts hinzufügen; vorhandene Schlüssel werden übersprungen</translation>
    </message>
    <message>
        <source>Open a project to add BibTeX to its References</source>
        <translation>Öffnen Sie ein Projekt, um BibTeX zu seiner Literatur hinzuzufügen</translation>
    </message>
    <message>
        <source>Paste BibTeX entries to add them to the project&apos;s References</source>
        <translation>BibTeX-Einträge einfügen, um sie zur Literatur des Projekts hinzuzufügen</translation>
    </message>
    <message>
        <source>Added 1 reference</source>
        <translation>1 Literaturangabe hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1 references</source>
        <translation>%1 Literaturangaben hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1, skipped %2 already there</source>
        <translation>%1 hinzugefügt, %2 bereits vorhandene übersprungen</translation>
    </message>
    <message>
        <source>Already in References: %1</source>
        <translation>Bereits in der Literatur: %1</translation>
    </message>
    <message>
        <source>That BibTeX couldn&apos;t be read — check its braces and commas.</source>
        <translation>Dieses BibTeX ließ sich nicht lesen – prüfen Sie Klammern und Kommas.</translation>
    </message>
    <message>
        <source>Add to Research</source>
        <translation>Zur Recherche hinzufügen</translation>
    </message>
    <message>
        <source>Choose files to copy into “%1” ▸ Research.</source>
        <translation>Dateien wählen, die nach „%1“ ▸ Recherche kopiert werden.</translation>
    </message>
</context>
<context>
    <name>velto::QuickCaptureTray</name>
    <message>
        <source>Velto Writer Quick Capture</source>
        <translation>Velto Writer Schnellerfassung</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Schnellnotiz</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation>Velto Writer beenden</translation>
    </message>
</context>
<context>
    <name>velto::QuickOpenDialog</name>
    <message>
        <source>Open a document…</source>
        <translation>Ein Dokument öffnen…</translation>
    </message>
    <message>
        <source>Quick Open</source>
        <translation>Schnell öffnen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>All Documents</source>
        <translation>Alle Dokumente</translation>
    </message>
</context>
<context>
    <name>velto::QuickReferenceWindow</name>
    <message>
        <source>Show the inspector</source>
        <translation>Inspektor zeigen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation>Dieses Fenster nicht mehr im Vordergrund halten</translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation>Dieses Fenster im Vordergrund halten (anheften)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>This document is no longer in the project.</source>
        <translation>Dieses Dokument ist nicht mehr im Projekt.</translation>
    </message>
    <message>
        <source>Folders can&apos;t be detached — open one of their documents.</source>
        <translation>Ordner lassen sich nicht lösen — öffnen Sie eines ihrer Dokumente.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>%1 words in this document</source>
        <translation>%1 Wörter in diesem Dokument</translation>
    </message>
    <message>
        <source>%1 of %2 words toward this document&apos;s goal</source>
        <translation>%1 von %2 Wörtern auf dem Weg zum Ziel dieses Dokuments</translation>
    </message>
</context>
<context>
    <name>velto::ReadAloudController</name>
    <message>
        <source>Reading aloud stopped: the speech engine did not answer.</source>
        <translation>Vorlesen beendet: Die Sprachausgabe hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Reading aloud stopped: nothing was heard. The speech engine did not begin to speak within a few seconds; check that this computer has a working sound output.</source>
        <translation>Vorlesen beendet: Es war nichts zu hören. Die Sprachausgabe hat nicht innerhalb weniger Sekunden zu sprechen begonnen; prüfen Sie, ob dieser Computer eine funktionierende Tonausgabe hat.</translation>
    </message>
    <message>
        <source>Reading aloud stopped: the speech engine stopped in the middle of a sentence and did not go on.</source>
        <translation>Vorlesen beendet: Die Sprachausgabe hat mitten im Satz aufgehört und nicht weitergemacht.</translation>
    </message>
</context>
<context>
    <name>velto::ReadOnlyNoticeStrip</name>
    <message>
        <source>This document is open read-only, and its file is never written over. %1</source>
        <translation>Dieses Dokument ist schreibgeschützt geöffnet, und seine Datei wird nie überschrieben. %1</translation>
    </message>
</context>
<context>
    <name>velto::ReadingPane</name>
    <message>
        <source>Couldn’t Quote This Selection</source>
        <translation>Diese Auswahl ließ sich nicht zitieren</translation>
    </message>
    <message>
        <source>Select text in the preview and try again.</source>
        <translation>Text in der Vorschau auswählen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Citation key matched from the bibliography by title</source>
        <translation>Zitierschlüssel über den Titel im Literaturverzeichnis gefunden</translation>
    </message>
    <message>
        <source>Find in PDF</source>
        <translation>Im PDF suchen</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Highlight the selected passage in the PDF (select a highlighted passage and click again to remove it). Saved into the PDF file itself, so it shows in other PDF readers too.</source>
        <translation>Die ausgewählte Passage im PDF hervorheben (eine hervorgehobene Passage auswählen und erneut klicken, um sie zu entfernen). Wird in der PDF-Datei selbst gespeichert und erscheint so auch in anderen PDF-Readern.</translation>
    </message>
    <message>
        <source>Attach a note to the selected passage — saved in the PDF as a comment, readable in other PDF readers</source>
        <translation>Eine Notiz an die ausgewählte Passage heften – im PDF als Kommentar gespeichert, in anderen PDF-Readern lesbar</translation>
    </message>
    <message>
        <source>Your notes and highlights in this PDF</source>
        <translation>Ihre Notizen und Hervorhebungen in diesem PDF</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitieren</translation>
    </message>
    <message>
        <source>Insert the selected passage into the document as a block quote with its citation and page</source>
        <translation>Die ausgewählte Passage als Blockzitat mit Quellenangabe und Seite ins Dokument einfügen</translation>
    </message>
    <message>
        <source>Cite</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Insert a citation at the caret — the matched reference, or pick one (with the page, if a passage is selected)</source>
        <translation>Eine Quellenangabe an der Einfügemarke einfügen – die gefundene Literaturangabe oder eine gewählte (mit Seite, wenn eine Passage ausgewählt ist)</translation>
    </message>
    <message>
        <source>Select text in the Office preview, then insert it as a block quote with its matched citation</source>
        <translation>Text in der Office-Vorschau auswählen und dann als Blockzitat mit der gefundenen Quellenangabe einfügen</translation>
    </message>
    <message>
        <source>Close the reading pane</source>
        <translation>Lesebereich schließen</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1.</source>
        <translation>%1 ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The preview has no selected text. Select a passage in the preview first. If this file&apos;s preview doesn&apos;t show its text, open it in its Office app to copy the passage.</source>
        <translation>In der Vorschau ist kein Text ausgewählt. Wählen Sie zuerst eine Passage in der Vorschau. Zeigt die Vorschau dieser Datei ihren Text nicht, öffnen Sie sie in ihrem Office-Programm, um die Passage zu kopieren.</translation>
    </message>
    <message>
        <source>Cite %1</source>
        <translation>%1 zitieren</translation>
    </message>
    <message>
        <source>No references yet — add a .bib file to the project</source>
        <translation>Noch keine Literatur – fügen Sie dem Projekt eine .bib-Datei hinzu</translation>
    </message>
    <message>
        <source>Or choose another</source>
        <translation>Oder eine andere wählen</translation>
    </message>
    <message>
        <source>Choose a reference</source>
        <translation>Literaturangabe wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>No notes or highlights yet.
Select a passage, then use the highlighter or the note button.</source>
        <translation>Noch keine Notizen oder Hervorhebungen.
Wählen Sie eine Passage und nutzen Sie dann den Textmarker oder die Notiz-Schaltfläche.</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>p. %1</source>
        <translation>S. %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>velto::RecoverView</name>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing has been lost.</source>
        <translation>Es ist nichts verloren gegangen.</translation>
    </message>
    <message>
        <source>When two devices edit one document at once, the copy that loses is kept here instead of being discarded.</source>
        <translation>Wenn zwei Geräte ein Dokument gleichzeitig bearbeiten, wird die unterlegene Kopie hier aufbewahrt, statt verworfen zu werden.</translation>
    </message>
    <message>
        <source>Select a copy to compare it with the document.</source>
        <translation>Wählen Sie eine Kopie, um sie mit dem Dokument zu vergleichen.</translation>
    </message>
    <message>
        <source>Delete Copy</source>
        <translation>Kopie löschen</translation>
    </message>
    <message>
        <source>Take Back…</source>
        <translation>Zurückholen…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No conflict copies</source>
        <translation>Keine Konfliktkopien</translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(s)</source>
        <translation>
            <numerusform>%n Konfliktkopie</numerusform>
            <numerusform>%n Konfliktkopien</numerusform>
        </translation>
    </message>
    <message>
        <source>· several documents have this name</source>
        <translation>· mehrere Dokumente haben diesen Namen</translation>
    </message>
    <message>
        <source>· document deleted</source>
        <translation>· Dokument gelöscht</translation>
    </message>
    <message>
        <source>+%1 in copy</source>
        <translation>+%1 in der Kopie</translation>
    </message>
    <message>
        <source>−%1 not in copy</source>
        <translation>−%1 nicht in der Kopie</translation>
    </message>
</context>
<context>
    <name>velto::ReferencesPanel</name>
    <message>
        <source>Search references…</source>
        <translation>Literaturangaben durchsuchen…</translation>
    </message>
    <message>
        <source>Reload .bib files and refresh the reference list</source>
        <translation>.bib-Dateien neu laden und die Literaturliste aktualisieren</translation>
    </message>
    <message>
        <source>DOI…</source>
        <translation>DOI…</translation>
    </message>
    <message>
        <source>Import a reference by DOI</source>
        <translation>Eine Literaturangabe per DOI importieren</translation>
    </message>
    <message>
        <source>Zotero…</source>
        <translation>Zotero…</translation>
    </message>
    <message>
        <source>Find and import a reference from Zotero</source>
        <translation>Eine Literaturangabe aus Zotero suchen und importieren</translation>
    </message>
    <message>
        <source>Repeated keys: keep each key&apos;s FIRST entry (the one citations already use) and remove the repeats</source>
        <translation>Wiederholte Schlüssel: für jeden Schlüssel den ERSTEN Eintrag behalten (den die Zitate bereits verwenden) und die Wiederholungen entfernen</translation>
    </message>
    <message>
        <source>Delete the selected entries from the bibliography (Delete)</source>
        <translation>Die gewählten Einträge aus der Bibliografie löschen (Entf)</translation>
    </message>
    <message>
        <source>Cite the selected entries at the cursor — one [@a; @b; …] citation</source>
        <translation>Die gewählten Einträge an der Einfügemarke zitieren — ein Zitat [@a; @b; …]</translation>
    </message>
    <message>
        <source>No references yet.
Paste a BibTeX entry above, or add .bib files
to the project&apos;s Bibliography folder.</source>
        <translation>Noch keine Literaturangaben.
Fügen Sie oben einen BibTeX-Eintrag ein oder legen Sie .bib-Dateien
in den Bibliografie-Ordner des Projekts.</translation>
    </message>
    <message>
        <source>The BibTeX source is removed from the project&apos;s .bib file. Documents citing these keys keep the raw @key text.</source>
        <translation>Die BibTeX-Quelle wird aus der .bib-Datei des Projekts entfernt. Dokumente, die diese Schlüssel zitieren, behalten den rohen @Schlüssel-Text.</translation>
    </message>
    <message>
        <source>Remove repeated BibTeX entries?</source>
        <translation>Wiederholte BibTeX-Einträge entfernen?</translation>
    </message>
    <message>
        <source>For every key that appears more than once, the FIRST entry is kept (the one citations already resolve to) and the repeats are removed. Entries flagged as “similar” (same title under different keys) are left alone.</source>
        <translation>Für jeden Schlüssel, der mehr als einmal vorkommt, wird der ERSTE Eintrag behalten (auf den die Zitate bereits verweisen) und die Wiederholungen werden entfernt. Als „ähnlich“ markierte Einträge (gleicher Titel unter verschiedenen Schlüsseln) bleiben unberührt.</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Duplikate bereinigen</translation>
    </message>
</context>
<context>
    <name>velto::RenameLineEdit</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>velto::RenameProjectAlert</name>
    <message>
        <source>Rename Project</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <source>This renames the project file itself, so the window title and the file always agree.</source>
        <translation>Damit wird die Projektdatei selbst umbenannt, sodass Fenstertitel und Datei immer übereinstimmen.</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>velto::ResearchFileViewer</name>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Markdown-Link kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation>Wird vom Cloud-Laufwerk geladen…</translation>
    </message>
    <message>
        <source>Couldn’t download this file from the cloud drive.</source>
        <translation>Diese Datei konnte nicht vom Cloud-Laufwerk geladen werden.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>velto::ResizableSplitHandle</name>
    <message>
        <source>Drag to resize panes</source>
        <translation>Ziehen, um die Bereiche anzupassen</translation>
    </message>
    <message>
        <source>Resize pane divider</source>
        <translation>Trennlinie der Bereiche verschieben</translation>
    </message>
</context>
<context>
    <name>velto::ResizeGrip</name>
    <message>
        <source>Drag to resize</source>
        <translation>Ziehen, um die Größe zu ändern</translation>
    </message>
</context>
<context>
    <name>velto::ReviewBar</name>
    <message>
        <source>Review one author&apos;s changes only</source>
        <translation>Nur die Änderungen eines Autors prüfen</translation>
    </message>
    <message>
        <source>Previous change (%1)</source>
        <translation>Vorherige Änderung (%1)</translation>
    </message>
    <message>
        <source>Next change (%1)</source>
        <translation>Nächste Änderung (%1)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Reject this change (%1)</source>
        <translation>Diese Änderung ablehnen (%1)</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Accept this change (%1)</source>
        <translation>Diese Änderung annehmen (%1)</translation>
    </message>
    <message>
        <source>Accept or reject every change</source>
        <translation>Jede Änderung annehmen oder ablehnen</translation>
    </message>
    <message>
        <source>Hide the review bar</source>
        <translation>Die Überarbeitungsleiste ausblenden</translation>
    </message>
    <message>
        <source>All authors</source>
        <translation>Alle Autoren</translation>
    </message>
</context>
<context>
    <name>velto::ReviewDiffView</name>
    <message>
        <source>Reviewing changes — read-only. Accept or reject in the inspector.</source>
        <translation>Änderungen werden geprüft — schreibgeschützt. Annehmen oder ablehnen im Inspektor.</translation>
    </message>
    <message>
        <source>All Markup shows the diff; No Markup shows the result if accepted; Original shows the text as it reads now.</source>
        <translation>„Alle Markierungen“ zeigt den Vergleich; „Keine Markierungen“ zeigt das Ergebnis bei Annahme; „Original“ zeigt den Text, wie er jetzt lautet.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>velto::ReviewPanel</name>
    <message>
        <source>Select a document to see its comments and suggested changes.</source>
        <translation>Wählen Sie ein Dokument, um seine Kommentare und Änderungsvorschläge zu sehen.</translation>
    </message>
</context>
<context>
    <name>velto::RewritePromptsEditor</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Delete this prompt</source>
        <translation>Diesen Prompt löschen</translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheet</name>
    <message>
        <source>Rewrite Selection</source>
        <translation>Auswahl umschreiben</translation>
    </message>
    <message>
        <source>Save this instruction to your prompts</source>
        <translation>Diese Anweisung in Ihren Prompts speichern</translation>
    </message>
    <message>
        <source>Edit rewrite</source>
        <translation>Umschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Edit the suggestion directly; turn off to see it as a diff again</source>
        <translation>Den Vorschlag direkt bearbeiten; ausschalten, um ihn wieder als Vergleich zu sehen</translation>
    </message>
    <message>
        <source>Paste Rewrite</source>
        <translation>Umschreibung einfügen</translation>
    </message>
    <message>
        <source>Copy Claude&apos;s rewrite, then click here to compare it with your original</source>
        <translation>Kopieren Sie die Umschreibung von Claude und klicken Sie dann hier, um sie mit Ihrem Original zu vergleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Suggest Edits</source>
        <translation>Änderungen vorschlagen</translation>
    </message>
    <message>
        <source>Apply as review suggestions — each change accepted or rejected in the inspector, attributed to the assistant</source>
        <translation>Als Überarbeitungsvorschläge anwenden — jede Änderung wird im Inspektor angenommen oder abgelehnt und dem Assistenten zugeschrieben</translation>
    </message>
    <message>
        <source>No saved prompts</source>
        <translation>Keine gespeicherten Prompts</translation>
    </message>
    <message>
        <source>Apply the rewrite directly, without review</source>
        <translation>Die Umschreibung direkt anwenden, ohne Prüfung</translation>
    </message>
    <message>
        <source>Saved prompts — add, edit, or delete them in %1</source>
        <translation>Gespeicherte Prompts — hinzufügen, bearbeiten oder löschen unter %1</translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheetState</name>
    <message>
        <source>The passage was changed or closed in the editor after it was sent, so the rewrite can&apos;t be put in its place. Copy what you need from it, then Cancel and rewrite the passage again.</source>
        <translation>Die Stelle wurde im Editor geändert oder geschlossen, nachdem sie gesendet wurde, daher kann die Umschreibung nicht an ihren Platz gesetzt werden. Kopieren Sie, was Sie daraus brauchen, brechen Sie dann ab und schreiben Sie die Stelle erneut um.</translation>
    </message>
    <message>
        <source>Send to Claude</source>
        <translation>An Claude senden</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Umschreiben</translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in. Press Return there, copy the rewrite, then Paste Rewrite.</source>
        <translation>In Claude mit ausgefülltem Prompt geöffnet. Drücken Sie dort die Eingabetaste, kopieren Sie die Umschreibung und wählen Sie dann „Umschreibung einfügen“.</translation>
    </message>
    <message>
        <source> The passage is on your clipboard instead.</source>
        <translation> Die Stelle liegt stattdessen in Ihrer Zwischenablage.</translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s rewrite first.</source>
        <translation>Die Zwischenablage ist leer — kopieren Sie zuerst die Umschreibung von Claude.</translation>
    </message>
    <message>
        <source>That&apos;s the passage you sent, not a rewrite of it.</source>
        <translation>Das ist die Stelle, die Sie gesendet haben, keine Umschreibung davon.</translation>
    </message>
    <message>
        <source>Pasted — check the diff, then Replace.</source>
        <translation>Eingefügt — prüfen Sie den Vergleich, dann „Ersetzen“.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s) · sends the selected text</source>
        <translation>
            <numerusform>%Ln Wort · sendet den markierten Text</numerusform>
            <numerusform>%Ln Wörter · sendet den markierten Text</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::ScriveningsStack</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Open alone</source>
        <translation>Allein öffnen</translation>
    </message>
    <message>
        <source>Open only this document, without its subdocuments</source>
        <translation>Nur dieses Dokument öffnen, ohne seine Unterdokumente</translation>
    </message>
</context>
<context>
    <name>velto::SearchResultsView</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save this search as a collection — rerun it live from the binder&apos;s ✨ menu or %1</source>
        <translation>Diese Suche als Sammlung speichern — live neu ausführen aus dem ✨-Menü des Binders oder %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Keine Treffer.</translation>
    </message>
</context>
<context>
    <name>velto::SectionMarkupField</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Insert markup</source>
        <translation>Markup einfügen</translation>
    </message>
</context>
<context>
    <name>velto::SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>velto::ShapePalette</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Block Arrow</source>
        <translation>Blockpfeil</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Doppelpfeil</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Sprechblase</translation>
    </message>
    <message>
        <source>Callout</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectBadge</name>
    <message>
        <source>Shared project links and collaborator permissions</source>
        <translation>Links freigegebener Projekte und Rechte der Mitarbeitenden</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Freigegeben</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectPopover</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The link for this permission level</source>
        <translation>Der Link für diese Berechtigungsstufe</translation>
    </message>
    <message>
        <source>Shared Project</source>
        <translation>Freigegebenes Projekt</translation>
    </message>
    <message>
        <source>Share a link with the permission level you want to give. Collaborators open the project in Velto Writer.</source>
        <translation>Geben Sie einen Link mit der gewünschten Berechtigungsstufe weiter. Mitarbeitende öffnen das Projekt in Velto Writer.</translation>
    </message>
    <message>
        <source>Links by permission</source>
        <translation>Links nach Berechtigung</translation>
    </message>
    <message>
        <source>Each link contains the decryption key. Share only with its intended recipient.</source>
        <translation>Jeder Link enthält den Entschlüsselungsschlüssel. Geben Sie ihn nur an den vorgesehenen Empfänger weiter.</translation>
    </message>
    <message>
        <source>Current access link</source>
        <translation>Aktueller Zugangslink</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Editing now</source>
        <translation>Bearbeitet gerade</translation>
    </message>
    <message>
        <source>End-to-End Encrypted</source>
        <translation>Ende-zu-Ende-verschlüsselt</translation>
    </message>
    <message>
        <source>Documents, the binder, and research files are sealed on this computer with AES-256-GCM before upload — the server stores only ciphertext it can&apos;t read. The decryption key is included in each link and this computer&apos;s keyring; without a complete link the contents can&apos;t be recovered, so keep the owner link safe.</source>
        <translation>Dokumente, Binder und Recherchedateien werden vor dem Hochladen auf diesem Computer mit AES-256-GCM versiegelt — der Server speichert nur Chiffretext, den er nicht lesen kann. Der Entschlüsselungsschlüssel steckt in jedem Link und im Schlüsselbund dieses Computers; ohne vollständigen Link lässt sich der Inhalt nicht wiederherstellen, bewahren Sie also den Eigentümerlink sicher auf.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete the recovery box from Velto Cloud — the key stays in your links and keyrings</source>
        <translation>Die Wiederherstellungskapsel aus Velto Cloud löschen — der Schlüssel bleibt in Ihren Links und Schlüsselbunden</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectState</name>
    <message>
        <source>Loading permission links…</source>
        <translation>Berechtigungslinks werden geladen…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load share links: %1</source>
        <translation>Die Freigabelinks konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Separate permission links aren&apos;t available from this server.</source>
        <translation>Getrennte Berechtigungslinks sind auf diesem Server nicht verfügbar.</translation>
    </message>
    <message>
        <source>No recovery passphrase — the key exists only in this link and your devices&apos; keyrings.</source>
        <translation>Keine Wiederherstellungs-Passphrase — der Schlüssel existiert nur in diesem Link und den Schlüsselbunden Ihrer Geräte.</translation>
    </message>
    <message>
        <source>Recovery passphrase set (hint: %1) — the key can be unlocked from your account on any device.</source>
        <translation>Wiederherstellungs-Passphrase festgelegt (Hinweis: %1) — der Schlüssel lässt sich auf jedem Gerät über Ihr Konto entsperren.</translation>
    </message>
    <message>
        <source>Recovery passphrase set — the key can be unlocked from your account on any device.</source>
        <translation>Wiederherstellungs-Passphrase festgelegt — der Schlüssel lässt sich auf jedem Gerät über Ihr Konto entsperren.</translation>
    </message>
    <message>
        <source>Change Passphrase…</source>
        <translation>Passphrase ändern…</translation>
    </message>
    <message>
        <source>Set Recovery Passphrase…</source>
        <translation>Wiederherstellungs-Passphrase festlegen…</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the passphrase: %1</source>
        <translation>Die Passphrase konnte nicht festgelegt werden: %1</translation>
    </message>
    <message>
        <source>Remove the recovery passphrase?</source>
        <translation>Die Wiederherstellungs-Passphrase entfernen?</translation>
    </message>
    <message>
        <source>The key then exists only in your share links and your devices&apos; keyrings. A device without them can&apos;t open the project.</source>
        <translation>Der Schlüssel existiert dann nur noch in Ihren Freigabelinks und den Schlüsselbunden Ihrer Geräte. Ein Gerät ohne sie kann das Projekt nicht öffnen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove it: %1</source>
        <translation>Sie konnte nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>velto::SingleFileRow</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velto::SingleFileSidebar</name>
    <message>
        <source>Choose how documents are sorted</source>
        <translation>Wählen, wie Dokumente sortiert werden</translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation>Sortieren nach </translation>
    </message>
    <message>
        <source>Document Binder</source>
        <translation>Dokument-Binder</translation>
    </message>
    <message>
        <source>No open text files.</source>
        <translation>Keine offenen Textdateien.</translation>
    </message>
    <message>
        <source>No files match this search.</source>
        <translation>Keine Datei passt zu dieser Suche.</translation>
    </message>
    <message>
        <source>Matches in Document Binder</source>
        <translation>Treffer im Dokument-Binder</translation>
    </message>
    <message>
        <source>No matches in open files.</source>
        <translation>Keine Treffer in offenen Dateien.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>No headings in this file.</source>
        <translation>Keine Überschriften in dieser Datei.</translation>
    </message>
    <message>
        <source>%1 · line %2</source>
        <translation>%1 · Zeile %2</translation>
    </message>
    <message>
        <source>Untitled heading</source>
        <translation>Überschrift ohne Titel</translation>
    </message>
    <message>
        <source>Standalone File</source>
        <translation>Einzelne Datei</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Show the file in the file manager</source>
        <translation>Die Datei im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter open files and search their text</source>
        <translation>Offene Dateien filtern und ihren Text durchsuchen</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Search open files (Ctrl+Shift+F)</source>
        <translation>Offene Dateien durchsuchen (Strg+Umschalt+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New file (click) — or open an existing one (arrow)</source>
        <translation>Neue Datei (Klick) – oder eine vorhandene öffnen (Pfeil)</translation>
    </message>
    <message>
        <source>New or open a file</source>
        <translation>Datei anlegen oder öffnen</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Neue Datei…</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotNamerAlert</name>
    <message>
        <source>Take Snapshot</source>
        <translation>Schnappschuss erstellen</translation>
    </message>
    <message>
        <source>A named copy of this document, kept in the project. Browse Snapshots (%1) compares and restores it.</source>
        <translation>Eine benannte Kopie dieses Dokuments, im Projekt aufbewahrt. „Schnappschüsse durchsuchen“ (%1) vergleicht und stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotsInspectorPane</name>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Take a snapshot of the text as it is now (Alt+S)</source>
        <translation>Einen Schnappschuss des Textes in seinem jetzigen Zustand erstellen (Alt+S)</translation>
    </message>
    <message>
        <source>Delete the selected snapshot</source>
        <translation>Den gewählten Schnappschuss löschen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Show what changed between the selected snapshot and the current text</source>
        <translation>Zeigen, was sich zwischen dem gewählten Schnappschuss und dem aktuellen Text geändert hat</translation>
    </message>
    <message>
        <source>More — rename, review as tracked changes, the full Snapshots window</source>
        <translation>Mehr — umbenennen, als nachverfolgte Änderungen prüfen, das vollständige Schnappschussfenster</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Als nachverfolgte Änderungen prüfen…</translation>
    </message>
    <message>
        <source>Open Snapshots Window…</source>
        <translation>Schnappschussfenster öffnen…</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Replace the text with the selected snapshot (the current text is snapshotted first)</source>
        <translation>Den Text durch den gewählten Schnappschuss ersetzen (vom aktuellen Text wird zuerst ein Schnappschuss erstellt)</translation>
    </message>
    <message>
        <source>No snapshots yet</source>
        <translation>Noch keine Schnappschüsse</translation>
    </message>
    <message>
        <source>Click + before a big revision; rolling back is one click from here.</source>
        <translation>Klicken Sie vor einer großen Überarbeitung auf +; das Zurücksetzen ist von hier aus ein Klick.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Select a snapshot to see its text.</source>
        <translation>Wählen Sie einen Schnappschuss, um seinen Text zu sehen.</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Wird verglichen…</translation>
    </message>
    <message>
        <source>Delete this snapshot?</source>
        <translation>Diesen Schnappschuss löschen?</translation>
    </message>
    <message>
        <source>The snapshot is removed from the project. The document itself isn&apos;t changed.</source>
        <translation>Der Schnappschuss wird aus dem Projekt entfernt. Das Dokument selbst ändert sich nicht.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Roll back to this snapshot?</source>
        <translation>Auf diesen Schnappschuss zurücksetzen?</translation>
    </message>
    <message>
        <source>Rename Snapshot</source>
        <translation>Schnappschuss umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Roll Back…</source>
        <translation>Zurücksetzen…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>The snapshot matches the current text.</source>
        <translation>Der Schnappschuss stimmt mit dem aktuellen Text überein.</translation>
    </message>
    <message>
        <source>The document&apos;s text is replaced by the snapshot&apos;s. The current text is kept as a snapshot first (“Before restore”), and %1 works too.</source>
        <translation>Der Text des Dokuments wird durch den des Schnappschusses ersetzt. Der aktuelle Text wird zuerst als Schnappschuss aufbewahrt („Vor der Wiederherstellung“), und auch %1 funktioniert.</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotsView</name>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Label (optional)</source>
        <translation>Bezeichnung (optional)</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Schnappschuss erstellen</translation>
    </message>
    <message>
        <source>No snapshots yet.</source>
        <translation>Noch keine Schnappschüsse.</translation>
    </message>
    <message>
        <source>Take one before a big revision — restoring and comparing are always one click from here.</source>
        <translation>Erstellen Sie einen vor einer großen Überarbeitung — Wiederherstellen und Vergleichen sind von hier aus immer ein Klick.</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Nur Änderungen</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Compare the selected snapshot against the current text or another snapshot</source>
        <translation>Den gewählten Schnappschuss mit dem aktuellen Text oder einem anderen Schnappschuss vergleichen</translation>
    </message>
    <message>
        <source>Current text</source>
        <translation>Aktueller Text</translation>
    </message>
    <message>
        <source>vs current text</source>
        <translation>mit aktuellem Text</translation>
    </message>
    <message>
        <source>Select a snapshot to compare it with the current text.</source>
        <translation>Wählen Sie einen Schnappschuss, um ihn mit dem aktuellen Text zu vergleichen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep a Local Copy</source>
        <translation>Eine lokale Kopie behalten</translation>
    </message>
    <message>
        <source>Copy this snapshot into the project on this computer (it keeps its id, so it lists once)</source>
        <translation>Diesen Schnappschuss in das Projekt auf diesem Computer kopieren (er behält seine ID und erscheint daher nur einmal)</translation>
    </message>
    <message>
        <source>Review as Changes…</source>
        <translation>Als Änderungen prüfen…</translation>
    </message>
    <message>
        <source>Bring this snapshot in as tracked changes to accept or reject each difference, instead of replacing the text.</source>
        <translation>Diesen Schnappschuss als nachverfolgte Änderungen übernehmen, um jeden Unterschied anzunehmen oder abzulehnen, statt den Text zu ersetzen.</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Snapshots of “%1”</source>
        <translation>Schnappschüsse von „%1“</translation>
    </message>
    <message>
        <source>On Velto Cloud — taken on the web or another device</source>
        <translation>In Velto Cloud — im Web oder auf einem anderen Gerät erstellt</translation>
    </message>
    <message>
        <source>Checking Velto Cloud…</source>
        <translation>Velto Cloud wird geprüft…</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Rename Snapshot</source>
        <translation>Schnappschuss umbenennen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Can&apos;t roll back this change</source>
        <translation>Diese Änderung lässt sich nicht zurücksetzen</translation>
    </message>
    <message>
        <source>The document changed since this comparison was made. The comparison has been refreshed — try again.</source>
        <translation>Das Dokument hat sich seit diesem Vergleich geändert. Der Vergleich wurde aktualisiert — versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Als nachverfolgte Änderungen prüfen…</translation>
    </message>
    <message>
        <source>vs %1</source>
        <translation>mit %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SoundOutput</name>
    <message>
        <source>Reading aloud stopped: nothing can be heard, because this computer has no working sound output (no sound server such as PipeWire or PulseAudio, and no sound card). Read Aloud needs one.</source>
        <translation>Vorlesen beendet: Es ist nichts zu hören, weil dieser Computer keine funktionierende Tonausgabe hat (kein Soundserver wie PipeWire oder PulseAudio und keine Soundkarte). Vorlesen braucht eine.</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesEditor</name>
    <message>
        <source>Add Span Style</source>
        <translation>Textstil hinzufügen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Examples: &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Add the same selector more than once to combine looks. Editor only.</source>
        <translation>Beispiele: &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Fügen Sie denselben Selektor mehrmals hinzu, um Darstellungen zu kombinieren. Nur im Editor.</translation>
    </message>
    <message>
        <source>class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Use .class, #id, or key=value (for example, v=guide).</source>
        <translation>Verwenden Sie .klasse, #id oder schlüssel=wert (zum Beispiel v=guide).</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Remove this span style</source>
        <translation>Diesen Textstil entfernen</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesSheet</name>
    <message>
        <source>Span Styles</source>
        <translation>Textstile</translation>
    </message>
    <message>
        <source>Span styles</source>
        <translation>Textstile</translation>
    </message>
    <message>
        <source>Map Markdown classes to editor-only looks.</source>
        <translation>Markdown-Klassen Darstellungen nur im Editor zuordnen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>velto::SpellingPanel</name>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Ersetzung</translation>
    </message>
    <message>
        <source>Guesses:</source>
        <translation>Vorschläge:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Lernen</translation>
    </message>
    <message>
        <source>&amp;Dictionary:</source>
        <translation>&amp;Wörterbuch:</translation>
    </message>
    <message>
        <source>This &amp;document</source>
        <translation>Dieses &amp;Dokument</translation>
    </message>
    <message>
        <source>The whole &amp;project</source>
        <translation>Das ganze &amp;Projekt</translation>
    </message>
    <message>
        <source>The whole &amp;file</source>
        <translation>Die ganze &amp;Datei</translation>
    </message>
    <message>
        <source>Use for:</source>
        <translation>Verwenden für:</translation>
    </message>
    <message>
        <source>Loading the dictionary…</source>
        <translation>Wörterbuch wird geladen…</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install one with your package manager (for example hunspell-en-us or hunspell-de-de), then open this panel again.</source>
        <translation>Es ist kein Rechtschreibwörterbuch installiert. Installieren Sie eines mit Ihrer Paketverwaltung (zum Beispiel hunspell-en-us oder hunspell-de-de) und öffnen Sie dieses Fenster dann erneut.</translation>
    </message>
    <message>
        <source>No misspelled words.</source>
        <translation>Keine falsch geschriebenen Wörter.</translation>
    </message>
    <message>
        <source>Not in the dictionary: “%1”</source>
        <translation>Nicht im Wörterbuch: „%1“</translation>
    </message>
</context>
<context>
    <name>velto::SprintController</name>
    <message numerus="yes">
        <source>Sprint over — %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint beendet — %1 Wort in %2 Min.</numerusform>
            <numerusform>Sprint beendet — %1 Wörter in %2 Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sprint: %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint: %1 Wort in %2 Min.</numerusform>
            <numerusform>Sprint: %1 Wörter in %2 Min.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SprintPill</name>
    <message>
        <source>End the sprint</source>
        <translation>Den Sprint beenden</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln word(s)</source>
        <translation>
            <numerusform>+%Ln Wort</numerusform>
            <numerusform>+%Ln Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::StatusBarTexts</name>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source> words</source>
        <translation> Wörter</translation>
    </message>
    <message>
        <source> min read</source>
        <translation> Min. Lesezeit</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>velto::StorageNoticeBar</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velto::StoragePane</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Remove Stale Temporary Files</source>
        <translation>Veraltete temporäre Dateien entfernen</translation>
    </message>
    <message>
        <source>Velto Writer storage</source>
        <translation>Speicher von Velto Writer</translation>
    </message>
    <message>
        <source>Measuring Velto storage…</source>
        <translation>Speicher von Velto wird gemessen…</translation>
    </message>
    <message>
        <source>Storage details aren’t available yet.</source>
        <translation>Speicherdetails sind noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>App support and backups</source>
        <translation>Programmdaten und Sicherungen</translation>
    </message>
    <message>
        <source>Regenerable cache</source>
        <translation>Wiederherstellbarer Cache</translation>
    </message>
    <message>
        <source>Temporary render files</source>
        <translation>Temporäre Renderdateien</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Älter als 30 Tage</translation>
    </message>
    <message>
        <source>Projects and external tools aren’t included. This view measures only Velto’s own support files, cache, and generated render scratch files.</source>
        <translation>Projekte und externe Werkzeuge sind nicht enthalten. Diese Ansicht misst nur die eigenen Programmdateien, den Cache und die erzeugten Render-Zwischendateien von Velto.</translation>
    </message>
    <message>
        <source>Automatic cleanup</source>
        <translation>Automatisches Aufräumen</translation>
    </message>
    <message>
        <source>At launch, Velto removes only its own temporary compile and preview files older than 30 days. Project folders and other apps’ files are never scanned or changed.</source>
        <translation>Beim Start entfernt Velto nur eigene temporäre Kompilier- und Vorschaudateien, die älter als 30 Tage sind. Projektordner und Dateien anderer Programme werden nie durchsucht oder geändert.</translation>
    </message>
    <message>
        <source>Advanced…</source>
        <translation>Erweitert…</translation>
    </message>
    <message>
        <source>Remove stale Velto temporary files?</source>
        <translation>Veraltete temporäre Dateien von Velto entfernen?</translation>
    </message>
    <message>
        <source>Only Velto-generated compile and preview scratch files older than 30 days will be removed.</source>
        <translation>Es werden nur von Velto erzeugte Kompilier- und Vorschau-Zwischendateien entfernt, die älter als 30 Tage sind.</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Dateien entfernen</translation>
    </message>
    <message>
        <source>No stale Velto temporary files needed removal.</source>
        <translation>Es mussten keine veralteten temporären Dateien von Velto entfernt werden.</translation>
    </message>
    <message>
        <source>Removed </source>
        <translation>Entfernt: </translation>
    </message>
    <message>
        <source> file(s), freeing </source>
        <translation> Datei(en), frei geworden: </translation>
    </message>
</context>
<context>
    <name>velto::StyleTab</name>
    <message>
        <source>Bibliography:</source>
        <translation>Literaturverzeichnis:</translation>
    </message>
    <message>
        <source>The CSL style used by every renderer and the preview — download styles from the Zotero style repository</source>
        <translation>Der CSL-Stil, den jeder Renderer und die Vorschau verwenden – Stile gibt es im Zotero-Stilverzeichnis</translation>
    </message>
    <message>
        <source>Citation style:</source>
        <translation>Zitierstil:</translation>
    </message>
    <message>
        <source>A .docx whose styles format the compiled Word document — e.g. a journal or thesis template. In Word: modify a document’s styles, save it, choose it here.</source>
        <translation>Eine .docx, deren Formatvorlagen das kompilierte Word-Dokument formatieren – etwa die Vorlage einer Zeitschrift oder Hochschule. In Word: die Formatvorlagen eines Dokuments anpassen, speichern und hier wählen.</translation>
    </message>
    <message>
        <source>Word template:</source>
        <translation>Word-Vorlage:</translation>
    </message>
    <message>
        <source>Custom pandoc Lua filters, run after pandoc-crossref. Saved with the compile profile, so different profiles can carry different filters. A filter whose file has moved is skipped.</source>
        <translation>Eigene pandoc-Lua-Filter, ausgeführt nach pandoc-crossref. Mit dem Kompilierprofil gesichert, sodass verschiedene Profile verschiedene Filter tragen können. Ein Filter, dessen Datei verschoben wurde, wird übersprungen.</translation>
    </message>
    <message>
        <source>Lua filters:</source>
        <translation>Lua-Filter:</translation>
    </message>
    <message>
        <source>This project uses a compile Defaults file (Project Settings), which controls filter order — including placement relative to citeproc. These profile filters run after the file&apos;s filters.</source>
        <translation>Dieses Projekt verwendet eine Defaults-Datei zum Kompilieren (Projekteinstellungen), die die Reihenfolge der Filter bestimmt – auch ihre Stellung zu citeproc. Die Filter dieses Profils laufen nach denen der Datei.</translation>
    </message>
    <message>
        <source>Filter order:</source>
        <translation>Filterreihenfolge:</translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation>Formatmetadaten (YAML)</translation>
    </message>
    <message>
        <source>Quarto/pandoc keys merged into the front matter — e.g. fontsize, geometry, mainfont, classoption, toc-depth, or a quarto `format:` block.</source>
        <translation>Quarto-/pandoc-Schlüssel, die in den Vorspann übernommen werden – etwa fontsize, geometry, mainfont, classoption, toc-depth oder ein quarto-Block `format:`.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Set up…</source>
        <translation>Einrichten…</translation>
    </message>
    <message>
        <source>Common Styles</source>
        <translation>Gängige Stile</translation>
    </message>
    <message>
        <source>Choose CSL File…</source>
        <translation>CSL-Datei wählen…</translation>
    </message>
    <message>
        <source>Choose Citation Style (CSL)</source>
        <translation>Zitierstil wählen (CSL)</translation>
    </message>
    <message>
        <source>Citation styles (*.csl *.xml);;All files (*)</source>
        <translation>Zitierstile (*.csl *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>pandoc default styles</source>
        <translation>Standardstile von pandoc</translation>
    </message>
    <message>
        <source>Choose Word Template…</source>
        <translation>Word-Vorlage wählen…</translation>
    </message>
    <message>
        <source>Choose Word Template — a .docx whose styles will format the compiled document</source>
        <translation>Word-Vorlage wählen – eine .docx, deren Formatvorlagen das kompilierte Dokument formatieren</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-Dokumente (*.docx)</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Add Lua Filter…</source>
        <translation>Lua-Filter hinzufügen…</translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation>Eine oder mehrere pandoc-Lua-Filterdateien (.lua) wählen.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Lua-Filter (*.lua *.LUA);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Drag to set the exact order pandoc runs filters, citeproc, and pandoc-crossref for this project — e.g. put pandoc-ling above citeproc so example refs resolve first. Writes the project&apos;s compile Defaults file, shared with %1.</source>
        <translation>Ziehen, um die genaue Reihenfolge festzulegen, in der pandoc Filter, citeproc und pandoc-crossref für dieses Projekt ausführt – etwa pandoc-ling über citeproc, damit Beispielverweise zuerst aufgelöst werden. Schreibt die Defaults-Datei des Projekts, die es mit %1 teilt.</translation>
    </message>
</context>
<context>
    <name>velto::SuggestedEditsSection</name>
    <message>
        <source>Suggested Edit</source>
        <translation>Änderungsvorschlag</translation>
    </message>
    <message>
        <source>Suggested by %1</source>
        <translation>Vorgeschlagen von %1</translation>
    </message>
    <message>
        <source>Write the proposal in place of the passage</source>
        <translation>Den Vorschlag anstelle der Stelle schreiben</translation>
    </message>
    <message>
        <source>The passage is no longer in the text</source>
        <translation>Die Stelle steht nicht mehr im Text</translation>
    </message>
    <message>
        <source>Leave the text as it is</source>
        <translation>Den Text lassen, wie er ist</translation>
    </message>
    <message numerus="yes">
        <source>%n suggested edit(s) kept beside the text</source>
        <translation>
            <numerusform>%n Änderungsvorschlag neben dem Text</numerusform>
            <numerusform>%n Änderungsvorschläge neben dem Text</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SuggestingPane</name>
    <message>
        <source>Full Markup</source>
        <translation>Alle Markierungen</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Einfache Markierungen</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Keine Markierungen</translation>
    </message>
    <message>
        <source>How much of each tracked change to show. Full Markup: the complete raw {++ ++} / {-- --} markup in every paragraph, coloured by author — nothing hidden. Simple Markup: the final text with insertions still marked and a margin change bar. No Markup: clean, as if every change were accepted. In Simple and No Markup, the paragraph you&apos;re editing reveals its raw source.</source>
        <translation>Wie viel von jeder nachverfolgten Änderung gezeigt wird. Alle Markierungen: das vollständige rohe Markup {++ ++} / {-- --} in jedem Absatz, nach Person eingefärbt – nichts verborgen. Einfache Markierungen: der Endtext mit weiterhin markierten Einfügungen und einem Änderungsbalken am Rand. Keine Markierungen: sauber, als wäre jede Änderung angenommen. Bei einfachen und keinen Markierungen zeigt der Absatz, den Sie bearbeiten, seinen Quelltext.</translation>
    </message>
    <message>
        <source>Markup:</source>
        <translation>Markierungen:</translation>
    </message>
    <message>
        <source>Word / character</source>
        <translation>Wort / Zeichen</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>How finely an edit is recorded as a suggestion</source>
        <translation>Wie fein eine Änderung als Vorschlag aufgezeichnet wird</translation>
    </message>
    <message>
        <source>Granularity:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Ausgangsstand:</translation>
    </message>
    <message>
        <source>Save a snapshot when Suggesting starts</source>
        <translation>Beim Start von „Vorschlagen“ einen Schnappschuss sichern</translation>
    </message>
    <message>
        <source>Capture the document the moment you turn tracking on, so you can always compare against it</source>
        <translation>Das Dokument in dem Moment festhalten, in dem Sie die Nachverfolgung einschalten, damit Sie jederzeit damit vergleichen können</translation>
    </message>
    <message>
        <source>Tracked changes are tinted by who made them, using the shared author palette — the same colors as the web.</source>
        <translation>Nachverfolgte Änderungen sind nach Urheber eingefärbt, mit der gemeinsamen Autorenpalette – denselben Farben wie im Web.</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Changes are colored by author — each reviewer&apos;s edits in their own color, insertions underlined and deletions struck through. Your color follows the name set in %1.</source>
        <translation>Änderungen sind nach Person eingefärbt – die Änderungen jeder prüfenden Person in ihrer eigenen Farbe, Einfügungen unterstrichen, Löschungen durchgestrichen. Ihre Farbe folgt dem Namen unter %1.</translation>
    </message>
</context>
<context>
    <name>velto::SuggestionsSection</name>
    <message>
        <source>Reject All</source>
        <translation>Alle ablehnen</translation>
    </message>
    <message>
        <source>Accept All</source>
        <translation>Alle annehmen</translation>
    </message>
    <message>
        <source>Show My Edits</source>
        <translation>Meine Änderungen zeigen</translation>
    </message>
    <message>
        <source>Mark everything you&apos;ve changed since Suggesting was turned on as suggestions to review.</source>
        <translation>Alles, was Sie seit dem Einschalten von „Vorschlagen“ geändert haben, als zu prüfende Vorschläge markieren.</translation>
    </message>
    <message>
        <source>No suggestions yet. Turn on %1, edit freely, then choose %2 (Ctrl+Alt+Shift+M). Or select text and use %3 (Alt+Shift+M).</source>
        <translation>Noch keine Vorschläge. Schalten Sie %1 ein, bearbeiten Sie frei und wählen Sie dann %2 (Strg+Alt+Umschalt+M). Oder markieren Sie Text und verwenden Sie %3 (Alt+Umschalt+M).</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Vorherige Änderung</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Nächste Änderung</translation>
    </message>
    <message>
        <source>Accept or reject every change in this document</source>
        <translation>Jede Änderung in diesem Dokument annehmen oder ablehnen</translation>
    </message>
    <message>
        <source>Accept All Changes</source>
        <translation>Alle Änderungen annehmen</translation>
    </message>
    <message>
        <source>Reject All Changes</source>
        <translation>Alle Änderungen ablehnen</translation>
    </message>
    <message>
        <source>All authors</source>
        <translation>Alle Autoren</translation>
    </message>
    <message>
        <source>No suggestions by %1.</source>
        <translation>Keine Vorschläge von %1.</translation>
    </message>
    <message>
        <source>Change by %1</source>
        <translation>Änderung von %1</translation>
    </message>
</context>
<context>
    <name>velto::SynopsisImage</name>
    <message>
        <source>Double-click to open in the default app</source>
        <translation>Doppelklick öffnet im Standardprogramm</translation>
    </message>
</context>
<context>
    <name>velto::TableEditorSheet</name>
    <message>
        <source>Edit Table</source>
        <translation>Tabelle bearbeiten</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Deletes the focused row (or the last one)</source>
        <translation>Löscht die Zeile mit dem Fokus (oder die letzte)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Spalte löschen</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
</context>
<context>
    <name>velto::TableOverlay</name>
    <message>
        <source>Rendered table — click to edit its markdown</source>
        <translation>Gesetzte Tabelle — klicken, um ihr Markdown zu bearbeiten</translation>
    </message>
</context>
<context>
    <name>velto::TagChipsEditor</name>
    <message>
        <source>Add this existing tag</source>
        <translation>Dieses vorhandene Schlagwort hinzufügen</translation>
    </message>
    <message>
        <source>Remove this tag</source>
        <translation>Dieses Schlagwort entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add tag — Space or Return commits</source>
        <translation>Schlagwort hinzufügen — Leertaste oder Eingabe übernimmt</translation>
    </message>
</context>
<context>
    <name>velto::TagIndexRows</name>
    <message>
        <source>Keywords and inline #tags both feed this index.</source>
        <translation>Schlagwörter und #Tags im Text speisen dieses Register.</translation>
    </message>
    <message>
        <source>Tags: %1 · mentions: %2 — click a document to jump to it</source>
        <translation>Tags: %1 · Nennungen: %2 – auf ein Dokument klicken, um dorthin zu springen</translation>
    </message>
    <message>
        <source> · keyword</source>
        <translation> · Schlagwort</translation>
    </message>
    <message>
        <source>Keyword on %1 — opens the document</source>
        <translation>Schlagwort von %1 – öffnet das Dokument</translation>
    </message>
    <message>
        <source>Jump to “#%1” in %2</source>
        <translation>Zu „#%1“ in %2 springen</translation>
    </message>
</context>
<context>
    <name>velto::TagIndexSheet</name>
    <message>
        <source>Tag Index</source>
        <translation>Schlagwortregister</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No tags yet</source>
        <translation>Noch keine Schlagwörter</translation>
    </message>
    <message>
        <source>Add keywords in the inspector, or type #tags straight into the text — both feed one index.</source>
        <translation>Fügen Sie im Inspektor Stichwörter hinzu oder tippen Sie #Schlagwörter direkt in den Text — beides speist ein Register.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Schlagwort umbenennen</translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation>Benennt es in den Stichwörtern jedes Dokuments und in jedem #Schlagwort im Text um.</translation>
    </message>
    <message>
        <source>Rename “#%1” Everywhere…</source>
        <translation>„#%1“ überall umbenennen…</translation>
    </message>
</context>
<context>
    <name>velto::TargetEditorRow</name>
    <message>
        <source>Goal:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>velto::TargetsPopover</name>
    <message>
        <source>Writing Targets</source>
        <translation>Schreibziele</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Dieses Dokument</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>whole manuscript</source>
        <translation>ganzes Manuskript</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Writing Sprint</source>
        <translation>Schreibsprint</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>focused, timed</source>
        <translation>konzentriert, mit Zeitlimit</translation>
    </message>
    <message>
        <source>Goals aren&apos;t saved for a single file — the history below belongs to projects. Open this file in a project to keep its targets.</source>
        <translation>Für eine einzelne Datei werden keine Ziele gesichert – der Verlauf unten gehört zu Projekten. Öffnen Sie diese Datei in einem Projekt, um ihre Ziele zu behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s) so far</source>
        <translation>
            <numerusform>Bisher %Ln Wort</numerusform>
            <numerusform>Bisher %Ln Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::TemplateDownload</name>
    <message>
        <source>The template couldn’t be downloaded. Check your connection and try again.</source>
        <translation>Die Vorlage konnte nicht heruntergeladen werden. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>velto::TemplateEditorSheet</name>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation>Formatmetadaten (YAML)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The binder structure lives in the template file. To change it, create a project from this template, adjust the binder, and use %1</source>
        <translation>Die Binder-Struktur steckt in der Vorlagendatei. Um sie zu ändern, legen Sie aus dieser Vorlage ein Projekt an, passen Sie den Binder an und verwenden Sie %1</translation>
    </message>
</context>
<context>
    <name>velto::TemplateImportPanel</name>
    <message>
        <source>Import Template</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>Velto templates (*.veltotemplate)</source>
        <translation>Velto-Vorlagen (*.veltotemplate)</translation>
    </message>
</context>
<context>
    <name>velto::TemplatePickerDialog</name>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Import Template…</source>
        <translation>Vorlage importieren…</translation>
    </message>
    <message>
        <source>Add a .veltotemplate file to My Templates</source>
        <translation>Eine .veltotemplate-Datei zu „Meine Vorlagen“ hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save to Velto Cloud…</source>
        <translation>In Velto Cloud speichern…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Reset to Built-in</source>
        <translation>Auf eingebaute Fassung zurücksetzen</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Anpassen…</translation>
    </message>
</context>
<context>
    <name>velto::TemplateStore</name>
    <message>
        <source>That doesn’t look like a Velto Writer template.</source>
        <translation>Das sieht nicht nach einer Velto-Writer-Vorlage aus.</translation>
    </message>
    <message>
        <source>The template could not be copied.</source>
        <translation>Die Vorlage konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>velto::TextFontPicker</name>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>The body font for xelatex/lualatex PDFs. A Unicode-complete face (STIX Two Text, TeX Gyre Termes, DejaVu Serif) sets Greek, subscripts and symbols natively; Latin Modern relies on Velto Writer&apos;s per-character fallbacks. A mainfont in your front matter always wins.</source>
        <translation>Die Grundschrift für xelatex/lualatex-PDFs. Eine Unicode-vollständige Schrift (STIX Two Text, TeX Gyre Termes, DejaVu Serif) setzt Griechisch, Indizes und Symbole selbst; Latin Modern stützt sich auf die zeichenweisen Ersatzschriften von Velto Writer. Eine mainfont im Vorspann hat immer Vorrang.</translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation>Textschrift:</translation>
    </message>
    <message>
        <source>Font family name, as the font manager shows it</source>
        <translation>Name der Schriftfamilie, wie die Schriftverwaltung sie zeigt</translation>
    </message>
    <message>
        <source>Not installed here — xelatex will stop with “font not found”.</source>
        <translation>Hier nicht installiert — xelatex bricht mit „font not found“ ab.</translation>
    </message>
    <message>
        <source>Latin Modern (LaTeX default)</source>
        <translation>Latin Modern (LaTeX-Standard)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
</context>
<context>
    <name>velto::ToolSetupSheet</name>
    <message>
        <source>Set Up External Tools</source>
        <translation>Externe Werkzeuge einrichten</translation>
    </message>
    <message>
        <source>Looking for the tools…</source>
        <translation>Werkzeuge werden gesucht…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <source>Copies the full tool-resolution state — paths, settings, probes — for a bug report</source>
        <translation>Kopiert den vollständigen Stand der Werkzeugsuche – Pfade, Einstellungen, Prüfungen – für einen Fehlerbericht</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Install everything at once</source>
        <translation>Alles auf einmal installieren</translation>
    </message>
    <message>
        <source>Install Tools…</source>
        <translation>Werkzeuge installieren…</translation>
    </message>
    <message>
        <source>Opens a terminal and runs the command — it asks for your password.</source>
        <translation>Öffnet ein Terminal und führt den Befehl aus – er fragt nach Ihrem Passwort.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Kopiert ✓</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Choose Installed Binary…</source>
        <translation>Installiertes Programm wählen…</translation>
    </message>
    <message>
        <source>Point Velto Writer at a copy you&apos;ve already installed</source>
        <translation>Velto Writer auf eine bereits installierte Kopie verweisen</translation>
    </message>
    <message>
        <source>Choose the tool executable or mise shim itself — not the mise or pixi manager.</source>
        <translation>Das Programm des Werkzeugs oder den mise-Shim selbst wählen – nicht den Verwalter mise oder pixi.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>velto::ToolbarSearchField</name>
    <message>
        <source>Search project…</source>
        <translation>Projekt durchsuchen…</translation>
    </message>
</context>
<context>
    <name>velto::UrlOpening</name>
    <message>
        <source>Couldn’t Open Template</source>
        <translation>Vorlage konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Couldn’t create the project from this template. %1</source>
        <translation>Aus dieser Vorlage konnte kein Projekt angelegt werden. %1</translation>
    </message>
    <message>
        <source>Couldn’t Open Link</source>
        <translation>Link konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Velto Writer can’t open links of this kind.</source>
        <translation>Velto Writer kann Links dieser Art nicht öffnen.</translation>
    </message>
    <message>
        <source>Couldn’t Open Project</source>
        <translation>Projekt konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The project %1 is no longer where it was, so its documents were taken out of the desktop’s search.</source>
        <translation>Das Projekt %1 ist nicht mehr dort, wo es war, daher wurden seine Dokumente aus der Desktop-Suche genommen.</translation>
    </message>
    <message>
        <source>Could Not Import Template</source>
        <translation>Vorlage konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Template Imported</source>
        <translation>Vorlage importiert</translation>
    </message>
    <message>
        <source>%1 was added to My Templates — choose it in %2 (Ctrl+Shift+N).</source>
        <translation>%1 wurde zu „Meine Vorlagen“ hinzugefügt — wählen Sie es in %2 (Strg+Umschalt+N).</translation>
    </message>
    <message>
        <source>A project already exists at that location. Choose a different name or location.</source>
        <translation>An diesem Ort gibt es bereits ein Projekt. Wählen Sie einen anderen Namen oder Ort.</translation>
    </message>
</context>
<context>
    <name>velto::VeltoApplication</name>
    <message>
        <source>Couldn’t Open</source>
        <translation>Konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Create a Project from Template</source>
        <translation>Ein Projekt aus einer Vorlage anlegen</translation>
    </message>
    <message>
        <source>Create Project</source>
        <translation>Projekt anlegen</translation>
    </message>
    <message>
        <source>Velto projects (*.velto)</source>
        <translation>Velto-Projekte (*.velto)</translation>
    </message>
    <message>
        <source>Preferences Not Restored</source>
        <translation>Einstellungen nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Unsaved Text Kept in Memory</source>
        <translation>Ungesicherter Text im Arbeitsspeicher</translation>
    </message>
    <message numerus="yes">
        <source>When Velto Writer last ended, text that no disk would take was kept in memory, where it stays only until you log out: %n file(s) in %1. Copy them somewhere safe now.</source>
        <translation>
            <numerusform>Als Velto Writer zuletzt beendet wurde, wurde Text, den kein Datenträger annahm, im Arbeitsspeicher aufbewahrt, wo er nur bis zur Abmeldung bleibt: %n Datei in %1. Kopieren Sie sie jetzt an einen sicheren Ort.</numerusform>
            <numerusform>Als Velto Writer zuletzt beendet wurde, wurde Text, den kein Datenträger annahm, im Arbeitsspeicher aufbewahrt, wo er nur bis zur Abmeldung bleibt: %n Dateien in %1. Kopieren Sie sie jetzt an einen sicheren Ort.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::VeltoMCPSetupView</name>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add Projects…</source>
        <translation>Projekte hinzufügen…</translation>
    </message>
    <message>
        <source>Select a .velto project or a folder containing projects.</source>
        <translation>Wählen Sie ein .velto-Projekt oder einen Ordner mit Projekten.</translation>
    </message>
    <message>
        <source>Add Open Projects</source>
        <translation>Offene Projekte hinzufügen</translation>
    </message>
    <message>
        <source>Serve on this computer</source>
        <translation>Auf diesem Computer bereitstellen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>The port on 127.0.0.1 the server listens on; it applies when the server starts.</source>
        <translation>Der Port auf 127.0.0.1, auf dem der Server lauscht; er gilt, wenn der Server startet.</translation>
    </message>
    <message>
        <source>Allow comments and tracked suggestions over HTTP</source>
        <translation>Kommentare und nachverfolgte Vorschläge über HTTP erlauben</translation>
    </message>
    <message>
        <source>Copy HTTP client configuration</source>
        <translation>HTTP-Client-Konfiguration kopieren</translation>
    </message>
    <message>
        <source>Copy bearer token</source>
        <translation>Bearer-Token kopieren</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Write the HTTP client configuration to a file readable only by you.</source>
        <translation>Die HTTP-Client-Konfiguration in eine Datei schreiben, die nur Sie lesen können.</translation>
    </message>
    <message>
        <source>The copied configuration includes the access token. Sharing stops when you quit Velto.</source>
        <translation>Die kopierte Konfiguration enthält das Zugriffstoken. Die Freigabe endet, wenn Sie Velto beenden.</translation>
    </message>
    <message>
        <source>Starting server…</source>
        <translation>Server wird gestartet…</translation>
    </message>
    <message>
        <source>Command-line server (stdio)</source>
        <translation>Befehlszeilen-Server (stdio)</translation>
    </message>
    <message>
        <source>Velto includes a bundled velto-mcp server. Add the projects you want to share with Claude Desktop, Claude Code, Codex, or another MCP client; set a custom executable path only if needed.</source>
        <translation>Velto enthält einen mitgelieferten velto-mcp-Server. Fügen Sie die Projekte hinzu, die Sie mit Claude Desktop, Claude Code, Codex oder einem anderen MCP-Client teilen möchten; geben Sie nur bei Bedarf einen eigenen Programmpfad an.</translation>
    </message>
    <message>
        <source>Custom velto-mcp path (optional)</source>
        <translation>Eigener velto-mcp-Pfad (optional)</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose velto-mcp</source>
        <translation>velto-mcp wählen</translation>
    </message>
    <message>
        <source>Use Bundled</source>
        <translation>Mitgelieferten verwenden</translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation>Nur Lesezugriff</translation>
    </message>
    <message>
        <source>When enabled, the generated config removes comment, suggestion, and reference-writing tools.</source>
        <translation>Wenn eingeschaltet, entfernt die erzeugte Konfiguration die Werkzeuge, die Kommentare, Vorschläge und Literaturangaben schreiben.</translation>
    </message>
    <message>
        <source>Generated MCP client configuration</source>
        <translation>Erzeugte MCP-Client-Konfiguration</translation>
    </message>
    <message>
        <source>Copy client config</source>
        <translation>Client-Konfiguration kopieren</translation>
    </message>
    <message>
        <source>The MCP client launches velto-mcp directly; Velto Writer needn&apos;t be running.</source>
        <translation>Der MCP-Client startet velto-mcp direkt; Velto Writer muss nicht laufen.</translation>
    </message>
    <message>
        <source>No project scopes added. The server can access only projects listed here.</source>
        <translation>Keine Projektbereiche hinzugefügt. Der Server hat nur Zugriff auf die hier aufgeführten Projekte.</translation>
    </message>
    <message>
        <source>Remove project scope</source>
        <translation>Projektbereich entfernen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Save MCP client configuration</source>
        <translation>MCP-Client-Konfiguration speichern</translation>
    </message>
    <message>
        <source>Couldn’t Save</source>
        <translation>Konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Add Velto project scopes</source>
        <translation>Velto-Projektbereiche hinzufügen</translation>
    </message>
</context>
<context>
    <name>velto::VersionBrowserView</name>
    <message>
        <source>Versions</source>
        <translation>Fassungen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Full Text</source>
        <translation>Volltext</translation>
    </message>
    <message>
        <source>Changes compares this version with the text in the editor now</source>
        <translation>„Änderungen“ vergleicht diese Fassung mit dem jetzigen Text im Editor</translation>
    </message>
    <message>
        <source>No earlier versions of this document.</source>
        <translation>Keine früheren Fassungen dieses Dokuments.</translation>
    </message>
    <message>
        <source>Versions are recorded as the document autosaves — on this computer and, via the project&apos;s synced history, on your other devices too.</source>
        <translation>Fassungen werden beim automatischen Speichern des Dokuments festgehalten — auf diesem Computer und, über den synchronisierten Verlauf des Projekts, auch auf Ihren anderen Geräten.</translation>
    </message>
    <message>
        <source>Restoring replaces the editor text — one undoable edit; the current text becomes a version itself on the next save.</source>
        <translation>Wiederherstellen ersetzt den Editortext — eine rückgängig zu machende Bearbeitung; der aktuelle Text wird beim nächsten Speichern selbst zu einer Fassung.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Review as Tracked Changes</source>
        <translation>Als nachverfolgte Änderungen prüfen</translation>
    </message>
    <message>
        <source>Bring this version in as tracked changes so you can accept or reject each difference, instead of replacing the text outright.</source>
        <translation>Diese Fassung als nachverfolgte Änderungen übernehmen, um jeden Unterschied anzunehmen oder abzulehnen, statt den Text ganz zu ersetzen.</translation>
    </message>
    <message>
        <source>Restore This Version</source>
        <translation>Diese Fassung wiederherstellen</translation>
    </message>
    <message>
        <source>Versions of “%1”</source>
        <translation>Fassungen von „%1“</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Unbekanntes Datum</translation>
    </message>
    <message>
        <source>Identical to the current text</source>
        <translation>Gleich wie der aktuelle Text</translation>
    </message>
    <message>
        <source>Select a version to preview it.</source>
        <translation>Wählen Sie eine Fassung für die Vorschau.</translation>
    </message>
    <message>
        <source>Select a version to see what changed.</source>
        <translation>Wählen Sie eine Fassung, um zu sehen, was sich geändert hat.</translation>
    </message>
    <message>
        <source>This version matches the current text exactly.</source>
        <translation>Diese Fassung stimmt genau mit dem aktuellen Text überein.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier version(s)</source>
        <translation>
            <numerusform>%n frühere Fassung</numerusform>
            <numerusform>%n frühere Fassungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced history</source>
        <translation>Synchronisierter Verlauf</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Konfliktkopie</translation>
    </message>
    <message>
        <source>compared with the editor now</source>
        <translation>verglichen mit dem aktuellen Editortext</translation>
    </message>
</context>
<context>
    <name>velto::VersionsInspectorPane</name>
    <message>
        <source>File History</source>
        <translation>Dateiverlauf</translation>
    </message>
    <message>
        <source>Look for versions again</source>
        <translation>Erneut nach Fassungen suchen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Full Text</source>
        <translation>Volltext</translation>
    </message>
    <message>
        <source>Changes compares the version with the text in the editor now</source>
        <translation>„Änderungen“ vergleicht die Fassung mit dem jetzigen Text im Editor</translation>
    </message>
    <message>
        <source>More — review as tracked changes, the full version browser</source>
        <translation>Mehr — als nachverfolgte Änderungen prüfen, das vollständige Fassungsfenster</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Als nachverfolgte Änderungen prüfen…</translation>
    </message>
    <message>
        <source>Open Version Browser…</source>
        <translation>Fassungsfenster öffnen…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Replace the text with this version (undoable)</source>
        <translation>Den Text durch diese Fassung ersetzen (rückgängig zu machen)</translation>
    </message>
    <message>
        <source>Versions are recorded as the document autosaves — on this computer and, through the project&apos;s synced history, on your other devices.</source>
        <translation>Fassungen werden beim automatischen Speichern des Dokuments festgehalten — auf diesem Computer und, über den synchronisierten Verlauf des Projekts, auf Ihren anderen Geräten.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Konfliktkopie</translation>
    </message>
    <message>
        <source>Synced history</source>
        <translation>Synchronisierter Verlauf</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Looking for versions…</source>
        <translation>Fassungen werden gesucht…</translation>
    </message>
    <message>
        <source>No earlier versions</source>
        <translation>Keine früheren Fassungen</translation>
    </message>
    <message>
        <source>Select a version to see it.</source>
        <translation>Wählen Sie eine Fassung, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>Diese Fassung wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>This version matches the current text.</source>
        <translation>Diese Fassung stimmt mit dem aktuellen Text überein.</translation>
    </message>
    <message>
        <source>The document&apos;s text is replaced by this version — one edit you can undo; the current text is kept as a snapshot first (“Before restore”).</source>
        <translation>Der Text des Dokuments wird durch diese Fassung ersetzt — eine Bearbeitung, die Sie rückgängig machen können; der aktuelle Text wird zuerst als Schnappschuss aufbewahrt („Vor der Wiederherstellung“).</translation>
    </message>
</context>
<context>
    <name>velto::VoiceChoiceModel</name>
    <message>
        <source>Automatic (best installed)</source>
        <translation>Automatisch (beste installierte)</translation>
    </message>
    <message>
        <source>Loading voices…</source>
        <translation>Stimmen werden geladen…</translation>
    </message>
</context>
<context>
    <name>velto::WebCaptureSheet</name>
    <message>
        <source>Capture Web Page</source>
        <translation>Webseite erfassen</translation>
    </message>
    <message>
        <source>Saves a readable snapshot of the page&apos;s text into Research, with the source link and capture date — safe from link rot, searchable like any note.</source>
        <translation>Speichert einen lesbaren Schnappschuss des Seitentextes in der Recherche, mit Quelllink und Erfassungsdatum — sicher vor toten Links, durchsuchbar wie jede Notiz.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
</context>
<context>
    <name>velto::WebPageCapture</name>
    <message>
        <source>The page couldn&apos;t be captured: it took longer than %1 seconds.</source>
        <translation>Die Seite konnte nicht erfasst werden: es dauerte länger als %1 Sekunden.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a web address.</source>
        <translation>Das sieht nicht nach einer Webadresse aus.</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: it is larger than %1 MB.</source>
        <translation>Die Seite konnte nicht abgerufen werden: sie ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: %1</source>
        <translation>Die Seite konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched (HTTP %1).</source>
        <translation>Die Seite konnte nicht abgerufen werden (HTTP %1).</translation>
    </message>
    <message>
        <source>No readable text found on that page — it may be fully script-rendered. Try printing it to PDF and importing that.</source>
        <translation>Auf dieser Seite wurde kein lesbarer Text gefunden — vielleicht wird sie ganz per Skript erzeugt. Drucken Sie sie als PDF und importieren Sie das.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the page into Research.</source>
        <translation>Die Seite konnte nicht in der Recherche gespeichert werden.</translation>
    </message>
    <message>
        <source>Captured “%1” into Research</source>
        <translation>„%1“ in der Recherche erfasst</translation>
    </message>
</context>
<context>
    <name>velto::WelcomeContent</name>
    <message>
        <source>Structured long-form writing
in Markdown &amp; Typst.</source>
        <translation>Strukturiertes Schreiben langer Texte
in Markdown &amp; Typst.</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Neues Projekt…</translation>
    </message>
    <message>
        <source>Start a project from a template — or, from the menu, a single file</source>
        <translation>Ein Projekt aus einer Vorlage beginnen – oder, über das Menü, eine einzelne Datei</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>A single Markdown or Typst file, with no project around it — choose the format in the save panel</source>
        <translation>Eine einzelne Markdown- oder Typst-Datei ohne Projekt darum – das Format im Speicherdialog wählen</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open a Velto project, or a single Markdown, Typst, or text file</source>
        <translation>Ein Velto-Projekt oder eine einzelne Markdown-, Typst- oder Textdatei öffnen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Create a project from a Scrivener project or a folder of Markdown files</source>
        <translation>Ein Projekt aus einem Scrivener-Projekt oder einem Ordner mit Markdown-Dateien erstellen</translation>
    </message>
    <message>
        <source>Import &amp;Scrivener Project…</source>
        <translation>&amp;Scrivener-Projekt importieren…</translation>
    </message>
    <message>
        <source>A new project from a .scriv: its Draft becomes the Draft, its Research the Research folder; synopses, labels and status come too</source>
        <translation>Ein neues Projekt aus einer .scriv: Ihr Entwurf wird zum Entwurf, ihre Recherche zum Rechercheordner; Synopsen, Etiketten und Status kommen mit</translation>
    </message>
    <message>
        <source>Import &amp;Markdown Folder…</source>
        <translation>&amp;Markdown-Ordner importieren…</translation>
    </message>
    <message>
        <source>A new project from a folder of Markdown files: files and subfolders become the Draft; figures and PDFs go to Research</source>
        <translation>Ein neues Projekt aus einem Ordner mit Markdown-Dateien: Dateien und Unterordner werden zum Entwurf; Abbildungen und PDFs kommen in die Recherche</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Zuletzt geöffnete Projekte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the recent projects list</source>
        <translation>Liste der zuletzt geöffneten Projekte leeren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Remove from Recents</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>velto::WholeReplyWindow</name>
    <message>
        <source>Assistant Reply</source>
        <translation>Antwort des Assistenten</translation>
    </message>
</context>
<context>
    <name>velto::WindowManager</name>
    <message>
        <source>A template package is imported, not opened as a project.</source>
        <translation>Ein Vorlagenpaket wird importiert, nicht als Projekt geöffnet.</translation>
    </message>
</context>
<context>
    <name>velto::WindowPin</name>
    <message>
        <source>— works under X11 only</source>
        <translation>— funktioniert nur unter X11</translation>
    </message>
    <message>
        <source>Pin window on top</source>
        <translation>Fenster im Vordergrund halten</translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation>Dieses Fenster im Vordergrund halten (anheften)</translation>
    </message>
    <message>
        <source>Unpin window</source>
        <translation>Fenster lösen</translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation>Dieses Fenster nicht mehr im Vordergrund halten</translation>
    </message>
</context>
<context>
    <name>velto::WindowToolbar</name>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Binder</translation>
    </message>
    <message>
        <source>Show or hide the binder</source>
        <translation>Binder ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the previously viewed document (Ctrl+[)</source>
        <translation>Zurück zum zuvor angesehenen Dokument (Strg+[)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Vorwärts (Strg+])</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Kompositionsmodus</translation>
    </message>
    <message>
        <source>Write in the distraction-free room (F11) — Shift-click for a window instead of full screen</source>
        <translation>Im ablenkungsfreien Raum schreiben (F11) – Umschalt-Klick für ein Fenster statt Vollbild</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Kommentare &amp; Vorschläge</translation>
    </message>
    <message>
        <source>Show the comments and suggested changes on this document</source>
        <translation>Die Kommentare und Änderungsvorschläge dieses Dokuments zeigen</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliografie</translation>
    </message>
    <message>
        <source>Show the project&apos;s bibliography — search, cite, add references</source>
        <translation>Die Bibliografie des Projekts zeigen — suchen, zitieren, Literaturangaben hinzufügen</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Show the inspector — synopsis, notes, metadata (Alt+Ctrl+I)</source>
        <translation>Den Inspektor zeigen — Synopsis, Notizen, Metadaten (Alt+Strg+I)</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Show the writing assistant — chat, rewrite, review</source>
        <translation>Den Schreibassistenten zeigen — Chat, Umschreiben, Begutachten</translation>
    </message>
</context>
<context>
    <name>velto::WordReviewImport</name>
    <message>
        <source>Reading “%1”…</source>
        <translation>„%1“ wird gelesen…</translation>
    </message>
    <message>
        <source>Converting it with pandoc…</source>
        <translation>Wird mit pandoc umgewandelt…</translation>
    </message>
    <message>
        <source>Reading the comments and tracked changes…</source>
        <translation>Kommentare und nachverfolgte Änderungen werden gelesen…</translation>
    </message>
    <message>
        <source>Finding the passages in your documents (%1 of %2)…</source>
        <translation>Die Stellen in Ihren Dokumenten werden gesucht (%1 von %2)…</translation>
    </message>
    <message>
        <source>Writing into the documents…</source>
        <translation>Wird in die Dokumente geschrieben…</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Import Word Review</source>
        <translation>Word-Überarbeitung importieren</translation>
    </message>
    <message>
        <source>Word Review Imported</source>
        <translation>Word-Überarbeitung importiert</translation>
    </message>
    <message>
        <source>Import cancelled — nothing came in from “%1”</source>
        <translation>Import abgebrochen — aus „%1“ kam nichts herein</translation>
    </message>
</context>
<context>
    <name>velto::WordReviewImportWindow</name>
    <message>
        <source>Import Review from Word</source>
        <translation>Überarbeitung aus Word importieren</translation>
    </message>
    <message>
        <source>Importing the review in “%1”</source>
        <translation>Die Überarbeitung wird in „%1“ importiert</translation>
    </message>
</context>
<context>
    <name>velto::WorkflowSettingsTab</name>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Rename what each color means in this project. Empty = the color&apos;s own name.</source>
        <translation>Benennen Sie um, was jede Farbe in diesem Projekt bedeutet. Leer = der eigene Name der Farbe.</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The workflow steps offered everywhere a status is set.</source>
        <translation>Die Arbeitsschritte, die überall angeboten werden, wo ein Status gesetzt wird.</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Status hinzufügen</translation>
    </message>
    <message>
        <source>Use Defaults</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Restore the built-in status list</source>
        <translation>Die eingebaute Statusliste wiederherstellen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Remove this status</source>
        <translation>Diesen Status entfernen</translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryChart</name>
    <message numerus="yes">
        <source>%1: %Ln word(s)</source>
        <translation>
            <numerusform>%1: %Ln Wort</numerusform>
            <numerusform>%1: %Ln Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Bester Tag</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>vor 30 Tagen</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Words you write each day will chart here.</source>
        <translation>Die Wörter, die Sie jeden Tag schreiben, erscheinen hier als Diagramm.</translation>
    </message>
</context>
<context>
    <name>velto::WritingPane</name>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Attributed to your comments and suggested edits, so co-authors sharing this project can tell whose is whose. Stored in the project&apos;s side files and nowhere else.</source>
        <translation>Wird Ihren Kommentaren und Änderungsvorschlägen zugeordnet, damit Mitautoren dieses Projekts erkennen, was von wem ist. Nur in den Begleitdateien des Projekts gespeichert.</translation>
    </message>
    <message>
        <source>Enable live co-editing</source>
        <translation>Gemeinsames Live-Bearbeiten aktivieren</translation>
    </message>
    <message>
        <source>Sync edits live with collaborators on shared server projects. Off keeps this project local-only until you turn it back on.</source>
        <translation>Änderungen live mit Mitwirkenden an geteilten Serverprojekten abgleichen. Aus hält dieses Projekt nur lokal, bis Sie es wieder einschalten.</translation>
    </message>
    <message>
        <source>Show collaborators&apos; cursors</source>
        <translation>Cursor der Mitwirkenden zeigen</translation>
    </message>
    <message>
        <source>Draw each connected co-author&apos;s caret and name tag where they&apos;re typing, live</source>
        <translation>Einfügemarke und Namensschild jeder verbundenen Person live dort zeichnen, wo sie gerade schreibt</translation>
    </message>
    <message>
        <source>Highlight collaborators&apos; selections</source>
        <translation>Auswahl der Mitwirkenden hervorheben</translation>
    </message>
    <message>
        <source>Tint the text another co-author has selected in their presence colour</source>
        <translation>Den Text, den eine andere Person ausgewählt hat, in ihrer Anwesenheitsfarbe tönen</translation>
    </message>
    <message>
        <source>Live co-editing:</source>
        <translation>Live-Bearbeitung:</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Correct spelling automatically</source>
        <translation>Rechtschreibung automatisch korrigieren</translation>
    </message>
    <message>
        <source>Smart quotes, dashes, and text replacement</source>
        <translation>Typografische Anführungszeichen, Striche und Textersetzung</translation>
    </message>
    <message>
        <source>Off by default — curly quotes break markdown code spans, and pandoc typesets smart punctuation at compile time anyway</source>
        <translation>Standardmäßig aus – typografische Anführungszeichen stören Markdown-Codespannen, und pandoc setzt die Zeichensetzung beim Kompilieren ohnehin typografisch</translation>
    </message>
    <message>
        <source>While typing:</source>
        <translation>Beim Schreiben:</translation>
    </message>
    <message>
        <source>Style Check — custom terms:</source>
        <translation>Stilprüfung – eigene Begriffe:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Automatic (best installed)</source>
        <translation>Automatisch (beste installierte)</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Off: no speech engine is installed (speech-dispatcher with espeak-ng, or flite).</source>
        <translation>Aus: Es ist keine Sprachausgabe installiert (speech-dispatcher mit espeak-ng oder flite).</translation>
    </message>
    <message>
        <source>Read aloud:</source>
        <translation>Vorlesen:</translation>
    </message>
    <message>
        <source>Normalize list markers to “-”</source>
        <translation>Listenzeichen zu „-“ vereinheitlichen</translation>
    </message>
    <message>
        <source>* and + unordered list markers become -</source>
        <translation>Die Listenzeichen * und + werden zu -</translation>
    </message>
    <message>
        <source>Fix skipped heading levels</source>
        <translation>Übersprungene Überschriftenebenen korrigieren</translation>
    </message>
    <message>
        <source>A heading may step down at most one level — # followed by ### becomes ## (whole-document clean-ups only)</source>
        <translation>Eine Überschrift darf höchstens eine Ebene tiefer gehen – auf # folgendes ### wird zu ## (nur beim Bereinigen ganzer Dokumente)</translation>
    </message>
    <message>
        <source>Hard-wrap paragraphs at the line-length limit</source>
        <translation>Absätze an der Zeilenlänge fest umbrechen</translation>
    </message>
    <message>
        <source>Plain prose paragraphs re-wrap at the editor&apos;s characters-per-line setting; headings, lists, quotes, tables, and code are untouched, and hard line breaks stay put</source>
        <translation>Einfache Prosaabsätze werden bei der Zeichen-pro-Zeile-Einstellung des Editors neu umbrochen; Überschriften, Listen, Zitate, Tabellen und Code bleiben unberührt, feste Zeilenumbrüche bleiben erhalten</translation>
    </message>
    <message>
        <source>Straighten curly quotes</source>
        <translation>Typografische Anführungszeichen begradigen</translation>
    </message>
    <message>
        <source>“ ” ‘ ’ become straight quotes and … becomes ... — pandoc re-typesets smart punctuation at compile time, so plain source loses nothing</source>
        <translation>“ ” ‘ ’ werden gerade Anführungszeichen und … wird zu ... – pandoc setzt die Zeichensetzung beim Kompilieren wieder typografisch, der reine Quelltext verliert also nichts</translation>
    </message>
    <message>
        <source>Clean Up Text also:</source>
        <translation>Text bereinigen außerdem:</translation>
    </message>
    <message>
        <source>Turns off the on-screen presence layers only — you stay connected and your edits still sync in real time. Authorship colours are turned on per window in %1.</source>
        <translation>Schaltet nur die Anwesenheitsanzeigen auf dem Bildschirm aus – Sie bleiben verbunden, und Ihre Änderungen werden weiter in Echtzeit synchronisiert. Autorenfarben werden pro Fenster unter %1 eingeschaltet.</translation>
    </message>
    <message>
        <source>Your own words and phrases to flag — one per line, or comma-separated. Matched whole-word, ignoring case. Switch the category on in %1.</source>
        <translation>Eigene Wörter und Wendungen, die markiert werden sollen – eine pro Zeile oder durch Kommas getrennt. Nur ganze Wörter, ohne Beachtung der Groß-/Kleinschreibung. Die Kategorie unter %1 einschalten.</translation>
    </message>
    <message>
        <source>%1 reads once a speech engine is installed.</source>
        <translation>%1 liest vor, sobald eine Sprachausgabe installiert ist.</translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetChooser</name>
    <message>
        <source>Writing Style</source>
        <translation>Schreibstil</translation>
    </message>
    <message>
        <source>How do you like to write?</source>
        <translation>Wie schreiben Sie am liebsten?</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <source>Velto Writer can look like a plain-text Markdown editor, like a word processor, or something in between. Pick a starting point — you can change it, or any single setting, in %1.</source>
        <translation>Velto Writer kann wie ein Markdown-Editor für reinen Text aussehen, wie eine Textverarbeitung oder wie etwas dazwischen. Wählen Sie einen Ausgangspunkt — Sie können ihn oder jede einzelne Einstellung unter %1 ändern.</translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetRow</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>velto::ZoomControl</name>
    <message>
        <source>Zoom out (Ctrl+−)</source>
        <translation>Verkleinern (Strg+−)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom the view — the text size in Preferences and your exports are unchanged</source>
        <translation>Die Ansicht zoomen – die Textgröße in den Einstellungen und Ihre Exporte bleiben unverändert</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+=)</source>
        <translation>Vergrößern (Strg+=)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>View zoom — click for actual size (Ctrl+0)</source>
        <translation>Ansichtszoom – klicken für Originalgröße (Strg+0)</translation>
    </message>
</context>
<context>
    <name>velto::ZoteroSearchSheet</name>
    <message>
        <source>Add Reference from Zotero</source>
        <translation>Literaturangabe aus Zotero hinzufügen</translation>
    </message>
    <message>
        <source>Searches the Zotero library on this computer. Nothing goes over the network, and nothing is written back to Zotero.</source>
        <translation>Durchsucht die Zotero-Bibliothek auf diesem Computer. Nichts geht über das Netzwerk, und nichts wird in Zotero zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Author, title, or year</source>
        <translation>Autor, Titel oder Jahr</translation>
    </message>
    <message>
        <source>Open Zotero</source>
        <translation>Zotero öffnen</translation>
    </message>
    <message>
        <source>Bring Zotero forward — to fix an entry before taking it</source>
        <translation>Zotero nach vorn holen — um einen Eintrag zu korrigieren, bevor Sie ihn übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation>Zur Bibliografie hinzufügen</translation>
    </message>
</context>
</TS>
