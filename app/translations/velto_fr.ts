<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIContextSources</name>
    <message>
        <source>Research: %1</source>
        <translation>Recherche : %1</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>(the server sent an HTML error page)</source>
        <translation>(le serveur a renvoyé une page d’erreur HTML)</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the local model — %1. Is Ollama, LM Studio or Unsloth running?</source>
        <translation>Impossible de joindre le modèle local — %1. Ollama, LM Studio ou Unsloth est-il lancé ?</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t available: %1</source>
        <translation>Le modèle sur l’appareil n’est pas disponible : %1</translation>
    </message>
    <message>
        <source>The model replied with an error (%1). %2</source>
        <translation>Le modèle a répondu par une erreur (%1). %2</translation>
    </message>
    <message>
        <source>The local model sent a reply with no text. %1</source>
        <translation>Le modèle local a envoyé une réponse sans texte. %1</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t seem to be installed on this computer. Install it, or choose another provider in %2.</source>
        <translation>%1 ne semble pas installé sur cet ordinateur. Installez-le ou choisissez un autre fournisseur dans %2.</translation>
    </message>
    <message>
        <source>Linux refused to run %1 (permission denied). Usually one of:
• the file isn&apos;t executable — `chmod +x %1` in a terminal;
• it lies on a drive mounted without the right to run programs (noexec);
• it&apos;s a script whose interpreter isn&apos;t where the app can see it — give the full path in %2.</source>
        <translation>Linux a refusé d’exécuter %1 (permission refusée). Le plus souvent :
• le fichier n’est pas exécutable — `chmod +x %1` dans un terminal ;
• il se trouve sur un disque monté sans le droit d’exécuter des programmes (noexec) ;
• c’est un script dont l’interpréteur n’est pas là où l’application le voit — indiquez le chemin complet dans %2.</translation>
    </message>
    <message>
        <source>The writing assistant is off. Turn it on in %1.</source>
        <translation>L’assistant d’écriture est désactivé. Activez-le dans %1.</translation>
    </message>
    <message>
        <source>No API key for that provider. Add one in %1, or switch to the Claude app or a local model.</source>
        <translation>Aucune clé d’API pour ce fournisseur. Ajoutez-en une dans %1, ou passez à l’application Claude ou à un modèle local.</translation>
    </message>
    <message>
        <source>The model returned nothing.</source>
        <translation>Le modèle n’a rien renvoyé.</translation>
    </message>
    <message>
        <source>The local model didn&apos;t finish within 10 minutes. Expanding a long passage on a local model can be slow — try a shorter selection, a smaller or faster model, or a simpler instruction.</source>
        <translation>Le modèle local n’a pas terminé en 10 minutes. Développer un long passage avec un modèle local peut être lent — essayez une sélection plus courte, un modèle plus petit ou plus rapide, ou une consigne plus simple.</translation>
    </message>
    <message>
        <source>This provider opens the Claude app instead of answering here — use Send to Claude.</source>
        <translation>Ce fournisseur ouvre l’application Claude au lieu de répondre ici — utilisez « Envoyer à Claude ».</translation>
    </message>
    <message>
        <source>Couldn&apos;t build the link to the Claude app.</source>
        <translation>Impossible de créer le lien vers l’application Claude.</translation>
    </message>
    <message>
        <source>This build can&apos;t run the Claude command line (the Flatpak sandbox forbids it). Use the Claude app, a local model, or an API key.</source>
        <translation>Cette version ne peut pas lancer la ligne de commande Claude (le bac à sable Flatpak l’interdit). Utilisez l’application Claude, un modèle local ou une clé d’API.</translation>
    </message>
    <message>
        <source>Velto Writer won&apos;t send the API key over plain http to a server on another computer. Use an https:// address, or remove the key in %1.</source>
        <translation>Velto Writer n’envoie pas la clé d’API en http non chiffré à un serveur sur un autre ordinateur. Utilisez une adresse https:// ou retirez la clé dans %1.</translation>
    </message>
    <message>
        <source>The instructions are too long to hand to the %1 command (more than 128 KB). Shorten the instruction and try again.</source>
        <translation>Les instructions sont trop longues pour la commande %1 (plus de 128 Ko). Raccourcissez la consigne et réessayez.</translation>
    </message>
</context>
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
    <name>AgentCommands</name>
    <message>
        <source>The claude command reported an error without a message.</source>
        <translation>La commande claude a signalé une erreur sans message.</translation>
    </message>
    <message>
        <source>The claude command returned an error before sending anything — usually it isn&apos;t signed in. Run `claude` once in a terminal and sign in (or `claude login`), then try again.</source>
        <translation>La commande claude a renvoyé une erreur avant d’envoyer quoi que ce soit — le plus souvent elle n’est pas connectée. Lancez `claude` une fois dans un terminal et connectez-vous (ou `claude login`), puis réessayez.</translation>
    </message>
    <message>
        <source>(No tokens were used, which usually means the command isn&apos;t signed in — run `claude` once in a terminal.)</source>
        <translation>(Aucun jeton n’a été utilisé, ce qui signifie souvent que la commande n’est pas connectée — lancez `claude` une fois dans un terminal.)</translation>
    </message>
    <message>
        <source>The claude command exited without a message. Run it once in a terminal to check it&apos;s signed in.</source>
        <translation>La commande claude s’est terminée sans message. Lancez-la une fois dans un terminal pour vérifier qu’elle est connectée.</translation>
    </message>
    <message>
        <source>Sign in to Codex first: run `codex login` in a terminal (it uses your ChatGPT account).</source>
        <translation>Connectez-vous d’abord à Codex : lancez `codex login` dans un terminal (il utilise votre compte ChatGPT).</translation>
    </message>
    <message>
        <source>The codex command exited without a message.</source>
        <translation>La commande codex s’est terminée sans message.</translation>
    </message>
    <message>
        <source>The Claude Code command line</source>
        <translation>La ligne de commande Claude Code</translation>
    </message>
    <message>
        <source>OpenAI&apos;s Codex command line</source>
        <translation>La ligne de commande Codex d’OpenAI</translation>
    </message>
    <message>
        <source>Claude reported an error.</source>
        <translation>Claude a signalé une erreur.</translation>
    </message>
    <message>
        <source>The %1 command didn&apos;t answer within 10 minutes, so it was stopped.</source>
        <translation>La commande %1 n’a pas répondu en 10 minutes ; elle a donc été arrêtée.</translation>
    </message>
</context>
<context>
    <name>AnalysisScripts</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Impossible de lire %1 comme du texte.</translation>
    </message>
</context>
<context>
    <name>AssistantJobs</name>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Réécrire</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>Answered from the documents selected in the binder (Ctrl-click several, or select a folder) or the whole manuscript — and if the text doesn&apos;t say, the answer says so.</source>
        <translation>Réponse tirée des documents sélectionnés dans le classeur (Ctrl-clic pour en choisir plusieurs, ou sélectionnez un dossier) ou du manuscrit entier — et si le texte ne le dit pas, la réponse le dit.</translation>
    </message>
    <message>
        <source>Drafts a journal-style abstract from the manuscript, or from the documents selected in the binder. Copy it; nothing is inserted.</source>
        <translation>Rédige un résumé de style revue à partir du manuscrit ou des documents sélectionnés dans le classeur. Copiez-le ; rien n’est inséré.</translation>
    </message>
    <message>
        <source>Summarizes the selected document, folder or documents — or the whole manuscript — in up to three sentences; one document or folder can take it as its synopsis.</source>
        <translation>Résume le document, le dossier ou les documents sélectionnés — ou le manuscrit entier — en trois phrases au plus ; un document ou un dossier peut le prendre comme synopsis.</translation>
    </message>
    <message>
        <source>Reads the selected document — or several selected in the binder (Ctrl-click), together — as a referee would, and returns objections tied to passages, added as comments you can resolve.</source>
        <translation>Lit le document sélectionné — ou plusieurs sélectionnés dans le classeur (Ctrl-clic), ensemble — comme le ferait un relecteur, et renvoie des objections liées à des passages, ajoutées comme commentaires que vous pouvez résoudre.</translation>
    </message>
    <message>
        <source>Send to Claude</source>
        <translation>Envoyer à Claude</translation>
    </message>
    <message>
        <source>Draft Abstract</source>
        <translation>Rédiger un résumé</translation>
    </message>
    <message>
        <source>Summarize Document</source>
        <translation>Résumer le document</translation>
    </message>
    <message>
        <source>Review Document</source>
        <translation>Relire le document</translation>
    </message>
    <message numerus="yes">
        <source>the %n selected documents</source>
        <translation>
            <numerusform>le document sélectionné</numerusform>
            <numerusform>les %n documents sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>this document</source>
        <translation>ce document</translation>
    </message>
    <message>
        <source>the manuscript (up to ~40,000 characters)</source>
        <translation>le manuscrit (jusqu’à environ 40 000 caractères)</translation>
    </message>
    <message>
        <source>the selected document</source>
        <translation>le document sélectionné</translation>
    </message>
    <message>
        <source>Sends %1 to %2 — stays on this computer.</source>
        <translation>Envoie %1 à %2 — reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Sends %1 to %2.</source>
        <translation>Envoie %1 à %2.</translation>
    </message>
    <message>
        <source>Context: the whole manuscript.</source>
        <translation>Contexte : le manuscrit entier.</translation>
    </message>
    <message>
        <source>Context: the selected document — “%1”.</source>
        <translation>Contexte : le document sélectionné — « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>Context: the %n selected documents.</source>
        <translation>
            <numerusform>Contexte : le document sélectionné.</numerusform>
            <numerusform>Contexte : les %n documents sélectionnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered from the first %1k characters — the manuscript is longer than that.</source>
        <translation>Réponse tirée des %1k premiers caractères — le manuscrit est plus long.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n comment(s) — see the inspector.</source>
        <translation>
            <numerusform>%n commentaire ajouté — voir l’inspecteur.</numerusform>
            <numerusform>%n commentaires ajoutés — voir l’inspecteur.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the points quoted the document closely enough to anchor.</source>
        <translation>Aucun des points ne cite le document d’assez près pour être ancré.</translation>
    </message>
</context>
<context>
    <name>AssistantReadiness</name>
    <message>
        <source>Linux has no on-device system model. Choose “Local model” in %1 and run a local server such as Ollama or llama.cpp.</source>
        <translation>Linux n’a pas de modèle sur l’appareil. Choisissez « Modèle local » dans %1 et lancez un serveur local comme Ollama ou llama.cpp.</translation>
    </message>
    <message>
        <source>Linux has no system language model. Choose “Local model” in %1 and run a local server such as Ollama or llama.cpp.</source>
        <translation>Linux n’a pas de modèle de langage système. Choisissez « Modèle local » dans %1 et lancez un serveur local comme Ollama ou llama.cpp.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Claude command line itself. Use the Claude app, a local model, or an API key.</source>
        <translation>Cette version Flatpak ne peut pas lancer elle-même la ligne de commande Claude. Utilisez l’application Claude, un modèle local ou une clé d’API.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the `claude` command. Install Claude Code, or set its path in %1.</source>
        <translation>La commande `claude` est introuvable. Installez Claude Code ou indiquez son chemin dans %1.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Codex command line itself. Use a local model or an API key.</source>
        <translation>Cette version Flatpak ne peut pas lancer elle-même la ligne de commande Codex. Utilisez un modèle local ou une clé d’API.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the `codex` command. Install OpenAI&apos;s Codex CLI and sign in with `codex login`, or set its path in %1.</source>
        <translation>La commande `codex` est introuvable. Installez la CLI Codex d’OpenAI et connectez-vous avec `codex login`, ou indiquez son chemin dans %1.</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>the reply was larger than 10 MB</source>
        <translation>la réponse dépassait 10 Mo</translation>
    </message>
    <message>
        <source>add the API URL and model in %1</source>
        <translation>ajoutez l’URL de l’API et le modèle dans %1</translation>
    </message>
</context>
<context>
    <name>AssistantSettingsTexts</name>
    <message>
        <source>Off by default. Nothing is ever sent automatically — every request is a command you choose, and every suggestion is shown before it changes a word.</source>
        <translation>Désactivé par défaut. Rien n’est jamais envoyé automatiquement — chaque demande est une commande que vous choisissez, et chaque suggestion est montrée avant de changer un mot.</translation>
    </message>
    <message>
        <source>Uses the Claude account already signed in on this computer, through the Claude Code command line — no API key, no per-token bill, and answers come straight back into Velto.</source>
        <translation>Utilise le compte Claude déjà connecté sur cet ordinateur, via la ligne de commande Claude Code — sans clé d’API, sans facturation au jeton, et les réponses reviennent directement dans Velto.</translation>
    </message>
    <message>
        <source>Uses the ChatGPT account already signed in to OpenAI&apos;s Codex command line on this computer — no API key, no per-token bill, and answers come straight back into Velto.</source>
        <translation>Utilise le compte ChatGPT déjà connecté à la ligne de commande Codex d’OpenAI sur cet ordinateur — sans clé d’API, sans facturation au jeton, et les réponses reviennent directement dans Velto.</translation>
    </message>
    <message>
        <source>Ollama, LM Studio, Unsloth or any OpenAI-compatible server running on this computer. Nothing leaves the machine; works offline. An API key is optional — only for servers that require one.</source>
        <translation>Ollama, LM Studio, Unsloth ou tout serveur compatible OpenAI qui tourne sur cet ordinateur. Rien ne quitte la machine ; fonctionne hors ligne. Une clé d’API est facultative — seulement pour les serveurs qui en exigent une.</translation>
    </message>
    <message>
        <source>Any OpenAI-compatible API endpoint. Velto Writer only sends text when you request it, using the server URL, model, and optional key you provide.</source>
        <translation>N’importe quel point d’accès d’API compatible OpenAI. Velto Writer n’envoie du texte que lorsque vous le demandez, avec l’URL du serveur, le modèle et la clé facultative que vous indiquez.</translation>
    </message>
    <message>
        <source>Linux has no on-device system model. Choose “Local model” to run one on this computer through a server such as Ollama or llama.cpp.</source>
        <translation>Linux n’a pas de modèle système sur l’appareil. Choisissez « Modèle local » pour en faire tourner un sur cet ordinateur via un serveur comme Ollama ou llama.cpp.</translation>
    </message>
    <message>
        <source>Anthropic&apos;s API, using your own key. Text you act on is sent to Anthropic, and billed per token.</source>
        <translation>L’API d’Anthropic, avec votre propre clé. Le texte que vous traitez est envoyé à Anthropic et facturé au jeton.</translation>
    </message>
    <message>
        <source>OpenAI&apos;s API, using your own key. Text you act on is sent to OpenAI, and billed per token.</source>
        <translation>L’API d’OpenAI, avec votre propre clé. Le texte que vous traitez est envoyé à OpenAI et facturé au jeton.</translation>
    </message>
    <message>
        <source>Google&apos;s Gemini API, using your own key. Text you act on is sent to Google, and billed per token.</source>
        <translation>L’API Gemini de Google, avec votre propre clé. Le texte que vous traitez est envoyé à Google et facturé au jeton.</translation>
    </message>
    <message>
        <source>Opens the Claude app with your text and the instruction already written — no API key, no extra cost, using the plan you have. The answer appears in Claude; paste it back to review it here.</source>
        <translation>Ouvre l’application Claude avec votre texte et la consigne déjà écrits — sans clé d’API, sans coût supplémentaire, avec l’abonnement que vous avez. La réponse apparaît dans Claude ; recollez-la ici pour la relire.</translation>
    </message>
    <message>
        <source>Velto Writer opens Claude with your text and the instruction already written — press Return there to send it. Copy the answer, come back, and Paste it: Velto Writer shows it as a diff against your own words before anything is replaced.

A link can carry a request but not a reply, so each send starts a new chat and results don&apos;t return automatically. For that, use a local model or an API key.</source>
        <translation>Velto Writer ouvre Claude avec votre texte et la consigne déjà écrits — appuyez sur Entrée là-bas pour l’envoyer. Copiez la réponse, revenez et collez-la : Velto Writer la montre en différences avec vos propres mots avant de remplacer quoi que ce soit.

Un lien peut porter une demande mais pas une réponse : chaque envoi ouvre donc une nouvelle discussion, et les résultats ne reviennent pas d’eux-mêmes. Pour cela, utilisez un modèle local ou une clé d’API.</translation>
    </message>
    <message>
        <source>Detected automatically at %1. Leave this field blank to keep auto-detecting, or enter a different command path.</source>
        <translation>Détecté automatiquement à %1. Laissez ce champ vide pour continuer la détection automatique, ou saisissez un autre chemin de commande.</translation>
    </message>
    <message>
        <source>Leave blank to auto-detect. Enter a full command path only when Codex is installed somewhere unusual.</source>
        <translation>Laissez vide pour la détection automatique. Saisissez un chemin complet seulement si Codex est installé à un endroit inhabituel.</translation>
    </message>
    <message>
        <source>Leave blank to auto-detect. Enter a full command path only when Claude Code is installed somewhere unusual.</source>
        <translation>Laissez vide pour la détection automatique. Saisissez un chemin complet seulement si Claude Code est installé à un endroit inhabituel.</translation>
    </message>
    <message>
        <source>Signed in as whoever you are in Codex (`codex login` uses your ChatGPT account) — no key, no per-token bill, and answers come back into Velto. Leave blank to keep auto-detecting.</source>
        <translation>Connecté sous l’identité que vous avez dans Codex (`codex login` utilise votre compte ChatGPT) — sans clé, sans facturation au jeton, et les réponses reviennent dans Velto. Laissez vide pour continuer la détection automatique.</translation>
    </message>
    <message>
        <source>Install OpenAI&apos;s Codex CLI (`npm install -g @openai/codex`), run `codex login`, or give the full path to the `codex` binary — `which codex` in a terminal will tell you.</source>
        <translation>Installez la CLI Codex d’OpenAI (`npm install -g @openai/codex`), lancez `codex login`, ou indiquez le chemin complet du binaire `codex` — `which codex` dans un terminal vous le dira.</translation>
    </message>
    <message>
        <source>Signed in as whoever you are in Claude Code — no key, no per-token bill, and answers come back into Velto. Leave blank to keep auto-detecting.</source>
        <translation>Connecté sous l’identité que vous avez dans Claude Code — sans clé, sans facturation au jeton, et les réponses reviennent dans Velto. Laissez vide pour continuer la détection automatique.</translation>
    </message>
    <message>
        <source>Install Claude Code (`npm install -g @anthropic-ai/claude-code`) and sign in, or give the full path to the `claude` binary — `which claude` in a terminal will tell you.</source>
        <translation>Installez Claude Code (`npm install -g @anthropic-ai/claude-code`) et connectez-vous, ou indiquez le chemin complet du binaire `claude` — `which claude` dans un terminal vous le dira.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Codex command line itself — use another provider.</source>
        <translation>Cette version Flatpak ne peut pas lancer elle-même la ligne de commande Codex — utilisez un autre fournisseur.</translation>
    </message>
    <message>
        <source>This Flatpak build can&apos;t launch the Claude command line itself — use another provider.</source>
        <translation>Cette version Flatpak ne peut pas lancer elle-même la ligne de commande Claude — utilisez un autre fournisseur.</translation>
    </message>
    <message>
        <source>The address of your local OpenAI-compatible server. Ollama normally uses port 11434; LM Studio uses 1234; Unsloth Studio shows its port in Settings ▸ API.</source>
        <translation>L’adresse de votre serveur local compatible OpenAI. Ollama utilise normalement le port 11434 ; LM Studio, 1234 ; Unsloth Studio affiche son port dans Settings ▸ API.</translation>
    </message>
    <message>
        <source>The exact model name reported by your server, such as llama3.1, qwen2.5, or mistral.</source>
        <translation>Le nom exact du modèle que signale votre serveur, comme llama3.1, qwen2.5 ou mistral.</translation>
    </message>
    <message>
        <source>This key is stored in your keyring and sent only to this local server as a bearer token.</source>
        <translation>Cette clé est gardée dans votre trousseau et n’est envoyée qu’à ce serveur local, comme jeton Bearer.</translation>
    </message>
    <message>
        <source>Optional. Ollama needs no key. Unsloth issues one per app in Settings ▸ API, and LM Studio can require one. Velto Writer stores it in your keyring and sends it only to this server.</source>
        <translation>Facultatif. Ollama n’a pas besoin de clé. Unsloth en délivre une par application dans Settings ▸ API, et LM Studio peut en exiger une. Velto Writer la garde dans votre trousseau et ne l’envoie qu’à ce serveur.</translation>
    </message>
    <message>
        <source>The base URL for an OpenAI-compatible API. For example https://api.example.com/v1. Include /v1 when your provider specifies it; Velto Writer uses its chat-completions endpoint.</source>
        <translation>L’URL de base d’une API compatible OpenAI, par exemple https://api.example.com/v1. Ajoutez /v1 quand votre fournisseur l’indique ; Velto Writer utilise son point d’accès chat-completions.</translation>
    </message>
    <message>
        <source>The model identifier from your provider&apos;s documentation or dashboard, for example: provider-model-name.</source>
        <translation>L’identifiant du modèle tiré de la documentation ou du tableau de bord de votre fournisseur, par exemple : provider-model-name.</translation>
    </message>
    <message>
        <source>This key is stored in your keyring and sent only to this API endpoint.</source>
        <translation>Cette clé est gardée dans votre trousseau et n’est envoyée qu’à ce point d’accès d’API.</translation>
    </message>
    <message>
        <source>Optional for APIs that accept requests without a key. If required, Velto Writer sends it as an Authorization bearer token and keeps it in your keyring.</source>
        <translation>Facultatif pour les API qui acceptent des demandes sans clé. Si nécessaire, Velto Writer l’envoie comme jeton Bearer Authorization et la garde dans votre trousseau.</translation>
    </message>
    <message>
        <source>A key for %1 is stored in your keyring.</source>
        <translation>Une clé pour %1 est gardée dans votre trousseau.</translation>
    </message>
    <message>
        <source>Stored in your keyring, never in the project or in settings. Each provider keeps its own key.</source>
        <translation>Gardée dans votre trousseau, jamais dans le projet ni dans les réglages. Chaque fournisseur a sa propre clé.</translation>
    </message>
    <message>
        <source>No keyring is running, so the key can&apos;t be stored. Start your desktop&apos;s keyring (GNOME Keyring or KWallet) and save it again.</source>
        <translation>Aucun trousseau ne fonctionne : la clé ne peut pas être gardée. Démarrez le trousseau de votre bureau (GNOME Keyring ou KWallet) et enregistrez-la de nouveau.</translation>
    </message>
    <message>
        <source>Sends a tiny real request to check the handshake — most useful for a local model, the Claude command line, or an API key.</source>
        <translation>Envoie une toute petite vraie demande pour vérifier la liaison — le plus utile pour un modèle local, la ligne de commande Claude ou une clé d’API.</translation>
    </message>
    <message>
        <source>When on, Rewrite Selection defaults to Suggest Edits — the AI&apos;s changes arrive as tracked suggestions you accept or reject, rather than replacing your text outright</source>
        <translation>Si c’est activé, Réécrire la sélection utilise par défaut Suggérer des modifications — les changements de l’IA arrivent en suggestions suivies que vous acceptez ou refusez, au lieu de remplacer directement votre texte</translation>
    </message>
    <message>
        <source>Quick instructions offered in Rewrite Selection. Add, edit, or delete them here.</source>
        <translation>Consignes rapides proposées par Réécrire la sélection. Ajoutez-les, modifiez-les ou supprimez-les ici.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not save “%1”: %2.</source>
        <translation>Impossible d’enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is a symbolic link.</source>
        <translation>Impossible d’enregistrer « %1 » : c’est un lien symbolique.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is not a regular file.</source>
        <translation>Impossible d’enregistrer « %1 » : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not save “%1”: a file of that name already exists.</source>
        <translation>Impossible d’enregistrer « %1 » : un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Could not save “%1”: its folder could not be created.</source>
        <translation>Impossible d’enregistrer « %1 » : son dossier n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>Could not read “%1”: it is not a regular file.</source>
        <translation>Impossible de lire « %1 » : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not save the file: it has no name.</source>
        <translation>Impossible d’enregistrer le fichier : il n’a pas de nom.</translation>
    </message>
    <message>
        <source>“%1” changed meanwhile and was left as it is.</source>
        <translation>« %1 » a changé entre-temps et a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>AuditFinding</name>
    <message>
        <source>Broken cross-reference</source>
        <translation>Renvoi cassé</translation>
    </message>
    <message>
        <source>Never referenced</source>
        <translation>Jamais référencé</translation>
    </message>
    <message>
        <source>Duplicate label</source>
        <translation>Étiquette en double</translation>
    </message>
    <message>
        <source>Citation not in bibliography</source>
        <translation>Citation absente de la bibliographie</translation>
    </message>
    <message>
        <source>In the bibliography, never cited</source>
        <translation>Dans la bibliographie, jamais citée</translation>
    </message>
    <message>
        <source>Duplicate bibliography entry</source>
        <translation>Entrée bibliographique en double</translation>
    </message>
    <message>
        <source>Bibliography entry missing fields</source>
        <translation>Entrée bibliographique incomplète</translation>
    </message>
    <message>
        <source>Inconsistent term</source>
        <translation>Terme incohérent</translation>
    </message>
    <message>
        <source>Acronym used before defined</source>
        <translation>Sigle utilisé avant sa définition</translation>
    </message>
    <message>
        <source>Acronym defined twice</source>
        <translation>Sigle défini deux fois</translation>
    </message>
    <message>
        <source>Heading level skipped</source>
        <translation>Niveau de titre sauté</translation>
    </message>
    <message>
        <source>Section with no text</source>
        <translation>Section sans texte</translation>
    </message>
    <message>
        <source>Figure never used</source>
        <translation>Figure jamais utilisée</translation>
    </message>
    <message>
        <source>Figure older than its source</source>
        <translation>Figure plus ancienne que sa source</translation>
    </message>
</context>
<context>
    <name>AuditFindings</name>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — define once, at first use.</source>
        <translation>
            <numerusform>Défini %n fois (%1) — définissez-le une seule fois, à la première utilisation.</numerusform>
            <numerusform>Défini %n fois (%1) — définissez-le une seule fois, à la première utilisation.</numerusform>
        </translation>
    </message>
    <message>
        <source>First used here, but only defined later (in %1). Move the definition to first use.</source>
        <translation>Utilisé ici pour la première fois, mais défini seulement plus loin (dans %1). Déplacez la définition à la première utilisation.</translation>
    </message>
    <message>
        <source>@%1 doesn&apos;t match any cross-reference label in the manuscript.</source>
        <translation>@%1 ne correspond à aucune étiquette de renvoi du manuscrit.</translation>
    </message>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — references resolve to the first.</source>
        <translation>
            <numerusform>Définie %n fois (%1) — les renvois pointent vers la première.</numerusform>
            <numerusform>Définie %n fois (%1) — les renvois pointent vers la première.</numerusform>
        </translation>
    </message>
    <message>
        <source>This cross-reference label is never referenced with @%1.</source>
        <translation>Cette étiquette de renvoi n’est jamais référencée avec @%1.</translation>
    </message>
    <message>
        <source>@%1 isn&apos;t a key in this project&apos;s bibliography.</source>
        <translation>@%1 n’est pas une clé de la bibliographie de ce projet.</translation>
    </message>
    <message>
        <source>%1 — in the .bib, but nothing cites it.</source>
        <translation>%1 — dans le fichier .bib, mais rien ne le cite.</translation>
    </message>
    <message>
        <source>Same title as “%1” — the reference list will show it twice.</source>
        <translation>Même titre que « %1 » — la liste des références l’affichera deux fois.</translation>
    </message>
    <message>
        <source>Missing %1 — the citation will render incompletely.</source>
        <translation>%1 manquant — la citation sera rendue de façon incomplète.</translation>
    </message>
    <message>
        <source>“%1” has a heading and no text under it.</source>
        <translation>« %1 » a un titre, mais aucun texte en dessous.</translation>
    </message>
    <message>
        <source>Jumps from level %1 to %2 — level %3 is missing.</source>
        <translation>Passe du niveau %1 au niveau %2 — le niveau %3 manque.</translation>
    </message>
    <message>
        <source>In the project, referenced by no document.</source>
        <translation>Dans le projet, mais référencée par aucun document.</translation>
    </message>
    <message>
        <source>%1 was changed after this was last generated — the manuscript may be showing an old plot.</source>
        <translation>%1 a été modifié après la dernière génération de ce fichier — le manuscrit montre peut-être un ancien graphique.</translation>
    </message>
    <message>
        <source>Spelled more than one way: %1.</source>
        <translation>Orthographié de plusieurs façons : %1.</translation>
    </message>
</context>
<context>
    <name>BibliographyHealth</name>
    <message>
        <source>No bibliography entries found — add references to the Bibliography folder first.</source>
        <translation>Aucune entrée bibliographique trouvée — ajoutez d’abord des références au dossier Bibliography.</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n reference(s) against Crossref…</source>
        <translation>
            <numerusform>Vérification de %n référence auprès de Crossref…</numerusform>
            <numerusform>Vérification de %n références auprès de Crossref…</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Crossref — the bibliography health check needs a network connection. Missing-DOI checks were still run.</source>
        <translation>Impossible de joindre Crossref — la vérification de la bibliographie nécessite une connexion réseau. Les vérifications des DOI manquants ont tout de même été faites.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) — report in Research</source>
        <translation>
            <numerusform>%n constat — rapport dans Research</numerusform>
            <numerusform>%n constats — rapport dans Research</numerusform>
        </translation>
    </message>
    <message>
        <source>Bibliography is healthy — report in Research</source>
        <translation>La bibliographie est en bon état — rapport dans Research</translation>
    </message>
    <message>
        <source>%1 — a RETRACTION has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1 — une RÉTRACTATION a été publiée pour %2 (%3). Vérifiez avant de citer.</translation>
    </message>
    <message>
        <source>%1 — a withdrawal has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1 — un retrait a été publié pour %2 (%3). Vérifiez avant de citer.</translation>
    </message>
    <message>
        <source>%1 — an expression of concern has been issued for %2 (%3). Verify before citing.</source>
        <translation>%1 — une expression de préoccupation a été publiée pour %2 (%3). Vérifiez avant de citer.</translation>
    </message>
    <message>
        <source>Bibliography Health Report</source>
        <translation>Rapport sur l’état de la bibliographie</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n DOIs checked against Crossref</source>
        <translation>
            <numerusform>%n DOI vérifié auprès de Crossref</numerusform>
            <numerusform>%n DOI vérifiés auprès de Crossref</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>No problems found — every checked DOI resolves, nothing is retracted, and no cited preprint has a published successor. ✓</source>
        <translation>Aucun problème trouvé — chaque DOI vérifié se résout, rien n’est rétracté et aucune prépublication citée n’a de version publiée. ✓</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>À examiner</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>%1 — no %2 field (%3). Most journals require DOIs in the reference list.</source>
        <translation>%1 — pas de champ %2 (%3). La plupart des revues exigent des DOI dans la liste des références.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — not checked (run cap of %n DOIs reached).</source>
        <translation>
            <numerusform>%1 — non vérifié (limite de %n DOI par passage atteinte).</numerusform>
            <numerusform>%1 — non vérifié (limite de %n DOI par passage atteinte).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — cites the PREPRINT; the published version exists: %2 (%3). Consider citing the journal version.</source>
        <translation>%1 — cite la PRÉPUBLICATION ; la version publiée existe : %2 (%3). Pensez à citer la version parue en revue.</translation>
    </message>
    <message>
        <source>%1 — DOI %2 is not registered at Crossref. Check it for a typo (%3).</source>
        <translation>%1 — le DOI %2 n’est pas enregistré chez Crossref. Vérifiez qu’il ne contient pas de faute de frappe (%3).</translation>
    </message>
    <message>
        <source>%1 — couldn&apos;t reach Crossref for %2 (offline?).</source>
        <translation>%1 — impossible de joindre Crossref pour %2 (hors ligne ?).</translation>
    </message>
</context>
<context>
    <name>BibliographyMenu</name>
    <message numerus="yes">
        <source>Bibliography — %n reference(s)</source>
        <translation>
            <numerusform>Bibliographie — %n référence</numerusform>
            <numerusform>Bibliographie — %n références</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BinderCreation</name>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
</context>
<context>
    <name>BinderItem</name>
    <message>
        <source>A binder item in the manifest has a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Un élément du classeur dans le manifeste a une valeur du mauvais type sous « %1 ».</translation>
    </message>
</context>
<context>
    <name>BinderPlacement</name>
    <message>
        <source>Folders can live at the top level of the binder, inside the Draft, and inside Research and Templates — but not inside References or Trash. Inside the Draft you can also nest documents Scrivener-style: a document with children works like a folder and keeps its own text (use “%1”, or Ctrl+Shift+Right to indent).</source>
        <translation>Les dossiers peuvent se trouver au premier niveau du classeur, dans le brouillon, et dans Research et Modèles — mais pas dans Références ni dans la Corbeille. Dans le brouillon, vous pouvez aussi imbriquer des documents à la manière de Scrivener : un document avec des enfants fonctionne comme un dossier et garde son propre texte (utilisez « %1 », ou Ctrl+Maj+Droite pour indenter).</translation>
    </message>
    <message>
        <source>Only documents can sit above the draft folder — a folder there would become the draft. To make a folder the draft, right-click it and choose %1.</source>
        <translation>Seuls des documents peuvent se placer au-dessus du dossier du brouillon — un dossier à cet endroit deviendrait le brouillon. Pour faire d’un dossier le brouillon, faites un clic droit dessus et choisissez « %1 ».</translation>
    </message>
</context>
<context>
    <name>BinderRenaming</name>
    <message>
        <source>“%1” could not be renamed: this window cannot rename its file.</source>
        <translation>« %1 » n’a pas pu être renommé : cette fenêtre ne peut pas renommer son fichier.</translation>
    </message>
    <message>
        <source>Could not convert %1: %2</source>
        <translation>Impossible de convertir %1 : %2</translation>
    </message>
    <message>
        <source>A file named %1 already exists.</source>
        <translation>Un fichier nommé %1 existe déjà.</translation>
    </message>
</context>
<context>
    <name>BinderRowFace</name>
    <message>
        <source>Stale figure — its script or data changed since it was drawn (Run Stale Scripts)</source>
        <translation>Figure périmée — son script ou ses données ont changé depuis qu’elle a été produite (Exécuter les scripts périmés)</translation>
    </message>
</context>
<context>
    <name>BinderTextDocument</name>
    <message>
        <source>Another version of %1 is on disk and could not be kept.</source>
        <translation>Une autre version de %1 se trouve sur le disque et n’a pas pu être conservée.</translation>
    </message>
</context>
<context>
    <name>BinderTrash</name>
    <message>
        <source>The draft and the special folders are a fixed part of the project — %1 can&apos;t be deleted. Its contents can be moved to the Trash individually.</source>
        <translation>Le brouillon et les dossiers spéciaux font partie intégrante du projet — %1 ne peut pas être supprimé. Son contenu peut être placé dans la Corbeille élément par élément.</translation>
    </message>
</context>
<context>
    <name>BoardCards</name>
    <message>
        <source>Couldn&apos;t set the canvas background: %1</source>
        <translation>Impossible de définir l’arrière-plan du canevas : %1</translation>
    </message>
</context>
<context>
    <name>BoardFiles</name>
    <message>
        <source>Could not copy %1 onto the board.</source>
        <translation>Impossible de copier %1 sur le tableau.</translation>
    </message>
    <message>
        <source>Could not save onto the board: %1</source>
        <translation>Impossible d’enregistrer sur le tableau : %1</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t look like a web address.</source>
        <translation>%1 ne ressemble pas à une adresse web.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available on disk yet (it may still be downloading from the cloud drive).</source>
        <translation>%1 n’est pas encore disponible sur le disque (il est peut-être encore en cours de téléchargement depuis le disque cloud).</translation>
    </message>
    <message>
        <source>Could not move to Research: %1</source>
        <translation>Impossible de déplacer dans Research : %1</translation>
    </message>
</context>
<context>
    <name>BoardHeaderRules</name>
    <message>
        <source>Click to rename “%1”</source>
        <translation>Cliquer pour renommer « %1 »</translation>
    </message>
    <message>
        <source>Open “%1” in the corkboard</source>
        <translation>Ouvrir « %1 » dans le tableau de liège</translation>
    </message>
    <message>
        <source>Open “%1” in the editor</source>
        <translation>Ouvrir « %1 » dans l’éditeur</translation>
    </message>
    <message>
        <source>Back to the top-level board</source>
        <translation>Retour au tableau du niveau supérieur</translation>
    </message>
    <message>
        <source>Unlock the outline folder so it can follow binder selection</source>
        <translation>Déverrouiller le dossier du plan pour qu’il suive la sélection du classeur</translation>
    </message>
    <message>
        <source>Lock the outline to this folder while the editor follows selection</source>
        <translation>Verrouiller le plan sur ce dossier pendant que l’éditeur suit la sélection</translation>
    </message>
    <message>
        <source>Unlock outline folder</source>
        <translation>Déverrouiller le dossier du plan</translation>
    </message>
    <message>
        <source>Lock outline folder</source>
        <translation>Verrouiller le dossier du plan</translation>
    </message>
    <message>
        <source>Unlock the editor to show the selected corkboard card</source>
        <translation>Déverrouiller l’éditeur pour afficher la fiche sélectionnée du tableau</translation>
    </message>
    <message>
        <source>Unlock editor selection</source>
        <translation>Déverrouiller la sélection de l’éditeur</translation>
    </message>
    <message>
        <source>Lock the editor to %1; corkboard selection will not replace it</source>
        <translation>Verrouiller l’éditeur sur %1 ; la sélection du tableau ne le remplacera pas</translation>
    </message>
    <message>
        <source>Lock editor to %1</source>
        <translation>Verrouiller l’éditeur sur %1</translation>
    </message>
</context>
<context>
    <name>BoardItem</name>
    <message>
        <source>A board object has a missing or invalid &quot;%1&quot;.</source>
        <translation>Un objet du tableau a un « %1 » manquant ou non valide.</translation>
    </message>
</context>
<context>
    <name>BoardNoteConversion</name>
    <message>
        <source>Could not create the document file — the note was left unchanged.</source>
        <translation>Impossible de créer le fichier du document — la note est restée inchangée.</translation>
    </message>
</context>
<context>
    <name>BuiltInTemplates</name>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Novel</source>
        <translation>Roman</translation>
    </message>
    <message>
        <source>Quarto Report</source>
        <translation>Rapport Quarto</translation>
    </message>
    <message>
        <source>Typst Article</source>
        <translation>Article Typst</translation>
    </message>
    <message>
        <source>Velto Showcase</source>
        <translation>Visite de Velto</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Fiction</source>
        <translation>Fiction</translation>
    </message>
    <message>
        <source>Non-fiction</source>
        <translation>Documentaire</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>My Templates</source>
        <translation>Mes modèles</translation>
    </message>
    <message>
        <source>An empty project.</source>
        <translation>Un projet vide.</translation>
    </message>
    <message>
        <source>A short argument with an introduction, body and conclusion.</source>
        <translation>Une courte argumentation avec introduction, développement et conclusion.</translation>
    </message>
    <message>
        <source>Parts and chapters, with folders for characters and places.</source>
        <translation>Parties et chapitres, avec des dossiers pour les personnages et les lieux.</translation>
    </message>
    <message>
        <source>A report with executable code cells, rendered by Quarto.</source>
        <translation>Un rapport avec des cellules de code exécutables, produit par Quarto.</translation>
    </message>
    <message>
        <source>An article typeset with Typst.</source>
        <translation>Un article composé avec Typst.</translation>
    </message>
    <message>
        <source>A tour of the writing tools: review markup, citations and research files.</source>
        <translation>Une visite des outils d’écriture : marques de révision, citations et fichiers de recherche.</translation>
    </message>
    <message>
        <source>Part One</source>
        <translation>Première partie</translation>
    </message>
    <message>
        <source>Chapter 1</source>
        <translation>Chapitre 1</translation>
    </message>
    <message>
        <source>Chapter 2</source>
        <translation>Chapitre 2</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Protagonist</source>
        <translation>Protagoniste</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Wants:</source>
        <translation>Désirs :</translation>
    </message>
    <message>
        <source>Fears:</source>
        <translation>Peurs :</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>State the question and why it matters.</source>
        <translation>Posez la question et dites pourquoi elle compte.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumentation</translation>
    </message>
    <message>
        <source>Make one point per paragraph.</source>
        <translation>Une idée par paragraphe.</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Answer the question you asked.</source>
        <translation>Répondez à la question posée.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps du texte</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>This project shows what the editor can do. {++Suggested text++}{&gt;&gt;@Editor&lt;&lt;} appears like this.</source>
        <translation>Ce projet montre ce que l’éditeur sait faire. {++Texte suggéré++}{&gt;&gt;@Editor&lt;&lt;} s’affiche ainsi.</translation>
    </message>
    <message>
        <source>Citations</source>
        <translation>Citations</translation>
    </message>
    <message>
        <source>Cite a source as [@example2024].</source>
        <translation>Citez une source ainsi : [@example2024].</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
</context>
<context>
    <name>CSLStyles</name>
    <message>
        <source>APA (7th edition)</source>
        <translation>APA (7e édition)</translation>
    </message>
    <message>
        <source>Chicago (author–date)</source>
        <translation>Chicago (auteur-date)</translation>
    </message>
    <message>
        <source>Chicago (notes &amp; bibliography)</source>
        <translation>Chicago (notes et bibliographie)</translation>
    </message>
    <message>
        <source>MLA (9th edition)</source>
        <translation>MLA (9e édition)</translation>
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
        <translation>Le fichier n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>Le dossier « %1 » n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>CardCommandText</name>
    <message>
        <source>%1 exports are written directly — no pandoc run.</source>
        <translation>Les exports %1 sont écrits directement — sans passer par pandoc.</translation>
    </message>
    <message>
        <source>This card renders with Quarto; the pandoc command it would run is:</source>
        <translation>Cette fiche est produite avec Quarto ; la commande pandoc qu’elle lancerait est :</translation>
    </message>
    <message>
        <source>This card renders the PDF with Typst; the pandoc command it would run is:</source>
        <translation>Cette fiche produit le PDF avec Typst ; la commande pandoc qu’elle lancerait est :</translation>
    </message>
    <message>
        <source>then the post-process command:</source>
        <translation>puis la commande de post-traitement :</translation>
    </message>
    <message>
        <source>Velto can’t read this file to see what it sets — pandoc will look for it when you compile.</source>
        <translation>Velto ne peut pas lire ce fichier pour voir ce qu’il définit — pandoc le cherchera à la compilation.</translation>
    </message>
    <message>
        <source>The file sets no top-level options.</source>
        <translation>Le fichier ne définit aucune option de premier niveau.</translation>
    </message>
    <message>
        <source>It sets: %1. Switches for these are left to the file.</source>
        <translation>Il définit : %1. Les réglages correspondants sont laissés au fichier.</translation>
    </message>
</context>
<context>
    <name>ChatPrompt</name>
    <message>
        <source>Answered using: </source>
        <translation>Réponse fondée sur : </translation>
    </message>
    <message>
        <source>No matching passages in the project — answered without project context.</source>
        <translation>Aucun passage correspondant dans le projet — réponse donnée sans contexte du projet.</translation>
    </message>
</context>
<context>
    <name>ClosingPrompt</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Waiting for the Disk</source>
        <translation>En attente du disque</translation>
    </message>
    <message>
        <source>The last changes are still on their way to the disk, which has not answered for %1 s. The window closes as soon as they are saved.</source>
        <translation>Les dernières modifications sont encore en route vers le disque, qui ne répond plus depuis %1 s. La fenêtre se fermera dès qu’elles seront enregistrées.</translation>
    </message>
    <message>
        <source>Text Not Saved</source>
        <translation>Texte non enregistré</translation>
    </message>
    <message>
        <source>%1 could not be saved, and no copy of it could be kept anywhere: its unsaved text is only in this window.</source>
        <translation>%1 n’a pas pu être enregistré, et aucune copie n’a pu en être conservée nulle part : son texte non enregistré n’existe que dans cette fenêtre.</translation>
    </message>
    <message>
        <source>%1 could not be saved, and no copy of them could be kept anywhere: their unsaved text is only in this window.</source>
        <translation>%1 n’ont pas pu être enregistrés, et aucune copie n’a pu en être conservée nulle part : leur texte non enregistré n’existe que dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Save again once there is room, or copy the text somewhere safe before you quit.</source>
        <translation>Enregistrez à nouveau dès qu’il y a de la place, ou copiez le texte en lieu sûr avant de quitter.</translation>
    </message>
    <message>
        <source>Save again once there is room, or copy the text somewhere safe before you close the window.</source>
        <translation>Enregistrez à nouveau dès qu’il y a de la place, ou copiez le texte en lieu sûr avant de fermer la fenêtre.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
    <message>
        <source>Copy the Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Fermer quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The text is on the clipboard: paste it somewhere that can keep it, such as another disk or an e-mail, before you go on.</source>
        <translation>Le texte est dans le presse-papiers : collez-le dans un endroit qui peut le garder, comme un autre disque ou un e-mail, avant de continuer.</translation>
    </message>
</context>
<context>
    <name>CloudAccountError</name>
    <message>
        <source>Sign in to Velto Cloud first.</source>
        <translation>Connectez-vous d’abord à Velto Cloud.</translation>
    </message>
    <message>
        <source>The server&apos;s answer couldn&apos;t be read.</source>
        <translation>La réponse du serveur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>La boîte de la clé de récupération n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1.</source>
        <translation>Le serveur a répondu HTTP %1.</translation>
    </message>
</context>
<context>
    <name>CloudAccountPane</name>
    <message>
        <source>Velto Cloud isn&apos;t started in this program.</source>
        <translation>Velto Cloud n’est pas démarré dans ce programme.</translation>
    </message>
</context>
<context>
    <name>CloudAccountRules</name>
    <message>
        <source>New here? The same step creates your account. Signing in sends only your email address to the server.</source>
        <translation>Nouveau ? La même étape crée votre compte. La connexion n’envoie que votre adresse e-mail au serveur.</translation>
    </message>
    <message>
        <source>New here? The same step creates your account. Signing in sends only your email address to %1.</source>
        <translation>Nouveau ? La même étape crée votre compte. La connexion n’envoie que votre adresse e-mail à %1.</translation>
    </message>
    <message>
        <source>We emailed a 6-digit code to %1. Enter it here — or open the link in that message on any device.</source>
        <translation>Nous avons envoyé un code à 6 chiffres à %1. Saisissez-le ici — ou ouvrez le lien de ce message sur n’importe quel appareil.</translation>
    </message>
    <message>
        <source>We emailed a 6-digit code to %1.</source>
        <translation>Nous avons envoyé un code à 6 chiffres à %1.</translation>
    </message>
    <message>
        <source>Development server — your code is %1.</source>
        <translation>Serveur de développement — votre code est %1.</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serveur : %1</translation>
    </message>
    <message>
        <source>No keyring on this computer can keep your sign-in, so it is kept for this session only — you&apos;ll sign in again after Velto Writer quits.</source>
        <translation>Aucun trousseau de cet ordinateur ne peut garder votre connexion : elle n’est gardée que pour cette session — vous vous reconnecterez après avoir quitté Velto Writer.</translation>
    </message>
    <message>
        <source>No keyring on this computer can keep this project&apos;s key, so it is kept for this session only — after Velto Writer quits, the project stops syncing until you open its share link again.</source>
        <translation>Aucun trousseau de cet ordinateur ne peut garder la clé de ce projet : elle n’est gardée que pour cette session — après avoir quitté Velto Writer, le projet ne se synchronise plus jusqu’à ce que vous rouvriez son lien de partage.</translation>
    </message>
</context>
<context>
    <name>CloudCompile</name>
    <message>
        <source>Sign in to Velto Cloud, or open a project shared through it, to compile on the server.</source>
        <translation>Connectez-vous à Velto Cloud, ou ouvrez un projet partagé par ce biais, pour compiler sur le serveur.</translation>
    </message>
    <message>
        <source>Sending the manuscript…</source>
        <translation>Envoi du manuscrit…</translation>
    </message>
    <message>
        <source>The project could not be packed for the server.</source>
        <translation>Le projet n’a pas pu être empaqueté pour le serveur.</translation>
    </message>
</context>
<context>
    <name>CloudConflicts</name>
    <message numerus="yes">
        <source>Another device&apos;s version of %n document(s) was saved separately by the sync service. Your text is unchanged; the other versions are in %1.</source>
        <translation>
            <numerusform>La version d’un autre appareil de %n document a été enregistrée à part par le service de synchronisation. Votre texte est inchangé ; les autres versions sont dans %1.</numerusform>
            <numerusform>Les versions d’un autre appareil de %n documents ont été enregistrées à part par le service de synchronisation. Votre texte est inchangé ; les autres versions sont dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The binder from another device was saved as a separate copy. Its documents have been added back to the binder; check their order.</source>
        <translation>Le classeur d’un autre appareil a été enregistré comme copie à part. Ses documents ont été remis dans le classeur ; vérifiez leur ordre.</translation>
    </message>
</context>
<context>
    <name>CloudDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>End-to-end encrypt this project</source>
        <translation>Chiffrer ce projet de bout en bout</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Passphrase again</source>
        <translation>Phrase secrète (confirmation)</translation>
    </message>
    <message>
        <source>Hint (optional — shown when unlocking; never the passphrase itself)</source>
        <translation>Indice (facultatif — affiché au déverrouillage ; jamais la phrase secrète elle-même)</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Open Shared Project</source>
        <translation>Ouvrir un projet partagé</translation>
    </message>
    <message>
        <source>Paste the project’s share link. You’ll co-author it live, and a working copy is kept on this computer.</source>
        <translation>Collez le lien de partage du projet. Vous le coécrirez en direct, et une copie de travail est gardée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>That doesn’t look like a Velto Writer share link. A share link looks like https://your-server/p/ID#key.</source>
        <translation>Cela ne ressemble pas à un lien de partage Velto Writer. Un lien de partage a cette forme : https://your-server/p/ID#key.</translation>
    </message>
    <message>
        <source>Project name: %1</source>
        <translation>Nom du projet : %1</translation>
    </message>
</context>
<context>
    <name>CloudNetwork</name>
    <message>
        <source>Only a server on this computer may be reached over plain http; a server elsewhere needs an https address.</source>
        <translation>Seul un serveur de cet ordinateur peut être joint en http simple ; un serveur ailleurs demande une adresse https.</translation>
    </message>
    <message>
        <source>The server sent more than this request can take, so its answer was dropped.</source>
        <translation>Le serveur a envoyé plus que cette requête ne peut recevoir : sa réponse a été abandonnée.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Le serveur a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Le serveur a fermé la connexion.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>L’adresse du serveur est introuvable.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified, so no connection was made.</source>
        <translation>Le certificat du serveur n’a pas pu être vérifié : aucune connexion n’a été établie.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>La connexion au serveur a échoué.</translation>
    </message>
    <message>
        <source>The file to send could not be read.</source>
        <translation>Le fichier à envoyer n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>CloudProjectRows</name>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>Not on this computer — click to download</source>
        <translation>Pas sur cet ordinateur — cliquer pour télécharger</translation>
    </message>
    <message>
        <source>Needs its key — unlock with your recovery passphrase, or open the share link here once</source>
        <translation>Il faut sa clé — déverrouillez avec votre phrase de récupération, ou ouvrez une fois le lien de partage ici</translation>
    </message>
    <message>
        <source>Needs its key — open the share link on this computer once</source>
        <translation>Il faut sa clé — ouvrez une fois le lien de partage sur cet ordinateur</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>Créé %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Retirer de cet ordinateur</translation>
    </message>
    <message>
        <source>Download and Open</source>
        <translation>Télécharger et ouvrir</translation>
    </message>
    <message>
        <source>Unlock with Passphrase…</source>
        <translation>Déverrouiller avec la phrase secrète…</translation>
    </message>
    <message>
        <source>Remove from My Cloud List</source>
        <translation>Retirer de ma liste cloud</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud…</source>
        <translation>Supprimer de Velto Cloud…</translation>
    </message>
</context>
<context>
    <name>CloudPublishing</name>
    <message>
        <source>Creating the project on Velto Cloud…</source>
        <translation>Création du projet sur Velto Cloud…</translation>
    </message>
    <message>
        <source>Uploading documents (%1 of %2)…</source>
        <translation>Envoi des documents (%1 sur %2)…</translation>
    </message>
    <message>
        <source>Uploading research files (%1 of %2)…</source>
        <translation>Envoi des fichiers de recherche (%1 sur %2)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Finalisation…</translation>
    </message>
    <message>
        <source>Save to Velto Cloud</source>
        <translation>Enregistrer sur Velto Cloud</translation>
    </message>
    <message>
        <source>The project is created in your Velto Cloud account and opens here. It syncs to every device signed in to the account, and you can share it from the project window.</source>
        <translation>Le projet est créé dans votre compte Velto Cloud et s’ouvre ici. Il se synchronise avec chaque appareil connecté au compte, et vous pouvez le partager depuis la fenêtre du projet.</translation>
    </message>
    <message>
        <source>The project is created on this self-hosted server and opens here. It syncs through its share links — keep the owner link safe.</source>
        <translation>Le projet est créé sur ce serveur auto-hébergé et s’ouvre ici. Il se synchronise par ses liens de partage — gardez le lien propriétaire en lieu sûr.</translation>
    </message>
    <message>
        <source>Move “%1” to Velto Cloud?</source>
        <translation>Déplacer « %1 » vers Velto Cloud ?</translation>
    </message>
    <message>
        <source>A copy of the project goes to your Velto Cloud account and this window switches to it, syncing from now on. The original at %1 stays where it is, untouched.</source>
        <translation>Une copie du projet va dans votre compte Velto Cloud et cette fenêtre passe sur elle, synchronisée dès maintenant. L’original, à %1, reste où il est, intact.</translation>
    </message>
    <message>
        <source>A copy of the project goes to this self-hosted server and this window switches to it, syncing through its owner link. The original at %1 stays where it is, untouched.</source>
        <translation>Une copie du projet va sur ce serveur auto-hébergé et cette fenêtre passe sur elle, synchronisée par son lien propriétaire. L’original, à %1, reste où il est, intact.</translation>
    </message>
    <message>
        <source>Encrypted projects are sealed on your devices; the server stores only ciphertext. Web features that read the text (compile, publish, server-side merge) are off for them, and the key lives only in your share link and this computer&apos;s keyring — lose both and nobody can open it.</source>
        <translation>Les projets chiffrés sont scellés sur vos appareils ; le serveur ne stocke que du texte chiffré. Les fonctions web qui lisent le texte (compilation, publication, fusion sur le serveur) sont désactivées pour eux, et la clé n’existe que dans votre lien de partage et le trousseau de cet ordinateur — perdez les deux et personne ne pourra l’ouvrir.</translation>
    </message>
    <message>
        <source>This project is already a shared project — it&apos;s on the server it came from.</source>
        <translation>Ce projet est déjà un projet partagé — il est sur le serveur d’où il vient.</translation>
    </message>
    <message>
        <source>Files Kept on This Computer</source>
        <translation>Fichiers gardés sur cet ordinateur</translation>
    </message>
    <message>
        <source>Sign in to your Velto Cloud account first (%1, or “Account…” in the welcome window), then try again.</source>
        <translation>Connectez-vous d’abord à votre compte Velto Cloud (%1, ou « Compte… » dans la fenêtre d’accueil), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>CloudServer</name>
    <message>
        <source>Enter the address of a server.</source>
        <translation>Saisissez l’adresse d’un serveur.</translation>
    </message>
    <message>
        <source>A server address begins with https:// (or nothing).</source>
        <translation>Une adresse de serveur commence par https:// (ou par rien).</translation>
    </message>
    <message>
        <source>That is not a server address.</source>
        <translation>Ce n’est pas une adresse de serveur.</translation>
    </message>
    <message>
        <source>No HTTP answer.</source>
        <translation>Pas de réponse HTTP.</translation>
    </message>
    <message>
        <source>HTTP %1 — not a Velto Cloud server.</source>
        <translation>HTTP %1 — ce n’est pas un serveur Velto Cloud.</translation>
    </message>
</context>
<context>
    <name>CloudTrash</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 and %n other(s)</source>
        <translation>
            <numerusform>%1, %2 et %n autre</numerusform>
            <numerusform>%1, %2 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>No project is open to put it back into.</source>
        <translation>Aucun projet n’est ouvert pour l’y remettre.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash beside the project.</source>
        <translation>%1 n’est plus dans la corbeille à côté du projet.</translation>
    </message>
    <message>
        <source>%1 could not be moved back into the project.</source>
        <translation>%1 n’a pas pu être remis dans le projet.</translation>
    </message>
    <message>
        <source>%1 was deleted for good on Velto Cloud (emptied from the Trash elsewhere). This computer’s copy is kept in “%2”: %3 puts it back.</source>
        <translation>%1 a été supprimé définitivement sur Velto Cloud (vidé de la corbeille ailleurs). La copie de cet ordinateur est gardée dans « %2 » : %3 la remet en place.</translation>
    </message>
    <message>
        <source>%1 were deleted for good on Velto Cloud (emptied from the Trash elsewhere). This computer’s copies are kept in “%2”: %3 puts them back.</source>
        <translation>%1 ont été supprimés définitivement sur Velto Cloud (vidés de la corbeille ailleurs). Les copies de cet ordinateur sont gardées dans « %2 » : %3 les remet en place.</translation>
    </message>
    <message>
        <source>%1 (%2) was deleted on Velto Cloud. This computer’s copy was moved to the trash beside the project instead of being erased: “%3”. %4 puts it back.</source>
        <translation>%1 (%2) a été supprimé sur Velto Cloud. La copie de cet ordinateur a été placée dans la corbeille à côté du projet au lieu d’être effacée : « %3 ». %4 la remet en place.</translation>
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
    <message>
        <source>Can&apos;t Undo: Another Writer Changed These Words</source>
        <translation>Annulation impossible : quelqu’un d’autre a modifié ces mots</translation>
    </message>
    <message>
        <source>Edit the Custom word list in %1.</source>
        <translation>Modifiez la liste de mots personnalisée dans %1.</translation>
    </message>
</context>
<context>
    <name>CommentExport</name>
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
        <translation>Fichier de relecture séparé</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Remove (accept all)</source>
        <translation>Retirer (tout accepter)</translation>
    </message>
    <message>
        <source>Show as tracked changes</source>
        <translation>Afficher en suivi des modifications</translation>
    </message>
    <message>
        <source>Original (reject all)</source>
        <translation>Original (tout refuser)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>%1 (on removed text)</source>
        <translation>%1 (sur un texte supprimé)</translation>
    </message>
    <message>
        <source>No open comments.</source>
        <translation>Aucun commentaire ouvert.</translation>
    </message>
</context>
<context>
    <name>CompileDiagnostics</name>
    <message numerus="yes">
        <source>Cross-reference(s) %1 point(s) at nothing: no figure, table, or equation in the compiled documents carries that label ({#%2}). Either the anchor was renamed or removed, or the label is on a Quarto code cell (#| label: %2), which only the Quarto engine can number — choose Quarto in the Export sheet for that.</source>
        <translation>
            <numerusform>Le renvoi %1 ne pointe vers rien : aucune figure, aucun tableau ni aucune équation des documents compilés ne porte cette étiquette ({#%2}). Soit l’ancre a été renommée ou supprimée, soit l’étiquette est sur une cellule de code Quarto (#| label: %2), que seul le moteur Quarto sait numéroter — choisissez Quarto dans la feuille Exporter pour cela.</numerusform>
            <numerusform>Les renvois %1 ne pointent vers rien : aucune figure, aucun tableau ni aucune équation des documents compilés ne porte cette étiquette ({#%2}). Soit l’ancre a été renommée ou supprimée, soit l’étiquette est sur une cellule de code Quarto (#| label: %2), que seul le moteur Quarto sait numéroter — choisissez Quarto dans la feuille Exporter pour cela.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>In “%1”, line %2:</source>
        <translation>Dans « %1 », ligne %2 :</translation>
    </message>
    <message numerus="yes">
        <source>The file was written, but %n citation(s) were not found in the bibliography: %1. They stand in the output as the key with a question mark. Check the key against the project&apos;s bibliography, and that the compile reads it (a Defaults file that sets its own “bibliography” replaces the project&apos;s).</source>
        <translation>
            <numerusform>Le fichier a été écrit, mais %n citation est introuvable dans la bibliographie : %1. Elle figure dans le résultat sous forme de clé suivie d’un point d’interrogation. Vérifiez la clé dans la bibliographie du projet, et que la compilation la lit (un fichier Defaults qui définit sa propre « bibliography » remplace celle du projet).</numerusform>
            <numerusform>Le fichier a été écrit, mais %n citations sont introuvables dans la bibliographie : %1. Elles figurent dans le résultat sous forme de clé suivie d’un point d’interrogation. Vérifiez les clés dans la bibliographie du projet, et que la compilation la lit (un fichier Defaults qui définit sa propre « bibliography » remplace celle du projet).</numerusform>
        </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>The file was written, but %1 can&apos;t show this formula, which stands in it as TeX: %2.</source>
        <translation>Le fichier a été écrit, mais %1 ne sait pas afficher cette formule, qui y figure en TeX : %2.</translation>
    </message>
    <message>
        <source>The file was written, but %1 can&apos;t show these %3 formulas, which stand in it as TeX: %2.</source>
        <translation>Le fichier a été écrit, mais %1 ne sait pas afficher ces %3 formules, qui y figurent en TeX : %2.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>pandoc warned:</source>
        <translation>pandoc a averti :</translation>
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
        <translation>Texte enrichi (.rtf)</translation>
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
        <translation>Diapositives (Reveal.js)</translation>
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
        <translation>Le serveur a répondu HTTP %1.</translation>
    </message>
    <message>
        <source>The compile job expired on the server before it finished.</source>
        <translation>La tâche de compilation a expiré sur le serveur avant de se terminer.</translation>
    </message>
    <message>
        <source>The document could not be compiled.</source>
        <translation>Le document n’a pas pu être compilé.</translation>
    </message>
</context>
<context>
    <name>CompileMenuActions</name>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Export Selected Document</source>
        <translation>Exporter le document sélectionné</translation>
    </message>
    <message>
        <source>Compile Project</source>
        <translation>Compiler le projet</translation>
    </message>
</context>
<context>
    <name>CompileRecords</name>
    <message>
        <source>Typst source</source>
        <translation>Source Typst</translation>
    </message>
    <message>
        <source>The document could not be compiled.</source>
        <translation>Le document n’a pas pu être compilé.</translation>
    </message>
    <message>
        <source>A newer compile replaced this one.</source>
        <translation>Une compilation plus récente a remplacé celle-ci.</translation>
    </message>
    <message>
        <source>Sign in to Velto Cloud to compile on the server.</source>
        <translation>Connectez-vous à Velto Cloud pour compiler sur le serveur.</translation>
    </message>
    <message>
        <source>The server sent an unexpected answer.</source>
        <translation>Le serveur a envoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>The folder for the compiled file could not be made.</source>
        <translation>Le dossier du fichier compilé n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Waiting for a free compile slot…</source>
        <translation>En attente d’une place de compilation libre…</translation>
    </message>
    <message>
        <source>Converting the manuscript (pandoc)…</source>
        <translation>Conversion du manuscrit (pandoc)…</translation>
    </message>
    <message>
        <source>Typesetting (LaTeX)…</source>
        <translation>Composition (LaTeX)…</translation>
    </message>
    <message>
        <source>Typesetting (Typst)…</source>
        <translation>Composition (Typst)…</translation>
    </message>
    <message>
        <source>Typesetting…</source>
        <translation>Composition…</translation>
    </message>
    <message>
        <source>Compiling on the server…</source>
        <translation>Compilation sur le serveur…</translation>
    </message>
</context>
<context>
    <name>CompileRoutes</name>
    <message>
        <source>Your manuscript contains Chinese/Japanese/Korean text, which the LaTeX engines typeset with the xeCJK package — your TeX installation doesn&apos;t include it. Two fixes:
• Install it once in a terminal:  sudo apt install texlive-lang-cjk
• Or compile with the Typst renderer (Ctrl+Alt+3) — no LaTeX needed, CJK works out of the box.</source>
        <translation>Votre manuscrit contient du texte chinois, japonais ou coréen, que les moteurs LaTeX composent avec le paquet xeCJK — votre installation TeX ne l’inclut pas. Deux solutions :
• L’installer une fois dans un terminal :  sudo apt install texlive-lang-cjk
• Ou compiler avec le moteur Typst (Ctrl+Alt+3) — sans LaTeX, le CJK fonctionne d’emblée.</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder. Check the free space and permissions of %1.</source>
        <translation>Velto Writer n’a pas pu créer son dossier temporaire privé. Vérifiez l’espace libre et les permissions de %1.</translation>
    </message>
    <message>
        <source>The export could not be written to the temporary folder.</source>
        <translation>L’export n’a pas pu être écrit dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>quarto-to: %1 needs its quarto extension installed in this project folder. In a terminal:</source>
        <translation>quarto-to : %1 a besoin de son extension Quarto installée dans ce dossier de projet. Dans un terminal :</translation>
    </message>
    <message>
        <source>The Quarto document could not be written into the project folder.</source>
        <translation>Le document Quarto n’a pas pu être écrit dans le dossier du projet.</translation>
    </message>
    <message>
        <source>Quarto finished but wrote no file.</source>
        <translation>Quarto a terminé mais n’a écrit aucun fichier.</translation>
    </message>
    <message>
        <source>The Typst source could not be written into the project folder.</source>
        <translation>La source Typst n’a pas pu être écrite dans le dossier du projet.</translation>
    </message>
    <message>
        <source>Could not convert a Typst document for this output format: %1</source>
        <translation>Impossible de convertir un document Typst vers ce format de sortie : %1</translation>
    </message>
    <message>
        <source>pandoc finished but wrote no file.</source>
        <translation>pandoc a terminé, mais n’a écrit aucun fichier.</translation>
    </message>
</context>
<context>
    <name>CompileSetup</name>
    <message>
        <source>Quarto isn&apos;t installed, so nothing was compiled. Install it from %1 (the .deb package installs on Debian and Ubuntu with “sudo apt install ./quarto-*.deb”), or set its path in %2.</source>
        <translation>Quarto n’est pas installé, donc rien n’a été compilé. Installez-le depuis %1 (le paquet .deb s’installe sur Debian et Ubuntu avec « sudo apt install ./quarto-*.deb »), ou indiquez son chemin dans %2.</translation>
    </message>
    <message>
        <source>Typst isn&apos;t installed, so nothing was compiled. Install it (“cargo install --locked typst-cli”, or a release from github.com/typst/typst), or set its path in %1.</source>
        <translation>Typst n’est pas installé, donc rien n’a été compilé. Installez-le (« cargo install --locked typst-cli », ou une version de github.com/typst/typst), ou indiquez son chemin dans %1.</translation>
    </message>
</context>
<context>
    <name>CompileSheet</name>
    <message>
        <source>%1 copy</source>
        <translation>%1 copie</translation>
    </message>
</context>
<context>
    <name>CompileSnapshots</name>
    <message>
        <source>Compiled to %1 — %2</source>
        <translation>Compilé en %1 — %2</translation>
    </message>
</context>
<context>
    <name>CompileToolsAndLicenses</name>
    <message>
        <source>typesets formulas in the editor and the preview</source>
        <translation>compose les formules dans l’éditeur et l’aperçu</translation>
    </message>
    <message>
        <source>finds the parts of speech the editor colours</source>
        <translation>trouve les natures de mots que l’éditeur colore</translation>
    </message>
    <message>
        <source>draws diagrams in the preview</source>
        <translation>dessine les diagrammes dans l’aperçu</translation>
    </message>
    <message>
        <source>The core converter — turns your Markdown into Word, LaTeX, HTML and EPUB, and (with a TeX engine) PDF. Needed for most exports and the rendered preview.</source>
        <translation>Le convertisseur central — transforme votre Markdown en Word, LaTeX, HTML et EPUB, et (avec un moteur TeX) en PDF. Nécessaire pour la plupart des exports et l’aperçu rendu.</translation>
    </message>
    <message>
        <source>— or download from %1</source>
        <translation>— ou téléchargez-le depuis %1</translation>
    </message>
    <message>
        <source>Then point Velto Writer at it in %1.</source>
        <translation>Puis indiquez-le à Velto Writer dans %1.</translation>
    </message>
    <message>
        <source>A pandoc filter that numbers figures, tables and equations and resolves @fig:/@tbl:/@eq: cross-references. Optional, but recommended for academic writing.</source>
        <translation>Un filtre pandoc qui numérote figures, tableaux et équations et résout les renvois @fig:/@tbl:/@eq:. Facultatif, mais recommandé pour l’écriture académique.</translation>
    </message>
    <message>
        <source>— or %1</source>
        <translation>— ou %1</translation>
    </message>
    <message>
        <source>  (match your pandoc version)</source>
        <translation>  (assortie à votre version de pandoc)</translation>
    </message>
    <message>
        <source>Velto Writer uses it automatically once it sits beside pandoc.</source>
        <translation>Velto Writer l’utilise automatiquement dès qu’il se trouve à côté de pandoc.</translation>
    </message>
    <message>
        <source>A publishing system you can select as an alternative renderer, with native cross-references and its own templates. Optional.</source>
        <translation>Un système de publication que vous pouvez choisir comme moteur de rendu alternatif, avec ses propres renvois et ses propres modèles. Facultatif.</translation>
    </message>
    <message>
        <source>— the .deb package at %1</source>
        <translation>— le paquet .deb sur %1</translation>
    </message>
    <message>
        <source>Choose Quarto as the renderer in %1.</source>
        <translation>Choisissez Quarto comme moteur de rendu dans %1.</translation>
    </message>
    <message>
        <source>A fast, modern typesetting engine — Velto Writer&apos;s quickest route to PDF, and a native document format. No TeX installation required.</source>
        <translation>Un moteur de composition rapide et moderne — le chemin le plus rapide de Velto Writer vers le PDF, et un format de document à part entière. Aucune installation TeX nécessaire.</translation>
    </message>
    <message>
        <source>— the release at %1</source>
        <translation>— la version publiée sur %1</translation>
    </message>
    <message>
        <source>A LaTeX distribution gives pandoc and Quarto a real LaTeX PDF engine (xelatex and friends). Install it for LaTeX-based PDFs.</source>
        <translation>Une distribution LaTeX donne à pandoc et Quarto un vrai moteur PDF LaTeX (xelatex et consorts). Installez-la pour les PDF basés sur LaTeX.</translation>
    </message>
    <message>
        <source>(if you have Quarto)</source>
        <translation>(si vous avez Quarto)</translation>
    </message>
    <message>
        <source>Velto Writer finds the engine automatically once TeX is on your PATH.</source>
        <translation>Velto Writer trouve le moteur automatiquement dès que TeX est dans votre PATH.</translation>
    </message>
    <message>
        <source>Runs the formula typesetter, the parts-of-speech tagger and the diagram library of the editor and the preview.</source>
        <translation>Fait tourner le compositeur de formules, l’étiqueteur grammatical et la bibliothèque de diagrammes de l’éditeur et de l’aperçu.</translation>
    </message>
    <message>
        <source>Formulas stay as TeX text and diagrams as code without it.</source>
        <translation>Sans lui, les formules restent du texte TeX et les diagrammes du code.</translation>
    </message>
    <message>
        <source>Recognises the text of scanned pages and pictures in the Research folder.</source>
        <translation>Reconnaît le texte des pages numérisées et des images du dossier Recherche.</translation>
    </message>
    <message>
        <source>Add languages with the tesseract-ocr-&lt;language&gt; packages.</source>
        <translation>Ajoutez des langues avec les paquets tesseract-ocr-&lt;langue&gt;.</translation>
    </message>
</context>
<context>
    <name>CompositionPaper</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardoise</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Encre</translation>
    </message>
</context>
<context>
    <name>CompositionRoom</name>
    <message>
        <source>%1 of %2 words toward the %3 goal</source>
        <translation>%1 sur %2 mots vers l’objectif de %3</translation>
    </message>
</context>
<context>
    <name>CompositionSettings</name>
    <message>
        <source>No Focus</source>
        <translation>Pas de focus</translation>
    </message>
    <message>
        <source>Focus: Paragraph</source>
        <translation>Focus : paragraphe</translation>
    </message>
    <message>
        <source>Focus: Sentence</source>
        <translation>Focus : phrase</translation>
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
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>That conflict copy could not be read.</source>
        <translation>Cette copie de conflit n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The document this copy came from is no longer in the binder. The copy is still on disk — use Show in Folder to open it.</source>
        <translation>Le document dont provient cette copie n’est plus dans le classeur. La copie est toujours sur le disque — utilisez Afficher dans le dossier pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Several documents of the project have the name of this copy, and the copy does not say which one it came from. The copy is still on disk — use Show in Folder to open it.</source>
        <translation>Plusieurs documents du projet portent le nom de cette copie, et la copie ne dit pas duquel elle provient. La copie est toujours sur le disque — utilisez Afficher dans le dossier pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Déjà à jour</translation>
    </message>
    <message>
        <source>Edits recovered</source>
        <translation>Modifications récupérées</translation>
    </message>
</context>
<context>
    <name>ConflictStore</name>
    <message>
        <source>The conflicting version could not be saved.</source>
        <translation>La version en conflit n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The conflicting version could not be saved: %1</source>
        <translation>La version en conflit n’a pas pu être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>Corkboard</name>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tableau de liège</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Aucun statut</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Aucune étiquette</translation>
    </message>
    <message>
        <source>+ status</source>
        <translation>+ statut</translation>
    </message>
    <message>
        <source>+ label</source>
        <translation>+ étiquette</translation>
    </message>
</context>
<context>
    <name>DOILookup</name>
    <message>
        <source>Couldn&apos;t reach %1 — %2</source>
        <translation>Impossible de joindre %1 — %2</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a DOI. A DOI starts with “10.” — e.g. %1.</source>
        <translation>Cela ne ressemble pas à un DOI. Un DOI commence par « 10. » — par ex. %1.</translation>
    </message>
    <message>
        <source>No record found for that DOI. Check it against the publisher&apos;s page.</source>
        <translation>Aucune notice trouvée pour ce DOI. Vérifiez-le sur la page de l’éditeur.</translation>
    </message>
    <message>
        <source>%1 replied with something that isn&apos;t a BibTeX entry.</source>
        <translation>%1 a répondu par autre chose qu’une entrée BibTeX.</translation>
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
    <name>DesktopKeys</name>
    <message>
        <source>window managers send windows to another workspace</source>
        <translation>les gestionnaires de fenêtres envoient les fenêtres vers un autre espace de travail</translation>
    </message>
    <message>
        <source>Previous Change and Next Change are Alt+PgUp and Alt+PgDown; in outline mode Alt+Up and Alt+Down move an item</source>
        <translation>Modification précédente et Modification suivante sont Alt+Pg.Préc et Alt+Pg.Suiv ; en mode plan, Alt+Haut et Alt+Bas déplacent un élément</translation>
    </message>
    <message>
        <source>Collapse All and Expand All are Alt+Left and Alt+Right</source>
        <translation>Tout réduire et Tout développer sont Alt+Gauche et Alt+Droite</translation>
    </message>
    <message>
        <source>window managers move the window</source>
        <translation>les gestionnaires de fenêtres déplacent la fenêtre</translation>
    </message>
    <message>
        <source>Shift-click the Composition Mode button for a writing room in a window; middle-click a binder document to show it in the split editor; drag the board with the middle button or with Space held</source>
        <translation>Maj-clic sur le bouton Mode composition pour une salle d’écriture en fenêtre ; clic du milieu sur un document du classeur pour l’afficher dans l’éditeur partagé ; faites glisser le tableau avec le bouton du milieu ou en maintenant Espace</translation>
    </message>
    <message>
        <source>Xfce opens the file manager</source>
        <translation>Xfce ouvre le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Shift+F11 switches the writing room between full screen and a window</source>
        <translation>Maj+F11 bascule la salle d’écriture entre plein écran et fenêtre</translation>
    </message>
    <message>
        <source>GNOME records the screen</source>
        <translation>GNOME enregistre l’écran</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager is Ctrl+Alt+Shift+F</source>
        <translation>Afficher le dossier de recherche dans le gestionnaire de fichiers est Ctrl+Alt+Maj+F</translation>
    </message>
    <message>
        <source>they open the Edit, Review and Help menus</source>
        <translation>elles ouvrent les menus Édition, Révision et Aide</translation>
    </message>
    <message>
        <source>Edit Equation is Ctrl+Shift+M, Run Research Script is F5, Project Health is Ctrl+Alt+H</source>
        <translation>Modifier l’équation est Ctrl+Maj+M, Exécuter le script de recherche est F5, État du projet est Ctrl+Alt+H</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Velto Writer project</source>
        <translation>Projet Velto Writer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>DesktopSearchStore</name>
    <message>
        <source>There is no folder for the desktop search index.</source>
        <translation>Il n’y a pas de dossier pour l’index de la recherche du bureau.</translation>
    </message>
    <message>
        <source>Could not make the folder of the desktop search index.</source>
        <translation>Impossible de créer le dossier de l’index de la recherche du bureau.</translation>
    </message>
    <message>
        <source>Could not remove a project from the desktop search index.</source>
        <translation>Impossible de retirer un projet de l’index de la recherche du bureau.</translation>
    </message>
    <message>
        <source>Could not empty the desktop search index.</source>
        <translation>Impossible de vider l’index de la recherche du bureau.</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <source>The trash folder could not be created.</source>
        <translation>Le dossier de la corbeille n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 n’a pas pu être placé dans la corbeille.</translation>
    </message>
    <message>
        <source>The trash has no free name for %1.</source>
        <translation>La corbeille n’a plus de nom libre pour %1.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Nothing to revert</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>%1 couldn’t be reverted: its last saved version could not be read. Your unsaved changes are still there.</source>
        <translation>%1 n’a pas pu être rétabli : sa dernière version enregistrée n’a pas pu être lue. Vos modifications non enregistrées sont toujours là.</translation>
    </message>
    <message>
        <source>Reverted to last save</source>
        <translation>Rétabli au dernier enregistrement</translation>
    </message>
</context>
<context>
    <name>DocumentHeaderRules</name>
    <message>
        <source>Double-click to rename (Ctrl+R)</source>
        <translation>Double-cliquer pour renommer (Ctrl+R)</translation>
    </message>
    <message>
        <source>%1 · no heading</source>
        <translation>%1 · sans titre de section</translation>
    </message>
    <message>
        <source>Unnumbered</source>
        <translation>Non numéroté</translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation>Non listé</translation>
    </message>
</context>
<context>
    <name>DocumentSnapshots</name>
    <message>
        <source>Snapshot taken</source>
        <translation>Instantané pris</translation>
    </message>
</context>
<context>
    <name>DocumentStore</name>
    <message>
        <source>The file %1 lies outside the project folder (through a link or its name), so it is never read or written here.</source>
        <translation>Le fichier %1 se trouve hors du dossier du projet (par un lien ou par son nom) ; il n’est donc jamais lu ni écrit ici.</translation>
    </message>
</context>
<context>
    <name>DocumentSyncEvents</name>
    <message>
        <source>A document</source>
        <translation>Un document</translation>
    </message>
    <message>
        <source>%1 was also changed on another device. Velto kept one version and saved the other in %2.</source>
        <translation>%1 a aussi été modifié sur un autre appareil. Velto a gardé une version et enregistré l’autre dans %2.</translation>
    </message>
    <message>
        <source>A different version of %1 arrived while you had unsaved edits. Your text was kept; the incoming version is recoverable via %2</source>
        <translation>Une autre version de %1 est arrivée alors que vous aviez des modifications non enregistrées. Votre texte a été gardé ; la version reçue peut être récupérée via %2</translation>
    </message>
</context>
<context>
    <name>DocumentWriteLock</name>
    <message>
        <source>The folder of %1 could not be opened to write it safely.</source>
        <translation>Le dossier de %1 n’a pas pu être ouvert pour l’écrire en toute sécurité.</translation>
    </message>
    <message>
        <source>%1 is being written by another program; try again in a moment.</source>
        <translation>%1 est en cours d’écriture par un autre programme ; réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>E2EE</name>
    <message>
        <source>The encrypted data couldn&apos;t be opened with this project&apos;s key.</source>
        <translation>Les données chiffrées n’ont pas pu être ouvertes avec la clé de ce projet.</translation>
    </message>
</context>
<context>
    <name>EditingLocks</name>
    <message>
        <source>%1 is editing this document on %2 (editing now).</source>
        <translation>%1 modifie ce document sur %2 (en ce moment).</translation>
    </message>
    <message>
        <source>%1 is editing this document on %2 (edited %3 min ago).</source>
        <translation>%1 modifie ce document sur %2 (modifié il y a %3 min).</translation>
    </message>
    <message>
        <source>%1 has this document open on %2 — no recent edits.</source>
        <translation>%1 a ce document ouvert sur %2 — aucune modification récente.</translation>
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
    <name>EditorPrinting</name>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>EncryptedDocSession</name>
    <message>
        <source>The document&apos;s text could not be fetched from the server.</source>
        <translation>Le texte du document n’a pas pu être récupéré sur le serveur.</translation>
    </message>
</context>
<context>
    <name>EquationText</name>
    <message>
        <source>Fraction</source>
        <translation>Fraction</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Intégrale</translation>
    </message>
    <message>
        <source>Partial derivative</source>
        <translation>Dérivée partielle</translation>
    </message>
    <message>
        <source>Matrix (2×2)</source>
        <translation>Matrice (2×2)</translation>
    </message>
    <message>
        <source>Times ten</source>
        <translation>Fois dix puissance</translation>
    </message>
    <message>
        <source>Approximately</source>
        <translation>Environ</translation>
    </message>
    <message>
        <source>Greek: alpha</source>
        <translation>Grec : alpha</translation>
    </message>
    <message>
        <source>Greek: rho</source>
        <translation>Grec : rhô</translation>
    </message>
</context>
<context>
    <name>ExportCard</name>
    <message>
        <source>Manuscript PDF</source>
        <translation>PDF du manuscrit</translation>
    </message>
    <message>
        <source>Clean PDF, changes accepted</source>
        <translation>PDF propre, modifications acceptées</translation>
    </message>
    <message>
        <source>Word for reviewers</source>
        <translation>Word pour les relecteurs</translation>
    </message>
    <message>
        <source>.docx with comments and tracked changes</source>
        <translation>.docx avec commentaires et modifications suivies</translation>
    </message>
    <message>
        <source>Journal submission</source>
        <translation>Soumission à une revue</translation>
    </message>
    <message>
        <source>PDF, figures and .bib in one folder</source>
        <translation>PDF, figures et .bib dans un dossier</translation>
    </message>
    <message>
        <source>Thesis</source>
        <translation>Thèse</translation>
    </message>
    <message>
        <source>Chapters, contents, numbered</source>
        <translation>Chapitres, table des matières, numérotés</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Single HTML page with contents</source>
        <translation>Une seule page HTML avec table des matières</translation>
    </message>
    <message>
        <source>Typst</source>
        <translation>Typst</translation>
    </message>
    <message>
        <source>Editable standalone .typ source</source>
        <translation>Source .typ autonome et modifiable</translation>
    </message>
    <message>
        <source>Quarto PDF</source>
        <translation>PDF Quarto</translation>
    </message>
    <message>
        <source>PDF rendered with Quarto</source>
        <translation>PDF produit avec Quarto</translation>
    </message>
    <message>
        <source>Quarto Word</source>
        <translation>Word Quarto</translation>
    </message>
    <message>
        <source>Word document rendered with Quarto</source>
        <translation>Document Word produit avec Quarto</translation>
    </message>
    <message>
        <source>Quarto HTML</source>
        <translation>HTML Quarto</translation>
    </message>
    <message>
        <source>HTML document rendered with Quarto</source>
        <translation>Document HTML produit avec Quarto</translation>
    </message>
    <message>
        <source>Quarto Slides</source>
        <translation>Diapositives Quarto</translation>
    </message>
    <message>
        <source>Reveal.js slides rendered with Quarto</source>
        <translation>Diapositives Reveal.js produites avec Quarto</translation>
    </message>
    <message>
        <source>Quarto EPUB</source>
        <translation>EPUB Quarto</translation>
    </message>
    <message>
        <source>EPUB rendered with Quarto</source>
        <translation>EPUB produit avec Quarto</translation>
    </message>
    <message>
        <source>Typst PDF</source>
        <translation>PDF Typst</translation>
    </message>
    <message>
        <source>Typeset PDF rendered with Typst</source>
        <translation>PDF composé avec Typst</translation>
    </message>
</context>
<context>
    <name>ExportCardEditing</name>
    <message>
        <source>inline</source>
        <translation>dans le texte</translation>
    </message>
    <message>
        <source>reviewDocument</source>
        <translation>document de relecture séparé</translation>
    </message>
    <message>
        <source>both</source>
        <translation>les deux</translation>
    </message>
    <message>
        <source>part</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>chapitre</translation>
    </message>
    <message>
        <source>section</source>
        <translation>section</translation>
    </message>
    <message>
        <source>standalone</source>
        <translation>autonome</translation>
    </message>
    <message>
        <source>body only</source>
        <translation>corps seul</translation>
    </message>
    <message>
        <source>via Typst</source>
        <translation>via Typst</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>contents</source>
        <translation>table des matières</translation>
    </message>
    <message>
        <source>numbered sections</source>
        <translation>sections numérotées</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation>non numéroté</translation>
    </message>
    <message>
        <source>top level: %1</source>
        <translation>premier niveau : %1</translation>
    </message>
    <message>
        <source>changes accepted</source>
        <translation>modifications acceptées</translation>
    </message>
    <message>
        <source>tracked changes shown</source>
        <translation>modifications suivies affichées</translation>
    </message>
    <message>
        <source>comments: %1</source>
        <translation>commentaires : %1</translation>
    </message>
    <message>
        <source>submission folder</source>
        <translation>dossier de soumission</translation>
    </message>
    <message>
        <source>manuscript check first</source>
        <translation>vérification du manuscrit d’abord</translation>
    </message>
</context>
<context>
    <name>ExportCardPreview</name>
    <message>
        <source>tracked changes shown</source>
        <translation>modifications suivies affichées</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) accepted</source>
        <translation>
            <numerusform>%n modification acceptée</numerusform>
            <numerusform>%n modifications acceptées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) left out</source>
        <translation>
            <numerusform>%n commentaire omis</numerusform>
            <numerusform>%n commentaires omis</numerusform>
        </translation>
    </message>
    <message>
        <source>numbered sections</source>
        <translation>sections numérotées</translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) as Word revisions</source>
        <translation>
            <numerusform>%n modification suivie en révision Word</numerusform>
            <numerusform>%n modifications suivies en révisions Word</numerusform>
        </translation>
    </message>
    <message>
        <source>changes accepted</source>
        <translation>modifications acceptées</translation>
    </message>
    <message>
        <source>comments left out</source>
        <translation>commentaires omis</translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) as bubbles</source>
        <translation>
            <numerusform>%n commentaire en bulle</numerusform>
            <numerusform>%n commentaires en bulles</numerusform>
        </translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>a suggested wording</source>
        <translation>une formulation suggérée</translation>
    </message>
    <message>
        <source>Reviewer</source>
        <translation>Relecteur</translation>
    </message>
    <message>
        <source>A reviewer&apos;s note appears here.</source>
        <translation>La note d’un relecteur apparaît ici.</translation>
    </message>
    <message>
        <source>Import the reviewed file back with %1</source>
        <translation>Réimportez le fichier relu avec %1</translation>
    </message>
    <message>
        <source>source</source>
        <translation>source</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>One folder, ready to zip and upload.</source>
        <translation>Un dossier, prêt à zipper et à envoyer.</translation>
    </message>
    <message>
        <source>Top level compiles as parts · </source>
        <translation>Le premier niveau est compilé en parties · </translation>
    </message>
    <message>
        <source>Top level compiles as chapters · </source>
        <translation>Le premier niveau est compilé en chapitres · </translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <source>single self-contained .html</source>
        <translation>un seul .html autonome</translation>
    </message>
    <message>
        <source>sidebar contents</source>
        <translation>table des matières en barre latérale</translation>
    </message>
    <message>
        <source>math and citations rendered</source>
        <translation>formules et citations rendues</translation>
    </message>
    <message>
        <source>PDF via Typst</source>
        <translation>PDF via Typst</translation>
    </message>
    <message>
        <source>PDF via Quarto</source>
        <translation>PDF via Quarto</translation>
    </message>
    <message>
        <source>PDF via %1</source>
        <translation>PDF via %1</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>parties</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>chapitres</translation>
    </message>
    <message>
        <source>contents</source>
        <translation>table des matières</translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) shown</source>
        <translation>
            <numerusform>%n modification suivie affichée</numerusform>
            <numerusform>%n modifications suivies affichées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in a separate review file</source>
        <translation>
            <numerusform>%n commentaire dans un fichier de relecture séparé</numerusform>
            <numerusform>%n commentaires dans un fichier de relecture séparé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document and a review file</source>
        <translation>
            <numerusform>%n commentaire dans le document et dans un fichier de relecture</numerusform>
            <numerusform>%n commentaires dans le document et dans un fichier de relecture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document</source>
        <translation>
            <numerusform>%n commentaire dans le document</numerusform>
            <numerusform>%n commentaires dans le document</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…et %n autre</numerusform>
            <numerusform>…et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n at the top level</source>
        <translation>
            <numerusform>%n au premier niveau</numerusform>
            <numerusform>%n au premier niveau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…%n more</source>
        <translation>
            <numerusform>…%n de plus</numerusform>
            <numerusform>…%n de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s) + .bib in a folder</source>
        <translation>
            <numerusform>%n figure + .bib dans un dossier</numerusform>
            <numerusform>%n figures + .bib dans un dossier</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportMedia</name>
    <message>
        <source>The document was exported, but its figures couldn’t be written next to it (the folder “%1” could not be made). Try exporting to a folder you can write to.</source>
        <translation>Le document a été exporté, mais ses figures n’ont pas pu être écrites à côté (le dossier « %1 » n’a pas pu être créé). Exportez vers un dossier où vous pouvez écrire.</translation>
    </message>
</context>
<context>
    <name>ExternalBibliographies</name>
    <message>
        <source>Couldn’t attach: %1. Choose .bib or CSL JSON files.</source>
        <translation>Impossible de joindre : %1. Choisissez des fichiers .bib ou CSL JSON.</translation>
    </message>
    <message>
        <source>Skipped: %1. Choose readable .bib or CSL JSON files.</source>
        <translation>Ignorés : %1. Choisissez des fichiers .bib ou CSL JSON lisibles.</translation>
    </message>
    <message>
        <source>%1 (not CSL JSON)</source>
        <translation>%1 (pas du CSL JSON)</translation>
    </message>
</context>
<context>
    <name>FigureList</name>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Lecture du manuscrit…</translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n figure</numerusform>
            <numerusform>%n figures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n tableau</numerusform>
            <numerusform>%n tableaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 never referenced</source>
        <translation>%1 jamais référencé(s)</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>%1 already exists in that folder.</source>
        <translation>%1 existe déjà dans ce dossier.</translation>
    </message>
    <message>
        <source>The file name leads out of the project folder.</source>
        <translation>Le nom du fichier mène hors du dossier du projet.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The folder for %1 could not be created.</source>
        <translation>Le dossier pour %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>The copy of %1 is incomplete.</source>
        <translation>La copie de %1 est incomplète.</translation>
    </message>
    <message>
        <source>%1 was copied to its new place but the old file could not be removed.</source>
        <translation>%1 a été copié à son nouvel emplacement, mais l’ancien fichier n’a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Markdown, text and Typst files (%1)</source>
        <translation>Fichiers Markdown, texte et Typst (%1)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Format de fichier :</translation>
    </message>
    <message>
        <source>Open Velto Project</source>
        <translation>Ouvrir un projet Velto</translation>
    </message>
</context>
<context>
    <name>FilterOrder</name>
    <message>
        <source>“%1” is not UTF-8 text, so its filter order can&apos;t be saved here without replacing the whole file. Open it in a text editor, or save it as UTF-8 first.</source>
        <translation>« %1 » n’est pas du texte UTF-8 : l’ordre de ses filtres ne peut pas être enregistré ici sans remplacer tout le fichier. Ouvrez-le dans un éditeur de texte, ou enregistrez-le d’abord en UTF-8.</translation>
    </message>
</context>
<context>
    <name>FindReplaceTexts</name>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n document</numerusform>
            <numerusform>%n documents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s)</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 selected, in %3</source>
        <translation>%1 sur %2 sélectionnées, dans %3</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>%1 remplacée(s) dans %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s) had changed since the search and were left as they were.</source>
        <translation>
            <numerusform>%n occurrence avait changé depuis la recherche et a été laissée telle quelle.</numerusform>
            <numerusform>%n occurrences avaient changé depuis la recherche et ont été laissées telles quelles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderLayout</name>
    <message>
        <source>Could not relocate %1: %2</source>
        <translation>Impossible de déplacer %1 : %2</translation>
    </message>
    <message>
        <source>Links to moved files were not updated in every document. %1</source>
        <translation>Les liens vers les fichiers déplacés n’ont pas été mis à jour dans tous les documents. %1</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Le dossier n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The new place lies outside the project folder.</source>
        <translation>Le nouvel emplacement se trouve hors du dossier du projet.</translation>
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
    <name>GroupViewMode</name>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tableau de liège</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Saving changes</source>
        <translation>Enregistrement des modifications</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>1 file is not on Velto Cloud: </source>
        <translation>1 fichier n’est pas sur Velto Cloud : </translation>
    </message>
    <message>
        <source>%1 files are not on Velto Cloud: </source>
        <translation>%1 fichiers ne sont pas sur Velto Cloud : </translation>
    </message>
    <message>
        <source>1 file deleted on Velto Cloud is kept beside the project</source>
        <translation>1 fichier supprimé sur Velto Cloud est gardé à côté du projet</translation>
    </message>
    <message>
        <source>%1 files deleted on Velto Cloud are kept beside the project</source>
        <translation>%1 fichiers supprimés sur Velto Cloud sont gardés à côté du projet</translation>
    </message>
    <message>
        <source>Every file of the binder is on Velto Cloud</source>
        <translation>Chaque fichier du classeur est sur Velto Cloud</translation>
    </message>
    <message>
        <source>Not checked in this session</source>
        <translation>Non vérifié pendant cette session</translation>
    </message>
    <message>
        <source>No reference or citation problems found</source>
        <translation>Aucun problème de renvoi ni de citation trouvé</translation>
    </message>
    <message>
        <source>Problems: %1 · to review: %2</source>
        <translation>Problèmes : %1 · à examiner : %2</translation>
    </message>
    <message>
        <source>To review: %1</source>
        <translation>À examiner : %1</translation>
    </message>
    <message>
        <source>None found — PDF export unavailable (HTML, DOCX, and Markdown still compile)</source>
        <translation>Aucun trouvé — export PDF indisponible (HTML, DOCX et Markdown se compilent toujours)</translation>
    </message>
    <message>
        <source>Checking linked files…</source>
        <translation>Vérification des fichiers liés…</translation>
    </message>
    <message>
        <source>Linked files missing on disk: %1 (e.g. %2)</source>
        <translation>Fichiers liés absents du disque : %1 (p. ex. %2)</translation>
    </message>
    <message>
        <source>Linked files missing on disk: %1</source>
        <translation>Fichiers liés absents du disque : %1</translation>
    </message>
    <message>
        <source>All present · links outside the project: %1</source>
        <translation>Tous présents · liens hors du projet : %1</translation>
    </message>
    <message>
        <source>All linked files present</source>
        <translation>Tous les fichiers liés sont présents</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Mesure…</translation>
    </message>
    <message>
        <source>external links: %1</source>
        <translation>liens externes : %1</translation>
    </message>
    <message>
        <source>Turned off in Preferences</source>
        <translation>Désactivé dans les Préférences</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Pas encore de sauvegarde</translation>
    </message>
    <message>
        <source>Kept: %1 · latest %2</source>
        <translation>Gardées : %1 · la dernière %2</translation>
    </message>
    <message>
        <source>Waiting for review: %1</source>
        <translation>En attente d’examen : %1</translation>
    </message>
    <message>
        <source>None — nothing was discarded</source>
        <translation>Aucune — rien n’a été jeté</translation>
    </message>
    <message>
        <source>Select a document to browse its snapshots</source>
        <translation>Sélectionnez un document pour parcourir ses instantanés</translation>
    </message>
    <message>
        <source>For this document: %1</source>
        <translation>Pour ce document : %1</translation>
    </message>
    <message>
        <source>None for this document</source>
        <translation>Aucun pour ce document</translation>
    </message>
    <message>
        <source>Not available — compiling is unavailable</source>
        <translation>Indisponible — la compilation n’est pas possible</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisé %1</translation>
    </message>
    <message>
        <source>Not saved: the disk refuses the writes</source>
        <translation>Non enregistré : le disque refuse l’écriture</translation>
    </message>
    <message>
        <source>Waiting for the disk</source>
        <translation>En attente du disque</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>The bundled %1 resource is missing.</source>
        <translation>La ressource fournie %1 est absente.</translation>
    </message>
</context>
<context>
    <name>HttpChatDialects</name>
    <message>
        <source>that endpoint isn&apos;t a valid URL</source>
        <translation>ce point d’accès n’est pas une URL valide</translation>
    </message>
    <message>
        <source>This API requires a key. Add it under %1 for the selected provider.</source>
        <translation>Cette API exige une clé. Ajoutez-la dans %1 pour le fournisseur choisi.</translation>
    </message>
    <message>
        <source>The server&apos;s reply wasn&apos;t valid JSON.</source>
        <translation>La réponse du serveur n’était pas du JSON valide.</translation>
    </message>
    <message>
        <source>It hit the length limit before writing an answer — likely a reasoning model spending the whole budget on internal thinking. Try a non-thinking model, or a shorter request.</source>
        <translation>La limite de longueur a été atteinte avant l’écriture d’une réponse — sans doute un modèle de raisonnement qui dépense tout son budget à réfléchir. Essayez un modèle sans raisonnement, ou une demande plus courte.</translation>
    </message>
    <message>
        <source>Check the model name is one your server actually runs, then try again.</source>
        <translation>Vérifiez que le nom du modèle est bien celui d’un modèle que votre serveur fait tourner, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import Word Document</source>
        <translation>Importer un document Word</translation>
    </message>
    <message>
        <source>Import Scrivener Project</source>
        <translation>Importer un projet Scrivener</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import Markdown</source>
        <translation>Importer du Markdown</translation>
    </message>
    <message>
        <source>Markdown (*.md *.markdown *.mdown *.mkd *.txt *.qmd)</source>
        <translation>Markdown (*.md *.markdown *.mdown *.mkd *.txt *.qmd)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose &amp;Folder</source>
        <translation>Choisir le &amp;dossier</translation>
    </message>
    <message>
        <source>Import the selected folder whole, or the folder shown</source>
        <translation>Importer en entier le dossier sélectionné, ou le dossier affiché</translation>
    </message>
    <message>
        <source>Import Script</source>
        <translation>Importer un script</translation>
    </message>
    <message>
        <source>Scripts (*.py *.r *.R *.qmd *.md *.txt);;All files (*)</source>
        <translation>Scripts (*.py *.r *.R *.qmd *.md *.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ImportFiles</name>
    <message>
        <source>“%1” could not be created: %2.</source>
        <translation>« %1 » n’a pas pu être créé : %2.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>« %1 » n’a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>« %1 » n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>“%1” could not be written: the import was cancelled.</source>
        <translation>« %1 » n’a pas été écrit : l’importation a été annulée.</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>— in “%1”</source>
        <translation>— dans « %1 »</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>**Comment** by %1</source>
        <translation>**Commentaire** de %1</translation>
    </message>
    <message>
        <source>**On:** %1</source>
        <translation>**Sur :** %1</translation>
    </message>
    <message>
        <source>**Placed after:** %1</source>
        <translation>**Placé après :** %1</translation>
    </message>
    <message>
        <source>**Comment:** %1</source>
        <translation>**Commentaire :** %1</translation>
    </message>
    <message>
        <source>**Reply** by %1</source>
        <translation>**Réponse** de %1</translation>
    </message>
    <message>
        <source>**Why:** %1</source>
        <translation>**Raison :** %1</translation>
    </message>
    <message>
        <source>**Insertion** by %1</source>
        <translation>**Insertion** de %1</translation>
    </message>
    <message>
        <source>**Deletion** by %1</source>
        <translation>**Suppression** de %1</translation>
    </message>
    <message>
        <source>**Replacement** by %1</source>
        <translation>**Remplacement** de %1</translation>
    </message>
    <message>
        <source>**After:** %1</source>
        <translation>**Après :** %1</translation>
    </message>
    <message>
        <source>**Was:** %1</source>
        <translation>**Avant :** %1</translation>
    </message>
    <message>
        <source>**Proposed:** %1</source>
        <translation>**Proposé :** %1</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDocuments</name>
    <message>
        <source>What Import Review couldn&apos;t bring in, one document per import, each item with the reason. Nothing here compiles. Delete an entry once you&apos;ve dealt with it.</source>
        <translation>Ce que l’importation de la relecture n’a pas pu reprendre : un document par importation, chaque élément avec sa raison. Rien ici n’est compilé. Supprimez une entrée une fois traitée.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importé le %1.</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>Non importé (%1)</translation>
    </message>
</context>
<context>
    <name>ImportedProject</name>
    <message>
        <source>Import Scrivener Project</source>
        <translation>Importer un projet Scrivener</translation>
    </message>
    <message>
        <source>Import Markdown Folder</source>
        <translation>Importer un dossier Markdown</translation>
    </message>
    <message>
        <source>%1 already exists — choose another name.</source>
        <translation>%1 existe déjà — choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Close this project first, or use %1 to add to it.</source>
        <translation>Fermez d’abord ce projet, ou utilisez %1 pour y ajouter du contenu.</translation>
    </message>
</context>
<context>
    <name>InboxCapture</name>
    <message>
        <source>Captured to Inbox</source>
        <translation>Noté dans la boîte de réception</translation>
    </message>
</context>
<context>
    <name>InspectorMetadataRules</name>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>dense</source>
        <translation>dense</translation>
    </message>
    <message>
        <source>very dense</source>
        <translation>très dense</translation>
    </message>
    <message>
        <source>low variety</source>
        <translation>peu de variété</translation>
    </message>
    <message>
        <source>medium variety</source>
        <translation>variété moyenne</translation>
    </message>
    <message>
        <source>high variety</source>
        <translation>grande variété</translation>
    </message>
    <message>
        <source>%1 words avg · %2</source>
        <translation>%1 mots en moyenne · %2</translation>
    </message>
    <message>
        <source>%1% of sentences</source>
        <translation>%1 % des phrases</translation>
    </message>
</context>
<context>
    <name>InspectorRules</name>
    <message>
        <source>1 word in this folder</source>
        <translation>1 mot dans ce dossier</translation>
    </message>
    <message>
        <source>%1 words in this folder</source>
        <translation>%1 mots dans ce dossier</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>%1 · %2 min read</source>
        <translation>%1 · %2 min de lecture</translation>
    </message>
</context>
<context>
    <name>InspectorTabs</name>
    <message>
        <source>Synopsis &amp; Notes</source>
        <translation>Synopsis et notes</translation>
    </message>
    <message>
        <source>Metadata &amp; Compile</source>
        <translation>Métadonnées et compilation</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>File History</source>
        <translation>Historique du fichier</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Commentaires et suggestions</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliographie</translation>
    </message>
</context>
<context>
    <name>ItemFileRename</name>
    <message>
        <source>Could not rename the file: %1</source>
        <translation>Impossible de renommer le fichier : %1</translation>
    </message>
    <message>
        <source>A file name can’t be empty.</source>
        <translation>Un nom de fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>A file name can’t contain control characters.</source>
        <translation>Un nom de fichier ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>The name is too long for a file name.</source>
        <translation>Le nom est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 hasn’t finished downloading — try again in a moment.</source>
        <translation>%1 n’a pas fini d’être téléchargé — réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Could not rename the file: links to it could not be updated in every document. %1</source>
        <translation>Impossible de renommer le fichier : les liens vers lui n’ont pas pu être mis à jour dans tous les documents. %1</translation>
    </message>
    <message>
        <source>Could not rename the file: the project manifest could not be saved.</source>
        <translation>Impossible de renommer le fichier : le manifeste du projet n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>File renamed to %1</source>
        <translation>Fichier renommé en %1</translation>
    </message>
    <message>
        <source>The file is now %1.</source>
        <translation>Le fichier est désormais %1.</translation>
    </message>
    <message>
        <source>%1 keeps its name.</source>
        <translation>%1 garde son nom.</translation>
    </message>
</context>
<context>
    <name>JournalCalendar</name>
    <message>
        <source>Month %1</source>
        <translation>Mois %1</translation>
    </message>
</context>
<context>
    <name>JournalChoices</name>
    <message>
        <source>Single folder</source>
        <translation>Un seul dossier</translation>
    </message>
    <message>
        <source>YYYY  (Journal ▸ 2026)</source>
        <translation>AAAA  (Journal ▸ 2026)</translation>
    </message>
    <message>
        <source>YYYY ▸ MM  (2026 ▸ 08)</source>
        <translation>AAAA ▸ MM  (2026 ▸ 08)</translation>
    </message>
    <message>
        <source>YYYY ▸ Month  (2026 ▸ August)</source>
        <translation>AAAA ▸ Mois  (2026 ▸ août)</translation>
    </message>
    <message>
        <source>YYYY ▸ MM ▸ DD  (2026 ▸ 08 ▸ 16)</source>
        <translation>AAAA ▸ MM ▸ JJ  (2026 ▸ 08 ▸ 16)</translation>
    </message>
</context>
<context>
    <name>JournalEntries</name>
    <message>
        <source>Captured to today&apos;s journal</source>
        <translation>Noté dans le journal du jour</translation>
    </message>
</context>
<context>
    <name>JournalEntryList</name>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JsonParse</name>
    <message>
        <source>The JSON text is not valid: %1 at byte %2.</source>
        <translation>Le texte JSON n’est pas valide : %1 à l’octet %2.</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>le texte est vide</translation>
    </message>
    <message>
        <source>the text ends early</source>
        <translation>le texte s’arrête trop tôt</translation>
    </message>
    <message>
        <source>a member name is missing</source>
        <translation>un nom de membre manque</translation>
    </message>
    <message>
        <source>a member name is not a valid string</source>
        <translation>un nom de membre n’est pas une chaîne valide</translation>
    </message>
    <message>
        <source>a colon is missing</source>
        <translation>un deux-points manque</translation>
    </message>
    <message>
        <source>the nesting is too deep</source>
        <translation>l’imbrication est trop profonde</translation>
    </message>
    <message>
        <source>a string is not valid</source>
        <translation>une chaîne n’est pas valide</translation>
    </message>
    <message>
        <source>a number is not valid</source>
        <translation>un nombre n’est pas valide</translation>
    </message>
    <message>
        <source>an unexpected character was found</source>
        <translation>un caractère inattendu a été trouvé</translation>
    </message>
    <message>
        <source>text follows the value</source>
        <translation>du texte suit la valeur</translation>
    </message>
    <message>
        <source>a comma or closing bracket is missing</source>
        <translation>une virgule ou un crochet fermant manque</translation>
    </message>
</context>
<context>
    <name>KeyBox</name>
    <message>
        <source>Enter a passphrase.</source>
        <translation>Saisissez une phrase secrète.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>La boîte de la clé de récupération n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>That passphrase doesn&apos;t open this project&apos;s key.</source>
        <translation>Cette phrase secrète n’ouvre pas la clé de ce projet.</translation>
    </message>
    <message>
        <source>The project&apos;s encryption key couldn&apos;t be read.</source>
        <translation>La clé de chiffrement du projet n’a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>LabelColours</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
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
        <source>Purple</source>
        <translation>Violet</translation>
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
        <translation>Certains liens n’ont pas pu être mis à jour. %1</translation>
    </message>
    <message>
        <source>Updated links to %1</source>
        <translation>Liens vers %1 mis à jour</translation>
    </message>
    <message>
        <source>Updated links to moved notes</source>
        <translation>Liens vers les notes déplacées mis à jour</translation>
    </message>
</context>
<context>
    <name>LiveCoEditing</name>
    <message>
        <source>“%1” changed on the server while this computer held edits it had not sent. The server&apos;s text was adopted; your version is kept in the project&apos;s conflict copies.</source>
        <translation>« %1 » a changé sur le serveur alors que cet ordinateur avait des modifications non envoyées. Le texte du serveur a été adopté ; votre version est gardée dans les copies en conflit du projet.</translation>
    </message>
</context>
<context>
    <name>LiveEditorMarks</name>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source>, selecting 1 character</source>
        <translation>, 1 caractère sélectionné</translation>
    </message>
    <message>
        <source>, selecting %1 characters</source>
        <translation>, %1 caractères sélectionnés</translation>
    </message>
    <message>
        <source>Also editing: %1</source>
        <translation>Modifie aussi : %1</translation>
    </message>
</context>
<context>
    <name>LuaFilterSettings</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message numerus="yes">
        <source>%n filter(s)</source>
        <translation>
            <numerusform>%n filtre</numerusform>
            <numerusform>%n filtres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MCPRemoteClient</name>
    <message>
        <source>the response exceeded 2 MB.</source>
        <translation>la réponse dépassait 2 Mo.</translation>
    </message>
    <message>
        <source>the server repeated a tools cursor.</source>
        <translation>le serveur a répété un curseur d’outils.</translation>
    </message>
    <message>
        <source>the server was disabled, removed, or changed.</source>
        <translation>le serveur a été désactivé, retiré ou modifié.</translation>
    </message>
    <message>
        <source>the requested tool was not advertised.</source>
        <translation>l’outil demandé n’était pas proposé.</translation>
    </message>
</context>
<context>
    <name>MCPRemoteProtocol</name>
    <message>
        <source>This MCP endpoint can&apos;t be used: %1</source>
        <translation>Ce point de terminaison MCP ne peut pas être utilisé : %1</translation>
    </message>
    <message>
        <source>The MCP server returned HTTP %1.</source>
        <translation>Le serveur MCP a renvoyé HTTP %1.</translation>
    </message>
    <message>
        <source>The MCP server returned HTTP %1: %2</source>
        <translation>Le serveur MCP a renvoyé HTTP %1 : %2</translation>
    </message>
    <message>
        <source>MCP connection failed: %1</source>
        <translation>La connexion MCP a échoué : %1</translation>
    </message>
    <message>
        <source>enter a complete URL, without embedded credentials or a fragment.</source>
        <translation>saisissez une URL complète, sans identifiants intégrés ni fragment.</translation>
    </message>
    <message>
        <source>use HTTPS, or HTTP only for localhost / 127.0.0.1 / ::1.</source>
        <translation>utilisez HTTPS, ou HTTP uniquement pour localhost / 127.0.0.1 / ::1.</translation>
    </message>
    <message>
        <source>the response wasn&apos;t UTF-8.</source>
        <translation>la réponse n’était pas en UTF-8.</translation>
    </message>
    <message>
        <source>the response wasn&apos;t JSON or an MCP event.</source>
        <translation>la réponse n’était ni du JSON ni un événement MCP.</translation>
    </message>
    <message>
        <source>the server rejected the request.</source>
        <translation>le serveur a refusé la requête.</translation>
    </message>
    <message>
        <source>the server didn&apos;t return a tools list.</source>
        <translation>le serveur n’a pas renvoyé de liste d’outils.</translation>
    </message>
    <message>
        <source>the initialize response was missing.</source>
        <translation>la réponse d’initialisation manquait.</translation>
    </message>
    <message>
        <source>the tool returned no result.</source>
        <translation>l’outil n’a renvoyé aucun résultat.</translation>
    </message>
    <message>
        <source>the server has no tools.</source>
        <translation>le serveur n’a aucun outil.</translation>
    </message>
    <message>
        <source>the assistant returned an invalid tool request.</source>
        <translation>l’assistant a renvoyé une demande d’outil non valide.</translation>
    </message>
    <message>
        <source>the assistant did not provide a tool and its arguments.</source>
        <translation>l’assistant n’a pas fourni d’outil avec ses arguments.</translation>
    </message>
</context>
<context>
    <name>MCPSetupRules</name>
    <message>
        <source>Using bundled server: %1</source>
        <translation>Serveur fourni utilisé : %1</translation>
    </message>
    <message>
        <source>Using custom server path</source>
        <translation>Chemin de serveur personnalisé utilisé</translation>
    </message>
    <message>
        <source>No bundled server in this build; choose a custom executable.</source>
        <translation>Aucun serveur fourni dans cette version ; choisissez un exécutable personnalisé.</translation>
    </message>
    <message>
        <source>Add at least one project scope and make sure a velto-mcp executable is available to generate a client config.</source>
        <translation>Ajoutez au moins une portée de projet et assurez-vous qu’un exécutable velto-mcp est disponible pour produire une configuration de client.</translation>
    </message>
</context>
<context>
    <name>ManifestFileMoves</name>
    <message numerus="yes">
        <source>%n Research file(s) could not be moved to their new places in the project folder; they are still at their old places.</source>
        <translation>
            <numerusform>%n fichier de Research n’a pas pu être déplacé à son nouvel emplacement dans le dossier du projet ; il est toujours à son ancien emplacement.</numerusform>
            <numerusform>%n fichiers de Research n’ont pas pu être déplacés à leurs nouveaux emplacements dans le dossier du projet ; ils sont toujours à leurs anciens emplacements.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Le dossier n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>ManifestLimits</name>
    <message>
        <source>Its binder lists more than %1 items, more than a project can hold.</source>
        <translation>Son classeur compte plus de %1 éléments, plus qu’un projet ne peut en contenir.</translation>
    </message>
</context>
<context>
    <name>ManifestPersistence</name>
    <message>
        <source>The velto.json on disk is too large to be kept before saving over it.</source>
        <translation>Le velto.json sur le disque est trop volumineux pour être conservé avant d’être écrasé.</translation>
    </message>
    <message>
        <source>%1 holds an end-to-end encrypted copy of the project.</source>
        <translation>%1 contient une copie chiffrée de bout en bout du projet.</translation>
    </message>
    <message>
        <source>The copy of velto.json on disk could not be kept before saving.</source>
        <translation>La copie de velto.json sur le disque n’a pas pu être conservée avant l’enregistrement.</translation>
    </message>
    <message>
        <source>Could not save project manifest: %1</source>
        <translation>Impossible d’enregistrer le manifeste du projet : %1</translation>
    </message>
</context>
<context>
    <name>ManifestRepair</name>
    <message numerus="yes">
        <source>%n item(s) under an identifier another item already had</source>
        <translation>
            <numerusform>%n élément sous un identifiant qu’un autre élément avait déjà</numerusform>
            <numerusform>%n éléments sous un identifiant qu’un autre élément avait déjà</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) sharing a file with another</source>
        <translation>
            <numerusform>%n document partageant un fichier avec un autre</numerusform>
            <numerusform>%n documents partageant un fichier avec un autre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>This project&apos;s binder listed %1. They were given their own identity and file, each holding the text it showed, so typing in one never changes another.</source>
        <translation>Le classeur de ce projet comptait %1. Ils ont reçu leur propre identité et leur propre fichier, chacun contenant le texte qu’il affichait, de sorte que taper dans l’un ne modifie jamais un autre.</translation>
    </message>
</context>
<context>
    <name>ManifestWriter</name>
    <message>
        <source>The velto.json on disk is too large to be kept before saving over it.</source>
        <translation>Le velto.json sur le disque est trop volumineux pour être conservé avant d’être écrasé.</translation>
    </message>
</context>
<context>
    <name>ManuscriptMap</name>
    <message numerus="yes">
        <source>Mapped %n reference(s) between %1 documents.</source>
        <translation>
            <numerusform>%n renvoi représenté entre %1 documents.</numerusform>
            <numerusform>%n renvois représentés entre %1 documents.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkdownFolderImport</name>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
</context>
<context>
    <name>MarkdownImport</name>
    <message>
        <source>Could not read “%1” as text.</source>
        <translation>« %1 » n’a pas pu être lu comme du texte.</translation>
    </message>
</context>
<context>
    <name>MarkdownPreviewStyles</name>
    <message>
        <source>Modern (Sans)</source>
        <translation>Moderne (sans empattement)</translation>
    </message>
    <message>
        <source>Classic (Serif)</source>
        <translation>Classique (avec empattement)</translation>
    </message>
    <message>
        <source>Manuscript (Mono)</source>
        <translation>Manuscrit (Mono)</translation>
    </message>
    <message>
        <source>Manuscript (Duo)</source>
        <translation>Manuscrit (Duo)</translation>
    </message>
    <message>
        <source>Manuscript (Quattro)</source>
        <translation>Manuscrit (Quattro)</translation>
    </message>
</context>
<context>
    <name>MetadataText</name>
    <message numerus="yes">
        <source>%n entry(s) in metadata</source>
        <translation>
            <numerusform>%n entrée dans les métadonnées</numerusform>
            <numerusform>%n entrées dans les métadonnées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MiniZip</name>
    <message>
        <source>The Word file uses an unsupported compression method (%1).</source>
        <translation>Le fichier Word utilise une méthode de compression non prise en charge (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a readable Word archive.</source>
        <translation>Ce fichier n’est pas une archive Word lisible.</translation>
    </message>
    <message>
        <source>The Word file ended unexpectedly.</source>
        <translation>Le fichier Word s’est terminé de façon inattendue.</translation>
    </message>
    <message>
        <source>The Word file is damaged: %1 doesn’t match its checksum.</source>
        <translation>Le fichier Word est endommagé : %1 ne correspond pas à sa somme de contrôle.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>L’archive contient plus de %1 entrées.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than %1 MB.</source>
        <translation>L’archive décompressée dépasserait %1 Mo.</translation>
    </message>
    <message>
        <source>The archive holds a file whose name leads outside its folder (%1), so it is not read.</source>
        <translation>L’archive contient un fichier dont le nom mène hors de son dossier (%1) : elle n’est pas lue.</translation>
    </message>
    <message>
        <source>The file %1 couldn’t be read: %2</source>
        <translation>Le fichier %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>A ZIP archive can&apos;t hold more than 65535 files.</source>
        <translation>Une archive ZIP ne peut pas contenir plus de 65535 fichiers.</translation>
    </message>
    <message>
        <source>A file name is too long for a ZIP archive.</source>
        <translation>Un nom de fichier est trop long pour une archive ZIP.</translation>
    </message>
    <message>
        <source>The files are too large for a ZIP archive.</source>
        <translation>Les fichiers sont trop volumineux pour une archive ZIP.</translation>
    </message>
</context>
<context>
    <name>MissingFiles</name>
    <message>
        <source>The file of %1 was not at %2: it was found as %3 and linked again; its name follows the title as before.</source>
        <translation>Le fichier de %1 n’était pas à %2 : il a été retrouvé sous %3 et relié à nouveau ; son nom suit le titre comme avant.</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) whose files were renamed or moved outside Velto Writer were found and linked again.</source>
        <translation>
            <numerusform>%n document dont le fichier a été renommé ou déplacé hors de Velto Writer a été retrouvé et relié à nouveau.</numerusform>
            <numerusform>%n documents dont les fichiers ont été renommés ou déplacés hors de Velto Writer ont été retrouvés et reliés à nouveau.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file of %1 is missing (%2): it opens empty, and its text is not in the project folder. Nothing of the project was moved or deleted.</source>
        <translation>Le fichier de %1 est introuvable (%2) : il s’ouvre vide et son texte n’est pas dans le dossier du projet. Rien du projet n’a été déplacé ni supprimé.</translation>
    </message>
    <message>
        <source>The file of %1 is missing (%2); %3 may be it.</source>
        <translation>Le fichier de %1 est introuvable (%2) ; c’est peut-être %3.</translation>
    </message>
    <message numerus="yes">
        <source>The file of %1 is missing (%2); %n files may be it, the first %3.</source>
        <translation>
            <numerusform>Le fichier de %1 est introuvable (%2) ; %n fichier pourrait l’être : %3.</numerusform>
            <numerusform>Le fichier de %1 est introuvable (%2) ; %n fichiers pourraient l’être, le premier %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModelCommands</name>
    <message>
        <source>Open or create a Velto project first — Markdown imports need a binder to land in.</source>
        <translation>Ouvrez ou créez d’abord un projet Velto — les imports Markdown ont besoin d’un classeur où arriver.</translation>
    </message>
    <message>
        <source>No synced edits to recover</source>
        <translation>Aucune modification synchronisée à récupérer</translation>
    </message>
    <message>
        <source>About Velto Writer</source>
        <translation>À propos de Velto Writer</translation>
    </message>
    <message>
        <source>Velto Writer %1
A writing environment for long, structured documents.</source>
        <translation>Velto Writer %1
Un environnement d’écriture pour les documents longs et structurés.</translation>
    </message>
</context>
<context>
    <name>MultiSelectionRules</name>
    <message>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Section (default)</source>
        <translation>Section (par défaut)</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Conteneur (sans titre)</translation>
    </message>
</context>
<context>
    <name>NameIndex</name>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Lecture du manuscrit…</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <translation>
            <numerusform>%n nom</numerusform>
            <numerusform>%n noms</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pinned</source>
        <translation>%1 épinglé(s)</translation>
    </message>
    <message>
        <source>%1 possible spelling drift</source>
        <translation>%1 variante(s) d’orthographe possible(s)</translation>
    </message>
    <message>
        <source>click a name or a document to jump to it</source>
        <translation>cliquez sur un nom ou un document pour y aller</translation>
    </message>
</context>
<context>
    <name>NavigatorRows</name>
    <message>
        <source>Search or jump to a heading</source>
        <translation>Rechercher ou aller à un titre</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>No headings in this document.
Type to search documents and text; @ for references and where they are cited.</source>
        <translation>Aucun titre dans ce document.
Tapez pour rechercher des documents et du texte ; @ pour les références et leurs citations.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Rien ne correspond.</translation>
    </message>
    <message>
        <source>No documents match.</source>
        <translation>Aucun document ne correspond.</translation>
    </message>
    <message>
        <source>No tags yet.
Add keywords in the inspector, or type #tags in the text.</source>
        <translation>Pas encore de mots-clés.
Ajoutez des mots-clés dans l’inspecteur, ou tapez des #mots-clés dans le texte.</translation>
    </message>
    <message>
        <source>No headings in this document.</source>
        <translation>Aucun titre dans ce document.</translation>
    </message>
    <message>
        <source>No references match.</source>
        <translation>Aucune référence ne correspond.</translation>
    </message>
    <message>
        <source>No bibliography attached.
Add a .bib file to the project.</source>
        <translation>Aucune bibliographie jointe.
Ajoutez un fichier .bib au projet.</translation>
    </message>
    <message>
        <source>No open comments or suggested edits.</source>
        <translation>Aucun commentaire ouvert ni aucune modification suggérée.</translation>
    </message>
    <message>
        <source>No labelled figures or tables yet.
Label one with {#fig:key}.</source>
        <translation>Pas encore de figures ni de tableaux étiquetés.
Étiquetez-en un avec {#fig:key}.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Cited in this document</source>
        <translation>Cité dans ce document</translation>
    </message>
    <message>
        <source>Cited in the project</source>
        <translation>Cité dans le projet</translation>
    </message>
    <message>
        <source>In this document</source>
        <translation>Dans ce document</translation>
    </message>
    <message>
        <source>In the project</source>
        <translation>Dans le projet</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texte brut (.txt)</translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>The folder for %1 could not be created.</source>
        <translation>Le dossier pour %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 already exists and isn&apos;t empty. Choose another name or place.</source>
        <translation>%1 existe déjà et n’est pas vide. Choisissez un autre nom ou un autre emplacement.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>New Velto Project</source>
        <translation>Nouveau projet Velto</translation>
    </message>
    <message>
        <source>My Manuscript</source>
        <translation>Mon manuscrit</translation>
    </message>
    <message>
        <source>Could not create project: %1</source>
        <translation>Impossible de créer le projet : %1</translation>
    </message>
    <message>
        <source>A project name can’t be empty.</source>
        <translation>Un nom de projet ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Could not create the example project: %1</source>
        <translation>Impossible de créer le projet d’exemple : %1</translation>
    </message>
    <message>
        <source>The folder “Velto” could not be created.</source>
        <translation>Le dossier « Velto » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The previous copy could not be removed.</source>
        <translation>La copie précédente n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The folder “Research” could not be created.</source>
        <translation>Le dossier « Research » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Velto Project (*.velto)</source>
        <translation>Projet Velto (*.velto)</translation>
    </message>
</context>
<context>
    <name>NoticeStripRules</name>
    <message>
        <source>YAML: a line pandoc will refuse</source>
        <translation>YAML : une ligne que pandoc refusera</translation>
    </message>
    <message>
        <source>YAML: %1 lines pandoc will refuse</source>
        <translation>YAML : %1 lignes que pandoc refusera</translation>
    </message>
    <message>
        <source>YAML: one thing worth a look</source>
        <translation>YAML : un point à regarder</translation>
    </message>
    <message>
        <source>YAML: %1 things worth a look</source>
        <translation>YAML : %1 points à regarder</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…et %1 de plus</translation>
    </message>
</context>
<context>
    <name>OfficePreviews</name>
    <message>
        <source>LibreOffice is not installed.</source>
        <translation>LibreOffice n’est pas installé.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Aucun dossier temporaire n’a pu être créé.</translation>
    </message>
    <message>
        <source>No temporary copy could be made.</source>
        <translation>Aucune copie temporaire n’a pu être créée.</translation>
    </message>
    <message>
        <source>LibreOffice took too long to convert the file.</source>
        <translation>LibreOffice a mis trop de temps à convertir le fichier.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the file.</source>
        <translation>LibreOffice n’a pas pu convertir le fichier.</translation>
    </message>
    <message>
        <source>The converted pages could not be kept.</source>
        <translation>Les pages converties n’ont pas pu être conservées.</translation>
    </message>
</context>
<context>
    <name>OpenFileList</name>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>OpenFilePreview</name>
    <message>
        <source>Empty document</source>
        <translation>Document vide</translation>
    </message>
    <message>
        <source>No preview text yet</source>
        <translation>Pas encore de texte d’aperçu</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <source>%1 couldn’t be opened because it doesn’t exist.</source>
        <translation>%1 n’a pas pu être ouvert car il n’existe pas.</translation>
    </message>
    <message>
        <source>%1 isn’t a Velto Writer project: the folder holds no “velto.json”.</source>
        <translation>%1 n’est pas un projet Velto Writer : le dossier ne contient pas de « velto.json ».</translation>
    </message>
    <message>
        <source>Velto Writer can’t open %1. It opens project folders and Markdown, text and Typst files.</source>
        <translation>Velto Writer ne peut pas ouvrir %1. Il ouvre les dossiers de projet et les fichiers Markdown, texte et Typst.</translation>
    </message>
    <message>
        <source>%1 couldn’t be opened because you don’t have permission to read it.</source>
        <translation>%1 n’a pas pu être ouvert car vous n’avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>%1 isn’t a text file, so Velto Writer won’t open it as one.</source>
        <translation>%1 n’est pas un fichier texte ; Velto Writer ne l’ouvrira donc pas comme tel.</translation>
    </message>
</context>
<context>
    <name>OpeningProgress</name>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
</context>
<context>
    <name>OrphanFiles</name>
    <message numerus="yes">
        <source>No file was moved: %n document(s) of the binder have no file, and an unused file may be theirs.</source>
        <translation>
            <numerusform>Aucun fichier n’a été déplacé : %n document du classeur n’a pas de fichier, et un fichier inutilisé pourrait être le sien.</numerusform>
            <numerusform>Aucun fichier n’a été déplacé : %n documents du classeur n’ont pas de fichier, et un fichier inutilisé pourrait être le leur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n unused file(s) to .velto-trash</source>
        <translation>
            <numerusform>%n fichier inutilisé déplacé dans .velto-trash</numerusform>
            <numerusform>%n fichiers inutilisés déplacés dans .velto-trash</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a project first</source>
        <translation>Ouvrez d’abord un projet</translation>
    </message>
    <message>
        <source>No unused files</source>
        <translation>Aucun fichier inutilisé</translation>
    </message>
</context>
<context>
    <name>OutlineMode</name>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>OutlineOrigin</name>
    <message>
        <source>The outline record has no valid &quot;bullets&quot; list.</source>
        <translation>L’enregistrement du plan n’a pas de liste « bullets » valide.</translation>
    </message>
    <message>
        <source>The outline record has no valid &quot;converted&quot; list.</source>
        <translation>L’enregistrement du plan n’a pas de liste « converted » valide.</translation>
    </message>
    <message>
        <source>The outline record has an invalid &quot;nested&quot; list.</source>
        <translation>L’enregistrement du plan a une liste « nested » non valide.</translation>
    </message>
    <message>
        <source>The outline record has an invalid &quot;marker&quot;.</source>
        <translation>L’enregistrement du plan a un « marker » non valide.</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>The new file could not be put at “%1” (%2). The previous file there is unchanged.</source>
        <translation>Le nouveau fichier n’a pas pu être placé à « %1 » (%2). Le fichier précédent est inchangé.</translation>
    </message>
    <message>
        <source>Post-process command couldn&apos;t start: %1</source>
        <translation>La commande de post-traitement n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>Post-process command failed (exit %1): %2</source>
        <translation>La commande de post-traitement a échoué (code %1) : %2</translation>
    </message>
    <message>
        <source>the finished file is missing</source>
        <translation>le fichier terminé est introuvable</translation>
    </message>
    <message>
        <source>a folder of that name is there</source>
        <translation>un dossier de ce nom s’y trouve</translation>
    </message>
    <message>
        <source>the copy could not be written</source>
        <translation>la copie n’a pas pu être écrite</translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>New Document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager</source>
        <translation>Afficher le dossier de recherche dans le gestionnaire de fichiers</translation>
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
        <source>Bookmarks…</source>
        <translation>Signets…</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Afficher les références</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Commentaires et suggestions</translation>
    </message>
    <message>
        <source>Markup: Full Markup</source>
        <translation>Balisage : complet</translation>
    </message>
    <message>
        <source>Markup: Simple Markup</source>
        <translation>Balisage : simple</translation>
    </message>
    <message>
        <source>Markup: No Markup</source>
        <translation>Balisage : aucun</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Afficher l’inspecteur</translation>
    </message>
    <message>
        <source>Show Binder</source>
        <translation>Afficher le classeur</translation>
    </message>
    <message>
        <source>Compile Project…</source>
        <translation>Compiler le projet…</translation>
    </message>
    <message>
        <source>Project Settings…</source>
        <translation>Réglages du projet…</translation>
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
        <source>Tag Index…</source>
        <translation>Index des mots-clés…</translation>
    </message>
    <message>
        <source>Graph View…</source>
        <translation>Vue en graphe…</translation>
    </message>
    <message>
        <source>Format All Tables</source>
        <translation>Mettre en forme tous les tableaux</translation>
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
        <source>Bookmark This Document</source>
        <translation>Ajouter ce document aux signets</translation>
    </message>
    <message>
        <source>Today&apos;s Journal Entry</source>
        <translation>Entrée du journal du jour</translation>
    </message>
    <message>
        <source>Journal Calendar…</source>
        <translation>Calendrier du journal…</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Mode composition</translation>
    </message>
    <message>
        <source>Welcome Window</source>
        <translation>Fenêtre d’accueil</translation>
    </message>
    <message>
        <source>Start Writing Sprint (25 min)</source>
        <translation>Lancer un sprint d’écriture (25 min)</translation>
    </message>
    <message>
        <source>End Writing Sprint</source>
        <translation>Terminer le sprint d’écriture</translation>
    </message>
    <message>
        <source>Add Starter Snippets to Templates</source>
        <translation>Ajouter des extraits de départ aux modèles</translation>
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
        <source>Cite from Zotero…</source>
        <translation>Citer depuis Zotero…</translation>
    </message>
    <message>
        <source>Add Reference by DOI…</source>
        <translation>Ajouter une référence par DOI…</translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation>Marquer comme révisé</translation>
    </message>
    <message>
        <source>Take Snapshot with Name…</source>
        <translation>Prendre un instantané nommé…</translation>
    </message>
    <message>
        <source>Bibliography Panel</source>
        <translation>Panneau de bibliographie</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Ouvrir : %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Insert Template: %1</source>
        <translation>Insérer le modèle : %1</translation>
    </message>
    <message>
        <source>Cite %1</source>
        <translation>Citer %1</translation>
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
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Close Split Editor</source>
        <translation>Fermer l’éditeur partagé</translation>
    </message>
    <message>
        <source>Split Editor</source>
        <translation>Partager l’éditeur</translation>
    </message>
    <message>
        <source>Close Third Pane</source>
        <translation>Fermer le troisième volet</translation>
    </message>
    <message>
        <source>Third Pane</source>
        <translation>Troisième volet</translation>
    </message>
</context>
<context>
    <name>PandocCapabilities</name>
    <message>
        <source>The installed %1 cannot write Typst (pandoc %2 or later can). Update pandoc, or export the PDF through LaTeX instead.</source>
        <translation>Le %1 installé ne sait pas écrire du Typst (pandoc %2 ou plus récent le peut). Mettez pandoc à jour, ou exportez le PDF via LaTeX.</translation>
    </message>
    <message>
        <source>The installed %1 cannot read Typst documents (pandoc %2 or later can). Update pandoc, or compile the Typst documents with the Typst renderer.</source>
        <translation>Le %1 installé ne sait pas lire les documents Typst (pandoc %2 ou plus récent le peut). Mettez pandoc à jour, ou compilez les documents Typst avec le moteur Typst.</translation>
    </message>
</context>
<context>
    <name>PandocCompileArguments</name>
    <message>
        <source>PDF output in this build needs a PDF engine shipped with Velto Writer (the sandbox blocks the system&apos;s LaTeX). Install the tectonic or typst program beside pandoc in the application&apos;s libexec folder, or compile to LaTeX or Word and make the PDF outside.</source>
        <translation>La sortie PDF de cette version exige un moteur PDF livré avec Velto Writer (le bac à sable bloque le LaTeX du système). Installez tectonic ou typst à côté de pandoc dans le dossier libexec de l’application, ou compilez en LaTeX ou Word et produisez le PDF ailleurs.</translation>
    </message>
</context>
<context>
    <name>PandocDefaultsCheck</name>
    <message>
        <source>It uses YAML this check cannot read with certainty.</source>
        <translation>Il utilise du YAML que cette vérification ne sait pas lire avec certitude.</translation>
    </message>
    <message>
        <source>It holds lines this check cannot read with certainty.</source>
        <translation>Il contient des lignes que cette vérification ne sait pas lire avec certitude.</translation>
    </message>
    <message>
        <source>“%1” holds a backslash</source>
        <translation>« %1 » contient une barre oblique inverse</translation>
    </message>
    <message>
        <source>“%1” writes files, runs a program or is not known to this check</source>
        <translation>« %1 » écrit des fichiers, lance un programme ou est inconnu de cette vérification</translation>
    </message>
    <message>
        <source>“%1” is not a plain name</source>
        <translation>« %1 » n’est pas un simple nom</translation>
    </message>
    <message>
        <source>“%1” names a file (%2)</source>
        <translation>« %1 » désigne un fichier (%2)</translation>
    </message>
    <message>
        <source>“%1” names a file through a variable (%2)</source>
        <translation>« %1 » désigne un fichier au moyen d’une variable (%2)</translation>
    </message>
    <message>
        <source>“%1” names %2, which is not a file inside the project</source>
        <translation>« %1 » désigne %2, qui n’est pas un fichier du projet</translation>
    </message>
    <message>
        <source>“%1” holds an entry this check cannot read</source>
        <translation>« %1 » contient une entrée que cette vérification ne sait pas lire</translation>
    </message>
    <message>
        <source>“%1” names %2, which is not a folder inside the project</source>
        <translation>« %1 » désigne %2, qui n’est pas un dossier du projet</translation>
    </message>
    <message>
        <source>“%1” is not a map</source>
        <translation>« %1 » n’est pas une table de correspondance</translation>
    </message>
    <message>
        <source>“%1” puts raw code into the output</source>
        <translation>« %1 » insère du code brut dans la sortie</translation>
    </message>
    <message>
        <source>“%1” holds a backslash (raw code)</source>
        <translation>« %1 » contient une barre oblique inverse (code brut)</translation>
    </message>
</context>
<context>
    <name>PandocDefaultsFiles</name>
    <message>
        <source>built-in</source>
        <translation>intégré</translation>
    </message>
    <message>
        <source>in project · %1</source>
        <translation>dans le projet · %1</translation>
    </message>
</context>
<context>
    <name>PandocFilterList</name>
    <message>
        <source>Resolve @citations and build the bibliography</source>
        <translation>Résoudre les @citations et construire la bibliographie</translation>
    </message>
    <message>
        <source>Resolve @fig:/@tbl:/@eq: cross-references</source>
        <translation>Résoudre les renvois @fig:/@tbl:/@eq:</translation>
    </message>
    <message>
        <source>Built-in filter</source>
        <translation>Filtre intégré</translation>
    </message>
    <message>
        <source>Built-in · %1</source>
        <translation>Intégré · %1</translation>
    </message>
    <message>
        <source>In this project · %1</source>
        <translation>Dans ce projet · %1</translation>
    </message>
    <message>
        <source>Custom filter</source>
        <translation>Filtre personnalisé</translation>
    </message>
</context>
<context>
    <name>PandocPaste</name>
    <message>
        <source>The pasted text is too large to convert.</source>
        <translation>Le texte collé est trop volumineux pour être converti.</translation>
    </message>
    <message>
        <source>pandoc&apos;s output is not UTF-8.</source>
        <translation>La sortie de pandoc n’est pas en UTF-8.</translation>
    </message>
</context>
<context>
    <name>PandocRuns</name>
    <message>
        <source>Pandoc was not found. Install it with your package manager or set its path in %1</source>
        <translation>Pandoc est introuvable. Installez-le avec votre gestionnaire de paquets ou indiquez son chemin dans %1</translation>
    </message>
    <message>
        <source>Velto: pandoc was given the folder “%1”.</source>
        <translation>Velto : pandoc a reçu le dossier « %1 ».</translation>
    </message>
    <message>
        <source>It&apos;s a command-line path (a tool/CSL/bibliography setting) — clear it in %1.</source>
        <translation>C’est un chemin de la ligne de commande (un réglage d’outil, CSL ou bibliographie) — effacez-le dans %1.</translation>
    </message>
    <message>
        <source>It appears in your text — most likely a link or image pointing at a folder:</source>
        <translation>Il figure dans votre texte — très probablement un lien ou une image qui pointe vers un dossier :</translation>
    </message>
    <message>
        <source>It came from a tool-path setting or the working directory.</source>
        <translation>Il vient d’un réglage de chemin d’outil ou du répertoire de travail.</translation>
    </message>
    <message>
        <source>pandoc finished but wrote no file.</source>
        <translation>pandoc a terminé mais n’a écrit aucun fichier.</translation>
    </message>
    <message>
        <source>The new file could not replace “%1”. The previous file is unchanged.</source>
        <translation>Le nouveau fichier n’a pas pu remplacer « %1 ». Le fichier précédent est inchangé.</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder for the PDF preview. Check the free space and permissions of %1.</source>
        <translation>Velto Writer n’a pas pu créer son dossier temporaire privé pour l’aperçu PDF. Vérifiez l’espace libre et les permissions de %1.</translation>
    </message>
    <message>
        <source>The PDF engine (%1) exited with status %2.</source>
        <translation>Le moteur PDF (%1) s’est terminé avec le code %2.</translation>
    </message>
    <message>
        <source>The PDF engine finished but produced no file. Check that %1 is installed.</source>
        <translation>Le moteur PDF a terminé mais n’a produit aucun fichier. Vérifiez que %1 est installé.</translation>
    </message>
    <message>
        <source>pandoc exited with status %1</source>
        <translation>pandoc s’est arrêté avec le code %1</translation>
    </message>
</context>
<context>
    <name>PathGuard</name>
    <message>
        <source>The path %1 is not a path inside the project.</source>
        <translation>Le chemin %1 n’est pas un chemin à l’intérieur du projet.</translation>
    </message>
    <message>
        <source>The path %1 does not exist.</source>
        <translation>Le chemin %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The path %1 leads outside the project.</source>
        <translation>Le chemin %1 mène hors du projet.</translation>
    </message>
    <message>
        <source>The path %1 is not a regular file.</source>
        <translation>Le chemin %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The path %1 is a symbolic link.</source>
        <translation>Le chemin %1 est un lien symbolique.</translation>
    </message>
    <message>
        <source>The path %1 is not a folder.</source>
        <translation>Le chemin %1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The folder for %1 could not be made.</source>
        <translation>Le dossier pour %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>PdfReviewImport</name>
    <message numerus="yes">
        <source>%n deletion suggestion(s)</source>
        <translation>
            <numerusform>%n suggestion de suppression</numerusform>
            <numerusform>%n suggestions de suppression</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n addition suggestion(s)</source>
        <translation>
            <numerusform>%n suggestion d’ajout</numerusform>
            <numerusform>%n suggestions d’ajout</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n commentaire</numerusform>
            <numerusform>%n commentaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unanchored note(s) preserved</source>
        <translation>
            <numerusform>%n note non ancrée conservée</numerusform>
            <numerusform>%n notes non ancrées conservées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already imported annotation(s) skipped</source>
        <translation>
            <numerusform>%n annotation déjà importée ignorée</numerusform>
            <numerusform>%n annotations déjà importées ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported from “%1”: %2.</source>
        <translation>Importé depuis « %1 » : %2.</translation>
    </message>
    <message numerus="yes">
        <source>No new annotations imported from “%1”; %n existing annotation(s) were skipped.</source>
        <translation>
            <numerusform>Aucune nouvelle annotation importée depuis « %1 » ; %n annotation existante a été ignorée.</numerusform>
            <numerusform>Aucune nouvelle annotation importée depuis « %1 » ; %n annotations existantes ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No review annotations found in “%1”. Comments, strike-outs, and inserted text are imported; links and form fields aren&apos;t.</source>
        <translation>Aucune annotation de relecture trouvée dans « %1 ». Les commentaires, les barrés et le texte inséré sont importés ; pas les liens ni les champs de formulaire.</translation>
    </message>
    <message>
        <source>Could not open “%1” as a PDF.</source>
        <translation>« %1 » n’a pas pu être ouvert comme PDF.</translation>
    </message>
    <message>
        <source>PDF Review Imported</source>
        <translation>Relecture PDF importée</translation>
    </message>
    <message>
        <source>(strike-out on p. %1) %2</source>
        <translation>(texte barré p. %1) %2</translation>
    </message>
    <message>
        <source>(suggested deletion on p. %1, “%2”)</source>
        <translation>(suppression proposée p. %1, « %2 »)</translation>
    </message>
    <message>
        <source>The passage was not found in the manuscript.</source>
        <translation>Le passage est introuvable dans le manuscrit.</translation>
    </message>
    <message>
        <source>(note on suggested deletion “%1”) %2</source>
        <translation>(note sur la suppression proposée « %1 ») %2</translation>
    </message>
    <message>
        <source>The passage could not safely be marked in place.</source>
        <translation>Le passage n’a pas pu être marqué sur place en toute sécurité.</translation>
    </message>
    <message>
        <source>(inserted text on p. %1) %2</source>
        <translation>(texte inséré p. %1) %2</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Velto Writer could not read its preferences file, so it starts with the standard settings: the settings, recent projects and window layouts kept in it are not restored. The damaged file was kept as %1 in %2.</source>
        <translation>Velto Writer n’a pas pu lire son fichier de préférences ; il démarre donc avec les réglages standard : les réglages, projets récents et dispositions de fenêtres qu’il contenait ne sont pas restaurés. Le fichier endommagé a été gardé sous %1 dans %2.</translation>
    </message>
    <message>
        <source>Velto Writer could not read its preferences file %1 in %2, nor keep a copy of it, so it leaves that file as it is and starts with the standard settings: changes to them last until Velto Writer quits.</source>
        <translation>Velto Writer n’a pu ni lire son fichier de préférences %1 dans %2, ni en garder une copie ; il laisse donc ce fichier tel quel et démarre avec les réglages standard : leurs modifications durent jusqu’à ce que vous quittiez Velto Writer.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>Compile front matter — double-click anything to edit its key in the YAML. Commented lines (#) are inactive.</source>
        <translation>En-tête de compilation — double-cliquez sur un élément pour modifier sa clé dans le YAML. Les lignes commentées (#) sont inactives.</translation>
    </message>
    <message>
        <source>Nothing to render.</source>
        <translation>Rien à afficher.</translation>
    </message>
</context>
<context>
    <name>PreviewRoutes</name>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 s’est terminé avec le code %2</translation>
    </message>
    <message>
        <source>Quarto isn&apos;t installed. Install it from %1 (the .deb package installs on Debian and Ubuntu with “sudo apt install ./quarto-*.deb”) to execute code in the preview.</source>
        <translation>Quarto n’est pas installé. Installez-le depuis %1 (le paquet .deb s’installe sous Debian et Ubuntu avec « sudo apt install ./quarto-*.deb ») pour exécuter du code dans l’aperçu.</translation>
    </message>
    <message>
        <source>Executing code needs a saved project — Quarto runs in the project folder.</source>
        <translation>L’exécution de code demande un projet enregistré — Quarto s’exécute dans le dossier du projet.</translation>
    </message>
    <message>
        <source>The Quarto preview could not write %1.</source>
        <translation>L’aperçu Quarto n’a pas pu écrire %1.</translation>
    </message>
    <message>
        <source>Quarto produced no HTML output.</source>
        <translation>Quarto n’a produit aucune sortie HTML.</translation>
    </message>
    <message>
        <source>Quarto produced no PDF. Check that a LaTeX (or tinytex) install is available — `quarto install tinytex`.</source>
        <translation>Quarto n’a produit aucun PDF. Vérifiez qu’une installation LaTeX (ou tinytex) est disponible — `quarto install tinytex`.</translation>
    </message>
    <message>
        <source>The PDF from Quarto could not be moved to %1.</source>
        <translation>Le PDF de Quarto n’a pas pu être déplacé vers %1.</translation>
    </message>
    <message>
        <source>Previewing Typst documents needs the typst binary — install it (“cargo install --locked typst-cli”, or a release from github.com/typst/typst), or set its path in %1</source>
        <translation>L’aperçu des documents Typst demande le programme typst — installez-le (« cargo install --locked typst-cli », ou une version de github.com/typst/typst), ou indiquez son chemin dans %1</translation>
    </message>
    <message>
        <source>The Typst preview could not write %1.</source>
        <translation>L’aperçu Typst n’a pas pu écrire %1.</translation>
    </message>
</context>
<context>
    <name>PreviewWebEngine</name>
    <message>
        <source>The preview shows plain text: its web engine does not start as root unless QTWEBENGINE_DISABLE_SANDBOX=1 is set, which turns the engine&apos;s sandbox off. Run Velto Writer as your own user for the full preview.</source>
        <translation>L’aperçu affiche du texte brut : son moteur web ne démarre pas en root sauf si QTWEBENGINE_DISABLE_SANDBOX=1 est défini, ce qui désactive le bac à sable du moteur. Lancez Velto Writer sous votre propre utilisateur pour l’aperçu complet.</translation>
    </message>
</context>
<context>
    <name>ProjectBackup</name>
    <message numerus="yes">
        <source>This backup leaves out %n file(s) that were in the cloud
(Nextcloud, Dropbox, OneDrive…) and not downloaded to this computer when it was made:
</source>
        <translation>
            <numerusform>Cette sauvegarde omet %n fichier qui était dans le cloud
(Nextcloud, Dropbox, OneDrive…) et n’était pas téléchargé sur cet ordinateur lors de sa création :
</numerusform>
            <numerusform>Cette sauvegarde omet %n fichiers qui étaient dans le cloud
(Nextcloud, Dropbox, OneDrive…) et n’étaient pas téléchargés sur cet ordinateur lors de sa création :
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This backup leaves out %n large file(s) (%1 MB or more).
The current copy of each is in the folder “%2”
next to this zip, at the same path as inside the project:
</source>
        <translation>
            <numerusform>Cette sauvegarde omet %n gros fichier (%1 Mo ou plus).
Sa copie actuelle se trouve dans le dossier « %2 »
à côté de ce zip, au même chemin que dans le projet :
</numerusform>
            <numerusform>Cette sauvegarde omet %n gros fichiers (%1 Mo ou plus).
La copie actuelle de chacun se trouve dans le dossier « %2 »
à côté de ce zip, au même chemin que dans le projet :
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectBibliography</name>
    <message>
        <source>Bibliography — add or paste BibTeX entries below.</source>
        <translation>Bibliographie — ajoutez ou collez des entrées BibTeX ci-dessous.</translation>
    </message>
</context>
<context>
    <name>ProjectBookmarks</name>
    <message>
        <source>Missing Document</source>
        <translation>Document manquant</translation>
    </message>
    <message>
        <source>The bookmarked document no longer exists.</source>
        <translation>Le document du signet n’existe plus.</translation>
    </message>
</context>
<context>
    <name>ProjectCopy</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The link %1 could not be copied.</source>
        <translation>Le lien %1 n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied.</source>
        <translation>Le fichier %1 n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>%1 is not a file or folder.</source>
        <translation>%1 n’est ni un fichier ni un dossier.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Save a copy of this project — the window switches to the copy; the original stays where it is.</source>
        <translation>Enregistrer une copie de ce projet — la fenêtre passe à la copie ; l’original reste où il est.</translation>
    </message>
    <message>
        <source>Snapshot this project to another location — you keep working in the current one.</source>
        <translation>Copier l’état de ce projet à un autre emplacement — vous continuez à travailler dans le projet actuel.</translation>
    </message>
    <message>
        <source>The copy can&apos;t be saved inside the project itself.</source>
        <translation>La copie ne peut pas être enregistrée dans le projet lui-même.</translation>
    </message>
    <message>
        <source>The copy can&apos;t replace a folder that holds the project.</source>
        <translation>La copie ne peut pas remplacer un dossier qui contient le projet.</translation>
    </message>
    <message>
        <source>Could not save the project copy: %1</source>
        <translation>Impossible d’enregistrer la copie du projet : %1</translation>
    </message>
</context>
<context>
    <name>ProjectDocumentText</name>
    <message>
        <source>Its file %1 leads outside the project folder (through a link or its name), so it is never read or written here.</source>
        <translation>Son fichier %1 mène hors du dossier du projet (par un lien ou par son nom) ; il n’est donc jamais lu ni écrit ici.</translation>
    </message>
    <message>
        <source>A document you were typing in was removed from the binder by a change made elsewhere. What you typed last is kept in %1.</source>
        <translation>Un document dans lequel vous tapiez a été retiré du classeur par une modification faite ailleurs. Ce que vous avez tapé en dernier est conservé dans %1.</translation>
    </message>
    <message>
        <source>A document you were typing in was removed from the binder by a change made elsewhere, and what you typed last could not be kept.</source>
        <translation>Un document dans lequel vous tapiez a été retiré du classeur par une modification faite ailleurs, et ce que vous avez tapé en dernier n’a pas pu être conservé.</translation>
    </message>
    <message>
        <source>That version could not be read.</source>
        <translation>Cette version n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Rien à restaurer</translation>
    </message>
    <message>
        <source>That version is identical to the current text.</source>
        <translation>Cette version est identique au texte actuel.</translation>
    </message>
</context>
<context>
    <name>ProjectFileOperations</name>
    <message>
        <source>“%1” could not be copied.</source>
        <translation>« %1 » n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>The copy of “%1” is not complete.</source>
        <translation>La copie de « %1 » est incomplète.</translation>
    </message>
    <message>
        <source>“%1” already exists.</source>
        <translation>« %1 » existe déjà.</translation>
    </message>
    <message>
        <source>“%1” could not be moved into place.</source>
        <translation>« %1 » n’a pas pu être mis en place.</translation>
    </message>
    <message>
        <source>“%1” was moved, but its old copy could not be removed.</source>
        <translation>« %1 » a été déplacé, mais son ancienne copie n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>“%1” could not be moved.</source>
        <translation>« %1 » n’a pas pu être déplacé.</translation>
    </message>
</context>
<context>
    <name>ProjectManifest</name>
    <message>
        <source>The project manifest has a bookmark with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Le manifeste du projet a un signet avec une valeur du mauvais type sous « %1 ».</translation>
    </message>
    <message>
        <source>The project manifest has a saved search with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Le manifeste du projet a une recherche enregistrée avec une valeur du mauvais type sous « %1 ».</translation>
    </message>
    <message>
        <source>The project manifest has a binder item with a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Le manifeste du projet a un élément du classeur avec une valeur du mauvais type sous « %1 ».</translation>
    </message>
    <message>
        <source>The project manifest has a value of the wrong type under &quot;%1&quot;.</source>
        <translation>Le manifeste du projet a une valeur du mauvais type sous « %1 ».</translation>
    </message>
    <message>
        <source>The project manifest cannot be written: it holds a number that JSON cannot carry.</source>
        <translation>Le manifeste du projet ne peut pas être écrit : il contient un nombre que JSON ne peut pas représenter.</translation>
    </message>
    <message>
        <source>This project is end-to-end encrypted; its manifest can only be read with the project key.</source>
        <translation>Ce projet est chiffré de bout en bout ; son manifeste ne peut être lu qu’avec la clé du projet.</translation>
    </message>
    <message>
        <source>The project manifest cannot be read: %1</source>
        <translation>Le manifeste du projet ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The project manifest cannot be read: it does not hold a JSON object.</source>
        <translation>Le manifeste du projet ne peut pas être lu : il ne contient pas d’objet JSON.</translation>
    </message>
</context>
<context>
    <name>ProjectOpener</name>
    <message>
        <source>%1 is an end-to-end encrypted copy — its contents can only be read with the project&apos;s key. Open the project from its share link (%2) or from Velto Cloud, or download it again from the web app, which now saves a decrypted copy.</source>
        <translation>%1 est une copie chiffrée de bout en bout — son contenu ne peut être lu qu’avec la clé du projet. Ouvrez le projet depuis son lien de partage (%2) ou depuis Velto Cloud, ou téléchargez-le à nouveau depuis l’application web, qui enregistre désormais une copie déchiffrée.</translation>
    </message>
    <message>
        <source>Not a Velto project: no velto.json in %1.</source>
        <translation>Ce n’est pas un projet Velto : pas de velto.json dans %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened. %2</source>
        <translation>%1 n’a pas pu être ouvert. %2</translation>
    </message>
    <message>
        <source>Its velto.json is damaged and was left as it is.</source>
        <translation>Son velto.json est endommagé et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 is being opened in another window; it shows there in a moment.</source>
        <translation>%1 est en cours d’ouverture dans une autre fenêtre ; il y apparaît dans un instant.</translation>
    </message>
    <message>
        <source>Arranging the files of %1…</source>
        <translation>Rangement des fichiers de %1…</translation>
    </message>
    <message>
        <source>%1 was not opened: its velto.json is too large (%2 MB; a manifest may hold at most %3 MB).</source>
        <translation>%1 n’a pas été ouvert : son velto.json est trop volumineux (%2 Mo ; un manifeste peut contenir au plus %3 Mo).</translation>
    </message>
    <message>
        <source>%1 is still downloading from the cloud drive — try again in a moment.</source>
        <translation>%1 est encore en cours de téléchargement depuis le disque cloud — réessayez dans un instant.</translation>
    </message>
    <message>
        <source>%1 was not opened: text of the open project could not be saved or kept anywhere.</source>
        <translation>%1 n’a pas été ouvert : du texte du projet ouvert n’a pu être ni enregistré ni conservé nulle part.</translation>
    </message>
    <message>
        <source>Migrated the old Content folder to Draft.</source>
        <translation>L’ancien dossier Content a été transféré dans le brouillon.</translation>
    </message>
</context>
<context>
    <name>ProjectRename</name>
    <message>
        <source>A project name can’t contain “/” or “:”.</source>
        <translation>Un nom de projet ne peut pas contenir « / » ni « : ».</translation>
    </message>
    <message>
        <source>A file name can’t contain “/” or “:”.</source>
        <translation>Un nom de fichier ne peut pas contenir « / » ni « : ».</translation>
    </message>
    <message>
        <source>A project name can’t contain control characters.</source>
        <translation>Un nom de projet ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A file name can’t contain control characters.</source>
        <translation>Un nom de fichier ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A project name can’t be “.” or “..”.</source>
        <translation>Un nom de projet ne peut pas être « . » ni « .. ».</translation>
    </message>
    <message>
        <source>A file name can’t be “.” or “..”.</source>
        <translation>Un nom de fichier ne peut pas être « . » ni « .. ».</translation>
    </message>
    <message>
        <source>%1 already exists in that folder.</source>
        <translation>%1 existe déjà dans ce dossier.</translation>
    </message>
    <message>
        <source>The project was not renamed: some text of it could be neither saved nor kept anywhere, and stays open in this window.</source>
        <translation>Le projet n’a pas été renommé : une partie de son texte n’a pu être ni enregistrée ni conservée nulle part, et reste ouverte dans cette fenêtre.</translation>
    </message>
    <message>
        <source>The project could not be renamed: %1</source>
        <translation>Impossible de renommer le projet : %1</translation>
    </message>
    <message>
        <source>The file was not renamed: its text could be neither saved nor kept anywhere, and stays open in this window.</source>
        <translation>Le fichier n’a pas été renommé : son texte n’a pu être ni enregistré ni conservé nulle part, et reste ouvert dans cette fenêtre.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>Impossible de renommer le fichier : %1</translation>
    </message>
</context>
<context>
    <name>ProjectServerSync</name>
    <message>
        <source>Couldn’t open shared project: That isn’t a share link of a Velto Cloud project.</source>
        <translation>Impossible d’ouvrir le projet partagé : ce n’est pas un lien de partage d’un projet Velto Cloud.</translation>
    </message>
</context>
<context>
    <name>ProjectSyncHost</name>
    <message>
        <source>%1 was also changed by a collaborator while you edited it. The server’s version is shown; yours was kept as the conflict copy %2 (%3).</source>
        <translation>%1 a aussi été modifié par un collaborateur pendant que vous le modifiiez. La version du serveur est affichée ; la vôtre a été gardée comme copie en conflit %2 (%3).</translation>
    </message>
    <message>
        <source>You opened this project with a View link: you see the others’ changes as they make them, and this window changes nothing in it. Ask the owner for an Edit link to write in it.</source>
        <translation>Vous avez ouvert ce projet avec un lien de lecture : vous voyez les modifications des autres au fil de l’eau, et cette fenêtre n’y change rien. Demandez au propriétaire un lien de modification pour y écrire.</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Non téléchargé</translation>
    </message>
    <message>
        <source>Couldn’t open shared project: %1</source>
        <translation>Impossible d’ouvrir le projet partagé : %1</translation>
    </message>
    <message>
        <source>Deleted on Velto Cloud</source>
        <translation>Supprimé sur Velto Cloud</translation>
    </message>
    <message>
        <source>Velto Cloud did not take the change to the comment: %1</source>
        <translation>Velto Cloud n’a pas accepté la modification du commentaire : %1</translation>
    </message>
    <message>
        <source>%1 is in the binder but not on Velto Cloud: the writer who added it could not send it (a file too large for Velto Cloud stays on their computer), or has not sent it yet.</source>
        <translation>%1 est dans le classeur mais pas sur Velto Cloud : la personne qui l’a ajouté n’a pas pu l’envoyer (un fichier trop volumineux pour Velto Cloud reste sur son ordinateur) ou ne l’a pas encore envoyé.</translation>
    </message>
    <message>
        <source>The project is in “%1”.</source>
        <translation>Le projet se trouve dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>ProjectTemplate</name>
    <message>
        <source>The template description has a value of the wrong type for “%1”.</source>
        <translation>La description du modèle contient une valeur du mauvais type pour « %1 ».</translation>
    </message>
    <message>
        <source>A project file of the template lacks its path or content.</source>
        <translation>Un fichier de projet du modèle n’a pas de chemin ou de contenu.</translation>
    </message>
    <message>
        <source>The template description is not a JSON object.</source>
        <translation>La description du modèle n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The template description could not be read.</source>
        <translation>La description du modèle n’a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>ProjectToolFiles</name>
    <message>
        <source>The defaults file “%1” could not be read.</source>
        <translation>Le fichier de paramètres par défaut « %1 » n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>ProjectToolSettings</name>
    <message>
        <source>Command run after each export: %1</source>
        <translation>Commande lancée après chaque export : %1</translation>
    </message>
    <message>
        <source>Extra pandoc arguments: %1</source>
        <translation>Arguments supplémentaires de pandoc : %1</translation>
    </message>
    <message>
        <source>Lua filter run by pandoc: %1</source>
        <translation>Filtre Lua exécuté par pandoc : %1</translation>
    </message>
    <message>
        <source>pandoc defaults file for export: %1</source>
        <translation>Fichier de paramètres pandoc pour l’export : %1</translation>
    </message>
    <message>
        <source>pandoc defaults file for the preview: %1</source>
        <translation>Fichier de paramètres pandoc pour l’aperçu : %1</translation>
    </message>
    <message>
        <source>pandoc data folder: %1</source>
        <translation>Dossier de données pandoc : %1</translation>
    </message>
</context>
<context>
    <name>ProjectToolTrust</name>
    <message>
        <source>filter it runs: %1</source>
        <translation>filtre exécuté : %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>What should change?</source>
        <translation>Que faut-il changer ?</translation>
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
    <message>
        <source>Container (No Heading)</source>
        <translation>Conteneur (sans titre)</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Valeur de l’application</translation>
    </message>
</context>
<context>
    <name>QtWebSocketTransport</name>
    <message>
        <source>The live connection was closed because the server sent more than it may.</source>
        <translation>La connexion en direct a été fermée car le serveur a envoyé plus qu’il n’en a le droit.</translation>
    </message>
    <message>
        <source>The live connection was closed by the server.</source>
        <translation>La connexion en direct a été fermée par le serveur.</translation>
    </message>
    <message>
        <source>The live connection timed out.</source>
        <translation>La connexion en direct a expiré.</translation>
    </message>
    <message>
        <source>The live connection was lost.</source>
        <translation>La connexion en direct a été perdue.</translation>
    </message>
    <message>
        <source>The live connection was closed.</source>
        <translation>La connexion en direct a été fermée.</translation>
    </message>
</context>
<context>
    <name>QuartoTypstRuns</name>
    <message>
        <source>Quarto was not found. Install it from %1 or set its path in %2</source>
        <translation>Quarto est introuvable. Installez-le depuis %1 ou indiquez son chemin dans %2</translation>
    </message>
    <message>
        <source>Typst was not found. Install it with your package manager or set its path in %1</source>
        <translation>Typst est introuvable. Installez-le avec votre gestionnaire de paquets ou indiquez son chemin dans %1</translation>
    </message>
</context>
<context>
    <name>QuickOpenRows</name>
    <message>
        <source>No documents in this project.</source>
        <translation>Aucun document dans ce projet.</translation>
    </message>
    <message>
        <source>No document matches “%1”.</source>
        <translation>Aucun document ne correspond à « %1 ».</translation>
    </message>
</context>
<context>
    <name>RecoveryCopies</name>
    <message>
        <source>the project&apos;s kept versions (%1)</source>
        <translation>les versions gardées du projet (%1)</translation>
    </message>
    <message>
        <source>memory until you log out, in %1</source>
        <translation>la mémoire jusqu’à la fin de la session, dans %1</translation>
    </message>
</context>
<context>
    <name>RecoveryPassphrase</name>
    <message>
        <source>Enter a passphrase.</source>
        <translation>Saisissez une phrase secrète.</translation>
    </message>
    <message>
        <source>Use at least 8 characters — a few words are best.</source>
        <translation>Utilisez au moins 8 caractères — quelques mots, c’est le mieux.</translation>
    </message>
    <message>
        <source>The two passphrases don&apos;t match.</source>
        <translation>Les deux phrases secrètes ne correspondent pas.</translation>
    </message>
    <message>
        <source>Change the recovery passphrase</source>
        <translation>Changer la phrase de récupération</translation>
    </message>
    <message>
        <source>Set a recovery passphrase</source>
        <translation>Définir une phrase de récupération</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Set Passphrase</source>
        <translation>Définir la phrase secrète</translation>
    </message>
    <message>
        <source>The passphrase wraps this project&apos;s encryption key on this computer; Velto Cloud stores only the wrapped box and can never read it. Signed in as you, any device can then unlock the project with the passphrase — so choose something long, and keep it somewhere safe. Nobody can reset it.</source>
        <translation>La phrase secrète enveloppe la clé de chiffrement de ce projet sur cet ordinateur ; Velto Cloud ne stocke que l’enveloppe et ne peut jamais la lire. Connecté à votre compte, n’importe quel appareil peut ensuite déverrouiller le projet avec la phrase — choisissez donc quelque chose de long, et gardez-le en lieu sûr. Personne ne peut la réinitialiser.</translation>
    </message>
    <message>
        <source>Unlock “%1”</source>
        <translation>Déverrouiller « %1 »</translation>
    </message>
    <message>
        <source>Enter the recovery passphrase for this project&apos;s encryption key.</source>
        <translation>Saisissez la phrase de récupération de la clé de chiffrement de ce projet.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice : %1</translation>
    </message>
    <message>
        <source>That passphrase didn&apos;t open the key — try again.</source>
        <translation>Cette phrase n’a pas ouvert la clé — réessayez.</translation>
    </message>
</context>
<context>
    <name>RecoveryUnlock</name>
    <message>
        <source>Sign in to your Velto Cloud account first.</source>
        <translation>Connectez-vous d’abord à votre compte Velto Cloud.</translation>
    </message>
    <message>
        <source>This project has no recovery passphrase — open its share link on this computer once instead.</source>
        <translation>Ce projet n’a pas de phrase de récupération — ouvrez plutôt une fois son lien de partage sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ReferenceHttp</name>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was longer than any answer may be, so it was dropped.</source>
        <translation>La réponse du serveur dépassait la longueur admise ; elle a été ignorée.</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified</source>
        <translation>Le certificat du serveur n’a pas pu être vérifié</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>La réponse du serveur n’a pas pu être lue</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>The connection failed</source>
        <translation>La connexion a échoué</translation>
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
            <numerusform>%n clé en double</numerusform>
            <numerusform>%n clés en double</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s)</source>
        <translation>
            <numerusform>%n répétition</numerusform>
            <numerusform>%n répétitions</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnée(s)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 sur %n entrée</numerusform>
            <numerusform>%1 sur %n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 similar</source>
        <translation>%1 similaire(s)</translation>
    </message>
    <message>
        <source>Insert the %1 selected citations at the cursor</source>
        <translation>Insérer les %1 citations sélectionnées au curseur</translation>
    </message>
    <message>
        <source>Insert [@%1] at the cursor</source>
        <translation>Insérer [@%1] au curseur</translation>
    </message>
    <message>
        <source>Insert Citation</source>
        <translation>Insérer la citation</translation>
    </message>
    <message>
        <source>Insert %1 Citations</source>
        <translation>Insérer %1 citations</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>Copier la clé</translation>
    </message>
    <message>
        <source>Copy Keys</source>
        <translation>Copier les clés</translation>
    </message>
    <message>
        <source>Delete Entry…</source>
        <translation>Supprimer l’entrée…</translation>
    </message>
    <message>
        <source>Delete %1 Entries…</source>
        <translation>Supprimer %1 entrées…</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Insérer %1</translation>
    </message>
    <message>
        <source>Delete this entry from the bibliography?</source>
        <translation>Supprimer cette entrée de la bibliographie ?</translation>
    </message>
    <message>
        <source>Delete %1 entries from the bibliography?</source>
        <translation>Supprimer %1 entrées de la bibliographie ?</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Supprimer l’entrée</translation>
    </message>
    <message>
        <source>Delete %1 Entries</source>
        <translation>Supprimer %1 entrées</translation>
    </message>
    <message numerus="yes">
        <source>Clean Up %n Duplicate(s)…</source>
        <translation>
            <numerusform>Nettoyer %n doublon…</numerusform>
            <numerusform>Nettoyer %n doublons…</numerusform>
        </translation>
    </message>
    <message>
        <source>This key appears %1 times in the .bib files — Clean Up Duplicates keeps the first</source>
        <translation>Cette clé apparaît %1 fois dans les fichiers .bib — « Nettoyer les doublons » garde la première</translation>
    </message>
    <message>
        <source>Same title and year as %1 — probably the same work under different keys</source>
        <translation>Même titre et même année que %1 — sans doute la même œuvre sous des clés différentes</translation>
    </message>
    <message>
        <source>Added %1 entries.</source>
        <translation>%1 entrées ajoutées.</translation>
    </message>
    <message>
        <source>Added %1, skipped %2 already present: %3</source>
        <translation>%1 ajoutée(s), %2 déjà présente(s) ignorée(s) : %3</translation>
    </message>
    <message>
        <source>Already in the bibliography as @%1 — change the key if this is a different work.</source>
        <translation>Déjà dans la bibliographie sous @%1 — changez la clé s’il s’agit d’une autre œuvre.</translation>
    </message>
    <message>
        <source>All %1 pasted entries are already in the bibliography.</source>
        <translation>Les %1 entrées collées sont déjà dans la bibliographie.</translation>
    </message>
    <message>
        <source>Not a BibTeX entry — expected @type{key, …}.</source>
        <translation>Pas une entrée BibTeX — attendu : @type{clé, …}.</translation>
    </message>
</context>
<context>
    <name>ReferenceSheets</name>
    <message>
        <source>Paste a DOI or a link containing one. Velto Writer asks %1 for the reference; nothing else is sent.</source>
        <translation>Collez un DOI ou un lien qui en contient un. Velto Writer demande la référence à %1 ; rien d’autre n’est envoyé.</translation>
    </message>
    <message>
        <source>Found — check the entry, then add it.</source>
        <translation>Trouvé — vérifiez l’entrée, puis ajoutez-la.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reference(s).</source>
        <translation>
            <numerusform>%n référence ajoutée.</numerusform>
            <numerusform>%n références ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added to the bibliography; Zotero didn&apos;t take it: %1</source>
        <translation>Ajoutée à la bibliographie ; Zotero ne l’a pas acceptée : %1</translation>
    </message>
    <message>
        <source>Added to the bibliography and to Zotero.</source>
        <translation>Ajoutée à la bibliographie et à Zotero.</translation>
    </message>
    <message>
        <source>Added %1; already in the bibliography: %2.</source>
        <translation>%1 ajoutée(s) ; déjà dans la bibliographie : %2.</translation>
    </message>
    <message>
        <source>Already in the bibliography: %1.</source>
        <translation>Déjà dans la bibliographie : %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a valid BibTeX entry.</source>
        <translation>Ce n’est pas une entrée BibTeX valide.</translation>
    </message>
    <message>
        <source>Type to search your library.</source>
        <translation>Tapez pour chercher dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Added %1 — %2 copied.</source>
        <translation>%1 ajouté — %2 copié.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <translation>%1 ajouté.</translation>
    </message>
    <message>
        <source>Zotero&apos;s BibTeX for that item couldn&apos;t be read.</source>
        <translation>Le BibTeX de Zotero pour cet élément n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>Regex</name>
    <message>
        <source>The pattern “%1” is not a valid regular expression (%2 at offset %3).</source>
        <translation>Le motif « %1 » n’est pas une expression régulière valide (%2 à la position %3).</translation>
    </message>
</context>
<context>
    <name>RemoteToolTurn</name>
    <message>
        <source>Finding a tool on %1…</source>
        <translation>Recherche d’un outil sur %1…</translation>
    </message>
    <message>
        <source>Calling %1…</source>
        <translation>Appel de %1…</translation>
    </message>
    <message>
        <source>Reading the result from %1…</source>
        <translation>Lecture du résultat de %1…</translation>
    </message>
</context>
<context>
    <name>ReplyExcerpt</name>
    <message>
        <source>Showing the first %1 of %2 characters.</source>
        <translation>Affichage des %1 premiers caractères sur %2.</translation>
    </message>
</context>
<context>
    <name>ResearchDocuments</name>
    <message>
        <source>Could not create “%1”: %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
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
        <translation>Impossible de convertir ce fichier en PNG.</translation>
    </message>
    <message>
        <source>Could not convert to PNG: %1</source>
        <translation>Impossible de convertir en PNG : %1</translation>
    </message>
    <message>
        <source>Could not convert to PNG: links to it could not be updated in every document. %1</source>
        <translation>Impossible de convertir en PNG : les liens vers lui n’ont pas pu être mis à jour dans tous les documents. %1</translation>
    </message>
    <message>
        <source>Could not convert to PNG: the project manifest could not be saved.</source>
        <translation>Impossible de convertir en PNG : le manifeste du projet n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>%1 is unchanged.</source>
        <translation>%1 est inchangé.</translation>
    </message>
</context>
<context>
    <name>ResearchFilePanel</name>
    <message>
        <source>Import Research Files</source>
        <translation>Importer des fichiers de recherche</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>ResearchImages</name>
    <message>
        <source>Could not save the pasted image: %1</source>
        <translation>L’image collée n’a pas pu être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>ResearchImport</name>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>il n’existe plus.</translation>
    </message>
    <message>
        <source>the folder holds this project.</source>
        <translation>le dossier contient ce projet.</translation>
    </message>
    <message>
        <source>its folders lie too deep.</source>
        <translation>ses dossiers sont trop imbriqués.</translation>
    </message>
    <message>
        <source>its folder lies outside the project.</source>
        <translation>son dossier se trouve hors du projet.</translation>
    </message>
    <message>
        <source>Could not import “%1”: %2</source>
        <translation>Impossible d’importer « %1 » : %2</translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…et %n autre.</numerusform>
            <numerusform>…et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored the missing file for %1</source>
        <translation>Fichier manquant de %1 restauré</translation>
    </message>
    <message>
        <source>Already in Research as %1</source>
        <translation>Déjà dans Recherche sous le nom %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already in Research</source>
        <translation>
            <numerusform>%n fichier était déjà dans Recherche</numerusform>
            <numerusform>%n fichiers étaient déjà dans Recherche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import cancelled — %n file(s) were copied</source>
        <translation>
            <numerusform>Importation annulée — %n fichier a été copié</numerusform>
            <numerusform>Importation annulée — %n fichiers ont été copiés</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n item(s) into Research…</source>
        <translation>
            <numerusform>Importation de %n élément dans Recherche…</numerusform>
            <numerusform>Importation de %n éléments dans Recherche…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResponseToReviewers</name>
    <message>
        <source>Response rebuilt</source>
        <translation>Réponse reconstruite</translation>
    </message>
    <message>
        <source>The response letter could not be written to “%1”.</source>
        <translation>La lettre de réponse n’a pas pu être écrite dans « %1 ».</translation>
    </message>
    <message>
        <source>Response drafted</source>
        <translation>Réponse rédigée</translation>
    </message>
    <message>
        <source>Response to Reviewers</source>
        <translation>Réponse aux relecteurs</translation>
    </message>
    <message>
        <source>inserted %1</source>
        <translation>%1 inséré</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>No comments or suggestions in this project yet. Add them as you read the reviews — select the passage and choose %1 — or import a reviewed Word document, then build this letter again.</source>
        <translation>Ce projet n’a encore ni commentaire ni suggestion. Ajoutez-les en lisant les rapports — sélectionnez le passage et choisissez %1 — ou importez un document Word relu, puis reconstruisez cette lettre.</translation>
    </message>
    <message>
        <source>We thank the reviewers for their careful reading of the manuscript. We have addressed each point below; reviewer comments are quoted in full, our responses follow, and the corresponding changes to the manuscript are indicated.</source>
        <translation>Nous remercions les relecteurs de leur lecture attentive du manuscrit. Nous avons répondu ci-dessous à chaque point : les commentaires des relecteurs sont cités intégralement, nos réponses suivent et les modifications correspondantes du manuscrit sont indiquées.</translation>
    </message>
    <message>
        <source>Reviewer</source>
        <translation>Relecteur</translation>
    </message>
    <message>
        <source>resolved</source>
        <translation>résolu</translation>
    </message>
    <message>
        <source>The quoted passage is no longer in the manuscript — it has been rewritten or removed since this point was made.</source>
        <translation>Le passage cité ne figure plus dans le manuscrit — il a été réécrit ou supprimé depuis que cette remarque a été faite.</translation>
    </message>
    <message>
        <source>Proposed:</source>
        <translation>Proposition :</translation>
    </message>
    <message>
        <source>delete the passage.</source>
        <translation>supprimer le passage.</translation>
    </message>
    <message>
        <source>Response.</source>
        <translation>Réponse.</translation>
    </message>
    <message>
        <source>Changes.</source>
        <translation>Modifications.</translation>
    </message>
    <message>
        <source>Reviewer points, gathered from the project&apos;s comments and suggestions.</source>
        <translation>Points des relecteurs, rassemblés à partir des commentaires et suggestions du projet.</translation>
    </message>
</context>
<context>
    <name>ReviewChange</name>
    <message>
        <source>Insertion</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Deletion</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>Import Review from PDF</source>
        <translation>Importer la relecture depuis un PDF</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf *.PDF)</source>
        <translation>Documents PDF (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>Export Project Template</source>
        <translation>Exporter le modèle de projet</translation>
    </message>
    <message>
        <source>Project templates (*.veltotemplate)</source>
        <translation>Modèles de projet (*.veltotemplate)</translation>
    </message>
</context>
<context>
    <name>ReviewDiffText</name>
    <message>
        <source>All Markup</source>
        <translation>Tout le balisage</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Aucun balisage</translation>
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
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>ReviewStamps</name>
    <message>
        <source>Marked as reviewed</source>
        <translation>Marqué comme relu</translation>
    </message>
</context>
<context>
    <name>ReviewWalkRules</name>
    <message>
        <source>Change %1 of %2</source>
        <translation>Modification %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) — press %1 or Next to begin</source>
        <translation>
            <numerusform>%n modification — appuyez sur %1 ou Suivant pour commencer</numerusform>
            <numerusform>%n modifications — appuyez sur %1 ou Suivant pour commencer</numerusform>
        </translation>
    </message>
    <message>
        <source>No changes by %1</source>
        <translation>Aucune modification de %1</translation>
    </message>
    <message>
        <source>Reviewed · %1</source>
        <translation>Révisé · %1</translation>
    </message>
    <message>
        <source>No tracked changes in this document</source>
        <translation>Aucune modification suivie dans ce document</translation>
    </message>
    <message>
        <source>Accept All by %1</source>
        <translation>Tout accepter de %1</translation>
    </message>
    <message>
        <source>Reject All by %1</source>
        <translation>Tout refuser de %1</translation>
    </message>
    <message>
        <source>Accept All</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <source>Reject All</source>
        <translation>Tout refuser</translation>
    </message>
    <message>
        <source>All authors (%1)</source>
        <translation>Tous les auteurs (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications</numerusform>
        </translation>
    </message>
    <message>
        <source>Insertion</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Deletion</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Accept all changes by %1?</source>
        <translation>Accepter toutes les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Reject all changes by %1?</source>
        <translation>Refuser toutes les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Accept all changes in this document?</source>
        <translation>Accepter toutes les modifications de ce document ?</translation>
    </message>
    <message>
        <source>Reject all changes in this document?</source>
        <translation>Refuser toutes les modifications de ce document ?</translation>
    </message>
</context>
<context>
    <name>RevisionPasses</name>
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
</context>
<context>
    <name>RewritePrompts</name>
    <message>
        <source>Tighten it without changing the meaning.</source>
        <translation>Resserre-le sans en changer le sens.</translation>
    </message>
    <message>
        <source>Make it clearer and less abstract.</source>
        <translation>Rends-le plus clair et moins abstrait.</translation>
    </message>
    <message>
        <source>Fix grammar and punctuation only.</source>
        <translation>Corrige seulement la grammaire et la ponctuation.</translation>
    </message>
    <message>
        <source>Make the tone more formal, for a journal.</source>
        <translation>Rends le ton plus soutenu, pour une revue.</translation>
    </message>
    <message>
        <source>Break this into shorter sentences.</source>
        <translation>Découpe-le en phrases plus courtes.</translation>
    </message>
</context>
<context>
    <name>RootWindowSheets</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ScriptRuns</name>
    <message>
        <source>Couldn&apos;t stage the script for running.</source>
        <translation>Impossible de préparer le script pour l’exécuter.</translation>
    </message>
    <message>
        <source>Quarto is rendering the script</source>
        <translation>Quarto exécute le script</translation>
    </message>
    <message>
        <source>The script couldn&apos;t run:

%1</source>
        <translation>Le script n’a pas pu s’exécuter :

%1</translation>
    </message>
    <message>
        <source>Quarto exited with status %1.</source>
        <translation>Quarto s’est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>The script ran without errors but produced no figures — make sure it draws a plot (plt.show() in Python, a plot / ggplot in R, or a plot / display in Julia).</source>
        <translation>Le script s’est exécuté sans erreur mais n’a produit aucune figure — vérifiez qu’il trace un graphique (plt.show() en Python, plot / ggplot en R, ou plot / display en Julia).</translation>
    </message>
    <message>
        <source>This document mixes R and Python, so Quarto runs it through R&apos;s knitr engine — which executes the Python cells with the reticulate R package, and that package isn&apos;t installed.

Fix it either way:
 • Install reticulate — in R, run: install.packages(&quot;reticulate&quot;), and set %1 to a Python that has Jupyter (Velto points reticulate at it).
 • Or keep Python and R in separate scripts — a Python-only script runs on Jupyter and needs no R packages.</source>
        <translation>Ce document mêle R et Python : Quarto l’exécute donc avec le moteur knitr de R — qui exécute les cellules Python avec le paquet R reticulate, et ce paquet n’est pas installé.

Deux solutions :
 • Installez reticulate — dans R, exécutez : install.packages(&quot;reticulate&quot;), et réglez %1 sur un Python doté de Jupyter (Velto y dirige reticulate).
 • Ou gardez Python et R dans des scripts séparés — un script uniquement Python s’exécute avec Jupyter et n’a besoin d’aucun paquet R.</translation>
    </message>
    <message>
        <source>Quarto reported no error detail.</source>
        <translation>Quarto n’a donné aucun détail sur l’erreur.</translation>
    </message>
    <message>
        <source>Running a script needs Quarto — install it from quarto.org, and set the interpreter in %1.</source>
        <translation>L’exécution d’un script demande Quarto — installez-le depuis quarto.org, puis réglez l’interpréteur dans %1.</translation>
    </message>
    <message>
        <source>Running %1…</source>
        <translation>Exécution de %1…</translation>
    </message>
    <message numerus="yes">
        <source>Added %n figure(s) to Research ▸ Figures</source>
        <translation>
            <numerusform>%n figure ajoutée à Research ▸ Figures</numerusform>
            <numerusform>%n figures ajoutées à Research ▸ Figures</numerusform>
        </translation>
    </message>
    <message>
        <source>Every figure is up to date with its script and data</source>
        <translation>Chaque figure est à jour avec son script et ses données</translation>
    </message>
</context>
<context>
    <name>ScrivenerImport</name>
    <message>
        <source>That doesn&apos;t look like a Scrivener project — no .scrivx catalog inside %1.</source>
        <translation>Cela ne ressemble pas à un projet Scrivener — aucun catalogue .scrivx dans %1.</translation>
    </message>
    <message>
        <source>The Scrivener catalog had no Binder section to import.</source>
        <translation>Le catalogue Scrivener n’avait aucune section Binder à importer.</translation>
    </message>
    <message>
        <source>Importing a Scrivener project needs pandoc to read its texts — install pandoc, or set its place in %1.</source>
        <translation>L’importation d’un projet Scrivener demande pandoc pour lire ses textes — installez pandoc, ou indiquez son emplacement dans %1.</translation>
    </message>
    <message>
        <source>Copying research files</source>
        <translation>Copie des fichiers de recherche</translation>
    </message>
    <message numerus="yes">
        <source>Placing %n document(s)</source>
        <translation>
            <numerusform>Placement de %n document</numerusform>
            <numerusform>Placement de %n documents</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or create a Velto project first, then import into it.</source>
        <translation>Ouvrez ou créez d’abord un projet Velto, puis importez-y.</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n document</numerusform>
            <numerusform>%n documents</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1: %2 and %3 (PDFs, images and other research), copied into the project.</source>
        <translation>%1 importé : %2 et %3 (PDF, images et autres documents de recherche), copiés dans le projet.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>%1 importé : %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) only linked from Scrivener to a file elsewhere on the original computer, so there was nothing to copy: %1.</source>
        <translation>
            <numerusform>%n élément n’est que lié depuis Scrivener à un fichier situé ailleurs sur l’ordinateur d’origine ; il n’y avait donc rien à copier : %1.</numerusform>
            <numerusform>%n éléments ne sont que liés depuis Scrivener à un fichier situé ailleurs sur l’ordinateur d’origine ; il n’y avait donc rien à copier : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) couldn&apos;t be read.</source>
        <translation>
            <numerusform>%n élément n’a pas pu être lu.</numerusform>
            <numerusform>%n éléments n’ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scrivener import cancelled — nothing was added</source>
        <translation>Importation Scrivener annulée — rien n’a été ajouté</translation>
    </message>
    <message>
        <source>Nothing to import — the Scrivener binder held no documents or files Velto Writer could read.</source>
        <translation>Rien à importer — le classeur Scrivener ne contenait aucun document ni fichier lisible par Velto Writer.</translation>
    </message>
    <message>
        <source>Scrivener Project Imported</source>
        <translation>Projet Scrivener importé</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n text(s)</source>
        <translation>
            <numerusform>Conversion de %n texte</numerusform>
            <numerusform>Conversion de %n textes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerAPIFiles</name>
    <message>
        <source>“%1” could not be read.</source>
        <translation>« %1 » n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>ServerErrors</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>“%1” (%2) is too large to sync in an encrypted project (the limit is %3 per file). It stays on this computer.</source>
        <translation>« %1 » (%2) est trop volumineux pour être synchronisé dans un projet chiffré (la limite est de %3 par fichier). Il reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>“%1” (%2) is larger than Velto Cloud accepts in one file (%3). It stays on this computer.</source>
        <translation>« %1 » (%2) dépasse ce que Velto Cloud accepte pour un fichier (%3). Il reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The server sent an unexpected answer.</source>
        <translation>Le serveur a envoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>The recovery key box couldn&apos;t be read.</source>
        <translation>La boîte de la clé de récupération n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t a Velto project.</source>
        <translation>Ce dossier n’est pas un projet Velto.</translation>
    </message>
    <message>
        <source>This project is already on Velto Cloud.</source>
        <translation>Ce projet est déjà sur Velto Cloud.</translation>
    </message>
</context>
<context>
    <name>ServerHash</name>
    <message>
        <source>“%1” could not be opened: %2</source>
        <translation>« %1 » n’a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>The file&apos;s digest could not be computed.</source>
        <translation>L’empreinte du fichier n’a pas pu être calculée.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>« %1 » n’a pas pu être lu : %2</translation>
    </message>
</context>
<context>
    <name>ServerPackageCompiler</name>
    <message>
        <source>The project is too large to send to the server (the limit is about 80 MB). Large data files belong next to the project, not inside it.</source>
        <translation>Le projet est trop volumineux pour être envoyé au serveur (la limite est d’environ 80 Mo). Les gros fichiers de données se placent à côté du projet, pas dedans.</translation>
    </message>
    <message>
        <source>The server&apos;s address can&apos;t be used.</source>
        <translation>L’adresse du serveur n’est pas utilisable.</translation>
    </message>
</context>
<context>
    <name>ServerProjectImport</name>
    <message>
        <source>The file %1 could not be written on this computer: its name is longer than its file system takes. It stays on the server; the rest of the project was downloaded.</source>
        <translation>Le fichier %1 n’a pas pu être écrit sur cet ordinateur : son nom est plus long que ce qu’accepte le système de fichiers. Il reste sur le serveur ; le reste du projet a été téléchargé.</translation>
    </message>
    <message>
        <source>The files %1 could not be written on this computer: their names are longer than its file system takes. They stay on the server; the rest of the project was downloaded.</source>
        <translation>Les fichiers %1 n’ont pas pu être écrits sur cet ordinateur : leurs noms sont plus longs que ce qu’accepte le système de fichiers. Ils restent sur le serveur ; le reste du projet a été téléchargé.</translation>
    </message>
    <message>
        <source>The project did not arrive whole from the server, so it was not kept. Open it again to download it anew.</source>
        <translation>Le projet n’est pas arrivé entier du serveur : il n’a pas été gardé. Rouvrez-le pour le télécharger à nouveau.</translation>
    </message>
    <message>
        <source>The folder for the project could not be made.</source>
        <translation>Le dossier du projet n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The project&apos;s folder could not be made.</source>
        <translation>Le dossier du projet n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The project was not downloaded. %1</source>
        <translation>Le projet n’a pas été téléchargé. %1</translation>
    </message>
</context>
<context>
    <name>ServerProjectPublisher</name>
    <message>
        <source>The project could not be made on the server.</source>
        <translation>Le projet n’a pas pu être créé sur le serveur.</translation>
    </message>
    <message>
        <source>“%1” changed on the server while the project was being published.</source>
        <translation>« %1 » a changé sur le serveur pendant la publication du projet.</translation>
    </message>
    <message>
        <source>Manifest changed</source>
        <translation>Manifeste modifié</translation>
    </message>
    <message>
        <source>The old working copy could not be removed.</source>
        <translation>L’ancienne copie de travail n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The project could not be moved into its cloud folder.</source>
        <translation>Le projet n’a pas pu être déplacé dans son dossier cloud.</translation>
    </message>
    <message>
        <source>The project could not be copied into its cloud folder.</source>
        <translation>Le projet n’a pas pu être copié dans son dossier cloud.</translation>
    </message>
    <message>
        <source>The folder for the project could not be made.</source>
        <translation>Le dossier du projet n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>ServerRequest</name>
    <message>
        <source>The project&apos;s identifier can&apos;t be used.</source>
        <translation>L’identifiant du projet n’est pas utilisable.</translation>
    </message>
    <message>
        <source>The project&apos;s server address can&apos;t be used.</source>
        <translation>L’adresse du serveur du projet n’est pas utilisable.</translation>
    </message>
    <message>
        <source>The project&apos;s key or passcode can&apos;t be sent.</source>
        <translation>La clé ou le code d’accès du projet ne peut pas être envoyé.</translation>
    </message>
    <message>
        <source>The server sent no HTTP answer.</source>
        <translation>Le serveur n’a envoyé aucune réponse HTTP.</translation>
    </message>
</context>
<context>
    <name>ServerSyncCoordinator</name>
    <message>
        <source>%1. Reopen the project to reconnect.</source>
        <translation>%1. Rouvrez le projet pour vous reconnecter.</translation>
    </message>
</context>
<context>
    <name>ServerSyncPhase</name>
    <message>
        <source>Sync stopped — %1</source>
        <translation>Synchronisation arrêtée — %1</translation>
    </message>
    <message>
        <source>Passcode changed — enter the new one to reconnect.</source>
        <translation>Code d’accès modifié — saisissez le nouveau pour vous reconnecter.</translation>
    </message>
    <message>
        <source>this project is no longer on Velto Cloud: it was deleted there. Your words are kept on this computer only.</source>
        <translation>ce projet n’est plus sur Velto Cloud : il y a été supprimé. Votre texte n’est gardé que sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Changes not sent — Velto Cloud refused them: %1. They are kept on this computer only.</source>
        <translation>Modifications non envoyées — Velto Cloud les a refusées : %1. Elles ne sont gardées que sur cet ordinateur.</translation>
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
    <name>SharedLinkRoles</name>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Full control, including deleting the project — keep private</source>
        <translation>Contrôle total, y compris la suppression du projet — à garder privé</translation>
    </message>
    <message>
        <source>Can edit the project&apos;s content</source>
        <translation>Peut modifier le contenu du projet</translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation>Accès en lecture seule</translation>
    </message>
</context>
<context>
    <name>SharedProjectOpening</name>
    <message>
        <source>Downloading the shared project…</source>
        <translation>Téléchargement du projet partagé…</translation>
    </message>
</context>
<context>
    <name>SharedProjectPopover</name>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>Comments appear inline, marked and attributed — Word and HTML have no margin notes.</source>
        <translation>Les commentaires apparaissent dans le texte, marqués et attribués — Word et HTML n’ont pas de notes en marge.</translation>
    </message>
    <message>
        <source>Comments appear as margin notes — via todonotes when your TeX installation has it, otherwise a plain margin box.</source>
        <translation>Les commentaires apparaissent en notes de marge — via todonotes si votre installation TeX l’a, sinon dans un simple encadré en marge.</translation>
    </message>
    <message>
        <source>A “— Comments” file is written beside the output.</source>
        <translation>Un fichier « — Commentaires » est écrit à côté du résultat.</translation>
    </message>
    <message>
        <source>Changes are rejected — the output is the original text, before your edits.</source>
        <translation>Les modifications sont refusées — le résultat est le texte d’origine, avant vos modifications.</translation>
    </message>
    <message>
        <source>Changes are accepted — the output is the final text, with no marks.</source>
        <translation>Les modifications sont acceptées — le résultat est le texte final, sans marques.</translation>
    </message>
    <message>
        <source>Changes become native Word revisions — your reader accepts or rejects them in Word, and %1 brings the result back.</source>
        <translation>Les modifications deviennent de vraies révisions Word — votre lecteur les accepte ou les refuse dans Word, et %1 rapporte le résultat.</translation>
    </message>
    <message>
        <source>Insertions are underlined in blue and deletions struck through in red, inline in the PDF.</source>
        <translation>Les insertions sont soulignées en bleu et les suppressions barrées en rouge, dans le texte du PDF.</translation>
    </message>
    <message>
        <source>Insertions and deletions are marked with &lt;ins&gt; and &lt;del&gt; tags.</source>
        <translation>Les insertions et suppressions sont marquées par des balises &lt;ins&gt; et &lt;del&gt;.</translation>
    </message>
    <message>
        <source>The CriticMarkup notation ({++…++}, {--…--}) is kept in the exported source.</source>
        <translation>La notation CriticMarkup ({++…++}, {--…--}) est gardée dans la source exportée.</translation>
    </message>
    <message>
        <source>This format can&apos;t show tracked changes, so they&apos;ll be accepted (final text) instead.</source>
        <translation>Ce format ne sait pas afficher les modifications suivies ; elles seront donc acceptées (texte final).</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Last export: %1 · %2</source>
        <translation>Dernier export : %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>· %n document(s) changed since</source>
        <translation>
            <numerusform>· %n document modifié depuis</numerusform>
            <numerusform>· %n documents modifiés depuis</numerusform>
        </translation>
    </message>
    <message>
        <source>Write %1 again with the settings above — same place, no dialog (Alt+Shift+E from the Compile menu)</source>
        <translation>Réécrire %1 avec les réglages ci-dessus — même emplacement, sans dialogue (Alt+Maj+E dans le menu Compiler)</translation>
    </message>
    <message>
        <source>Selected document</source>
        <translation>Document sélectionné</translation>
    </message>
    <message>
        <source>Selected documents (%1)</source>
        <translation>Documents sélectionnés (%1)</translation>
    </message>
    <message>
        <source>Compiling with Quarto…</source>
        <translation>Compilation avec Quarto…</translation>
    </message>
    <message>
        <source>Compiling with Typst…</source>
        <translation>Compilation avec Typst…</translation>
    </message>
    <message>
        <source>Compiling with Pandoc…</source>
        <translation>Compilation avec Pandoc…</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) would show in the compiled document</source>
        <translation>
            <numerusform>%n problème apparaîtrait dans le document compilé</numerusform>
            <numerusform>%n problèmes apparaîtraient dans le document compilé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…et %n autre.</numerusform>
            <numerusform>…et %n autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bibliography file(s)</source>
        <translation>
            <numerusform>%n fichier de bibliographie</numerusform>
            <numerusform>%n fichiers de bibliographie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShortcutList</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Alt with a menu&apos;s underlined letter opens the menu; a letter then chooses an item.</source>
        <translation>Alt avec la lettre soulignée d’un menu ouvre le menu ; une lettre choisit ensuite un élément.</translation>
    </message>
    <message>
        <source>Keys your desktop keeps</source>
        <translation>Touches que votre bureau garde</translation>
    </message>
    <message>
        <source>Linux desktops use some keys and clicks themselves, so they never reach Velto Writer:</source>
        <translation>Les bureaux Linux utilisent eux-mêmes certaines touches et certains clics, qui n’atteignent donc jamais Velto Writer :</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>To Do</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>First Draft</source>
        <translation>Premier jet</translation>
    </message>
    <message>
        <source>Revised</source>
        <translation>Révisé</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Before restore</source>
        <translation>Avant la restauration</translation>
    </message>
    <message>
        <source>Before reviewing restore</source>
        <translation>Avant de réviser une restauration</translation>
    </message>
    <message>
        <source>Before rebuilding the response</source>
        <translation>Avant de reconstruire la réponse</translation>
    </message>
    <message>
        <source>Before Replace in Project</source>
        <translation>Avant « Remplacer dans le projet »</translation>
    </message>
    <message>
        <source>Before recovering conflict copy</source>
        <translation>Avant de récupérer une copie de conflit</translation>
    </message>
    <message>
        <source>Before importing a Word review</source>
        <translation>Avant d’importer une révision Word</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliographie</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
</context>
<context>
    <name>SnapshotStore</name>
    <message>
        <source>The snapshot could not be saved: </source>
        <translation>L’instantané n’a pas pu être enregistré : </translation>
    </message>
    <message>
        <source>That snapshot could not be read.</source>
        <translation>Cet instantané n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The index could not be encoded.</source>
        <translation>L’index n’a pas pu être encodé.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the project.</source>
        <translation>Le dossier %1 est en dehors du projet.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>SpanStyle</name>
    <message>
        <source>Small capitals</source>
        <translation>Petites capitales</translation>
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
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Coloured text</source>
        <translation>Texte coloré</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Surligné</translation>
    </message>
    <message>
        <source>Drop cap</source>
        <translation>Lettrine</translation>
    </message>
</context>
<context>
    <name>SplitExport</name>
    <message>
        <source>Nothing to split at this level.</source>
        <translation>Rien à découper à ce niveau.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) plus the master, in %1/.</source>
        <translation>
            <numerusform>%n fichier plus le document maître, dans %1/.</numerusform>
            <numerusform>%n fichiers plus le document maître, dans %1/.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported main.tex and %n section file(s). Upload the whole folder to an online LaTeX editor — main.tex is the document to compile; each section is \input from it.</source>
        <translation>
            <numerusform>main.tex et %n fichier de section exportés. Envoyez tout le dossier à un éditeur LaTeX en ligne — main.tex est le document à compiler ; chaque section y est incluse par \input.</numerusform>
            <numerusform>main.tex et %n fichiers de section exportés. Envoyez tout le dossier à un éditeur LaTeX en ligne — main.tex est le document à compiler ; chaque section y est incluse par \input.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n section file(s) and a master document that includes them.</source>
        <translation>
            <numerusform>%n fichier de section exporté et un document maître qui l’inclut.</numerusform>
            <numerusform>%n fichiers de section exportés et un document maître qui les inclut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StarterSnippets</name>
    <message numerus="yes">
        <source>%n starter snippet(s) added to Templates</source>
        <translation>
            <numerusform>%n extrait de départ ajouté aux Modèles</numerusform>
            <numerusform>%n extraits de départ ajoutés aux Modèles</numerusform>
        </translation>
    </message>
    <message>
        <source>Starter snippets are already in Templates</source>
        <translation>Les extraits de départ sont déjà dans les Modèles</translation>
    </message>
</context>
<context>
    <name>StorageFiles</name>
    <message>
        <source>The file %1 is too large to open here (%2 MB; at most %3 MB).</source>
        <translation>Le fichier %1 est trop volumineux pour être ouvert ici (%2 Mo ; au plus %3 Mo).</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file %1 may not be read: its permissions do not allow it.</source>
        <translation>Le fichier %1 ne peut pas être lu : ses droits d’accès ne le permettent pas.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Le fichier %1 n’a pas pu être lu (%2).</translation>
    </message>
</context>
<context>
    <name>StoreDocuments</name>
    <message>
        <source>%1 was shortened by another program.</source>
        <translation>%1 a été raccourci par un autre programme.</translation>
    </message>
    <message>
        <source>Your longer text could not be kept.</source>
        <translation>Votre texte plus long n’a pas pu être gardé.</translation>
    </message>
    <message>
        <source>Your longer text is kept in %1: %2 brings it back.</source>
        <translation>Votre texte plus long est gardé dans %1 : %2 le rétablit.</translation>
    </message>
    <message>
        <source>Your longer text is kept in %1.</source>
        <translation>Votre texte plus long est gardé dans %1.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
    <message>
        <source>Keep My Text</source>
        <translation>Garder mon texte</translation>
    </message>
    <message>
        <source>Use the Empty File</source>
        <translation>Utiliser le fichier vide</translation>
    </message>
    <message>
        <source>%1 still could not be saved (tried %2 times since %3). %4</source>
        <translation>%1 n’a toujours pas pu être enregistré (%2 essais depuis %3). %4</translation>
    </message>
    <message>
        <source> Your text is still open in this window, and a copy of it is kept in %1. Saving is tried again until it works.</source>
        <translation> Votre texte reste ouvert dans cette fenêtre, et une copie en est conservée dans %1. L’enregistrement est retenté jusqu’à ce qu’il réussisse.</translation>
    </message>
    <message>
        <source> Your text is still open in this window, but no copy of it could be kept anywhere: keep the window open until it can be saved.</source>
        <translation> Votre texte reste ouvert dans cette fenêtre, mais aucune copie n’a pu en être conservée nulle part : gardez la fenêtre ouverte jusqu’à ce qu’il puisse être enregistré.</translation>
    </message>
    <message>
        <source>%1 is saved again.</source>
        <translation>%1 est de nouveau enregistré.</translation>
    </message>
    <message>
        <source>The file of %1 had been removed by another program; it was written again from the text in this window.</source>
        <translation>Le fichier de %1 avait été supprimé par un autre programme ; il a été réécrit à partir du texte de cette fenêtre.</translation>
    </message>
    <message>
        <source>%1 was emptied by another program. Your text is still here and was not saved over the empty file: keep your text, or use the empty file?</source>
        <translation>%1 a été vidé par un autre programme. Votre texte est toujours là et n’a pas été enregistré par-dessus le fichier vide : garder votre texte, ou utiliser le fichier vide ?</translation>
    </message>
    <message>
        <source>%1 could not be saved. %2 Your text is still open in this window, and a copy of it is kept in %3.</source>
        <translation>%1 n’a pas pu être enregistré. %2 Votre texte est toujours ouvert dans cette fenêtre, et une copie en est conservée dans %3.</translation>
    </message>
    <message>
        <source>%1 could not be saved. %2 Your text is still open in this window, but no copy of it could be kept anywhere: keep the window open until it can be saved.</source>
        <translation>%1 n’a pas pu être enregistré. %2 Votre texte est toujours ouvert dans cette fenêtre, mais aucune copie n’a pu en être conservée : gardez la fenêtre ouverte jusqu’à ce qu’il puisse être enregistré.</translation>
    </message>
</context>
<context>
    <name>StyleChoices</name>
    <message>
        <source>pandoc default (Chicago)</source>
        <translation>Par défaut de pandoc (Chicago)</translation>
    </message>
    <message>
        <source>App default (%1)</source>
        <translation>Valeur par défaut de l’application (%1)</translation>
    </message>
    <message>
        <source>pandoc default styles</source>
        <translation>styles par défaut de pandoc</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (manquant)</translation>
    </message>
</context>
<context>
    <name>SubmissionBundle</name>
    <message numerus="yes">
        <source>%n deliverable(s)</source>
        <translation>
            <numerusform>%n livrable</numerusform>
            <numerusform>%n livrables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n figure</numerusform>
            <numerusform>%n figures</numerusform>
        </translation>
    </message>
    <message>
        <source>Submission bundle: %1, References.bib, and a README.</source>
        <translation>Dossier de soumission : %1, References.bib et un README.</translation>
    </message>
    <message>
        <source>Submission bundle: %1, and a README.</source>
        <translation>Dossier de soumission : %1 et un README.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find files for: %1.</source>
        <translation>Fichiers introuvables pour : %1.</translation>
    </message>
</context>
<context>
    <name>SyncDocuments</name>
    <message>
        <source>The server named a document outside the project.</source>
        <translation>Le serveur a désigné un document hors du projet.</translation>
    </message>
    <message>
        <source>The server&apos;s version of a document could not be taken into the project.</source>
        <translation>La version du serveur d’un document n’a pas pu être reprise dans le projet.</translation>
    </message>
</context>
<context>
    <name>SyncFolderLock</name>
    <message>
        <source>another running Velto Writer (process %1)</source>
        <translation>un autre Velto Writer en cours d’exécution (processus %1)</translation>
    </message>
    <message>
        <source>another running Velto Writer</source>
        <translation>un autre Velto Writer en cours d’exécution</translation>
    </message>
    <message>
        <source>this working copy is already synced by %1. This window saves your changes on this computer only; close the project there and open it again here to sync them.</source>
        <translation>cette copie de travail est déjà synchronisée par %1. Cette fenêtre n’enregistre vos modifications que sur cet ordinateur ; fermez le projet là-bas et rouvrez-le ici pour les synchroniser.</translation>
    </message>
</context>
<context>
    <name>SyncManifest</name>
    <message>
        <source>The server sent a project manifest that could not be read.</source>
        <translation>Le serveur a envoyé un manifeste de projet illisible.</translation>
    </message>
    <message>
        <source>The server&apos;s project manifest could not be taken into the project.</source>
        <translation>Le manifeste du serveur n’a pas pu être repris dans le projet.</translation>
    </message>
</context>
<context>
    <name>SyncQueue</name>
    <message>
        <source>The folder for unsent files could not be made.</source>
        <translation>Le dossier des fichiers non envoyés n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>SyncSnapshotServer</name>
    <message>
        <source>This project is not syncing with Velto Cloud right now.</source>
        <translation>Ce projet ne se synchronise pas avec Velto Cloud en ce moment.</translation>
    </message>
</context>
<context>
    <name>SyncStaging</name>
    <message>
        <source>The folder for unsent files could not be made.</source>
        <translation>Le dossier des fichiers non envoyés n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>« %1 » n’a pas pu être lu.</translation>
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
    <message>
        <source>Not Saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Saving failed and is tried again — your text stays in this window; click to save now</source>
        <translation>L’enregistrement a échoué et est retenté — votre texte reste dans cette fenêtre ; cliquez pour enregistrer maintenant</translation>
    </message>
    <message>
        <source>Waiting for Disk…</source>
        <translation>En attente du disque…</translation>
    </message>
    <message>
        <source>The disk has not answered for seconds — your text stays in this window and is saved when it answers</source>
        <translation>Le disque ne répond plus depuis plusieurs secondes — votre texte reste dans cette fenêtre et sera enregistré dès qu’il répondra</translation>
    </message>
</context>
<context>
    <name>SyncTrash</name>
    <message>
        <source>The trash folder %1 could not be made.</source>
        <translation>Le dossier de corbeille %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 n’a pas pu être placé dans la corbeille.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>TemplateArchive</name>
    <message>
        <source>A project already exists at that location. Choose a different name or location.</source>
        <translation>Un projet existe déjà à cet emplacement. Choisissez un autre nom ou un autre emplacement.</translation>
    </message>
    <message>
        <source>The project couldn’t be moved into place: %1</source>
        <translation>Le projet n’a pas pu être mis en place : %1</translation>
    </message>
    <message>
        <source>The folder %1 couldn’t be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file %1 couldn’t be copied.</source>
        <translation>Le fichier %1 n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>The downloaded file isn’t a valid Velto project template.</source>
        <translation>Le fichier téléchargé n’est pas un modèle de projet Velto valide.</translation>
    </message>
    <message>
        <source>The project couldn’t be copied into place: %1</source>
        <translation>Le projet n’a pas pu être copié à sa place : %1</translation>
    </message>
    <message>
        <source>A temporary folder couldn’t be created: %1</source>
        <translation>Impossible de créer un dossier temporaire : %1</translation>
    </message>
</context>
<context>
    <name>TemplateExport</name>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>Le dossier « %1 » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>“%1” could not be copied.</source>
        <translation>« %1 » n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>A template must be saved with the extension “.veltotemplate”.</source>
        <translation>Un modèle doit être enregistré avec l’extension « .veltotemplate ».</translation>
    </message>
    <message>
        <source>A template cannot be saved inside the project or in place of a folder that holds it.</source>
        <translation>Un modèle ne peut pas être enregistré dans le projet ni à la place d’un dossier qui le contient.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a template.</source>
        <translation>« %1 » est un fichier, pas un modèle.</translation>
    </message>
    <message>
        <source>Could not export template: %1</source>
        <translation>Impossible d’exporter le modèle : %1</translation>
    </message>
    <message>
        <source>Could not export template: the folder could not be made.</source>
        <translation>Impossible d’exporter le modèle : le dossier n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>TemplateLink</name>
    <message>
        <source>This template link isn’t valid.</source>
        <translation>Ce lien de modèle n’est pas valide.</translation>
    </message>
</context>
<context>
    <name>TemplatePicker</name>
    <message>
        <source>Lua filter: %1</source>
        <translation>Filtre Lua : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Lua filter(s)</source>
        <translation>
            <numerusform>%n filtre Lua</numerusform>
            <numerusform>%n filtres Lua</numerusform>
        </translation>
    </message>
    <message>
        <source>Figures included</source>
        <translation>Figures incluses</translation>
    </message>
    <message>
        <source>Ships a Research folder of figures the starter text refers to</source>
        <translation>Fournit un dossier de recherche avec les figures auxquelles renvoie le texte de départ</translation>
    </message>
    <message>
        <source>Your copy of the built-in</source>
        <translation>Votre copie du modèle intégré</translation>
    </message>
    <message>
        <source>A user template under the built-in’s name stands in for it here — Reset to Built-in brings the original back</source>
        <translation>Un modèle utilisateur portant le nom du modèle intégré le remplace ici — « Rétablir le modèle intégré » ramène l’original</translation>
    </message>
    <message>
        <source>Could not import %1: %2</source>
        <translation>Impossible d’importer %1 : %2</translation>
    </message>
    <message>
        <source>Could not duplicate %1: %2</source>
        <translation>Impossible de dupliquer %1 : %2</translation>
    </message>
    <message>
        <source>Could not customize %1: %2</source>
        <translation>Impossible de personnaliser %1 : %2</translation>
    </message>
    <message>
        <source>Could not save the template: %1</source>
        <translation>Le modèle n’a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>TesseractData</name>
    <message>
        <source>Reading text in pictures needs Tesseract’s language data, which isn’t installed: install the “tesseract-ocr-eng” package (and “tesseract-ocr-” with a language code for other languages).</source>
        <translation>Lire du texte dans des images nécessite les données linguistiques de Tesseract, qui ne sont pas installées : installez le paquet « tesseract-ocr-eng » (et « tesseract-ocr- » suivi d’un code de langue pour d’autres langues).</translation>
    </message>
</context>
<context>
    <name>TextFileWriters</name>
    <message>
        <source>%1 changed since and was left as it is.</source>
        <translation>%1 a changé depuis et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 was left unchanged: the new text has characters its encoding cannot hold.</source>
        <translation>%1 est resté inchangé : le nouveau texte contient des caractères que son encodage ne peut pas représenter.</translation>
    </message>
</context>
<context>
    <name>TextRecognition</name>
    <message>
        <source>Text recognition failed: %1</source>
        <translation>La reconnaissance de texte a échoué : %1</translation>
    </message>
    <message>
        <source>Extracted %1 from %2 (on-device OCR)</source>
        <translation>Extrait le %1 de %2 (OCR sur l’appareil)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>tesseract could not read page %1.</source>
        <translation>tesseract n’a pas pu lire la page %1.</translation>
    </message>
    <message>
        <source>tesseract could not read the picture.</source>
        <translation>tesseract n’a pas pu lire l’image.</translation>
    </message>
    <message>
        <source>No text found in %1.</source>
        <translation>Aucun texte trouvé dans %1.</translation>
    </message>
    <message>
        <source>Could not save the text of %1: %2</source>
        <translation>Impossible d’enregistrer le texte de %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Extracted %n line(s) from %1</source>
        <translation>
            <numerusform>%n ligne extraite de %1</numerusform>
            <numerusform>%n lignes extraites de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1 as a PDF.</source>
        <translation>Impossible de lire %1 comme PDF.</translation>
    </message>
    <message>
        <source>Couldn’t read %1 as an image.</source>
        <translation>Impossible de lire %1 comme image.</translation>
    </message>
    <message>
        <source>Reading text in %1…</source>
        <translation>Lecture du texte de %1…</translation>
    </message>
</context>
<context>
    <name>ToolDiagnostics</name>
    <message>
        <source>This points to the %1 manager, not the %2 executable. Clear this path or choose the tool shim in ~/.local/share/mise/shims or binary in ~/.pixi/bin.</source>
        <translation>Ceci pointe vers le gestionnaire %1, pas vers l’exécutable %2. Effacez ce chemin ou choisissez le shim dans ~/.local/share/mise/shims ou le binaire dans ~/.pixi/bin.</translation>
    </message>
    <message>
        <source>This is a folder, not the %1 executable. Choose the program file itself.</source>
        <translation>C’est un dossier, pas l’exécutable %1. Choisissez le fichier du programme lui-même.</translation>
    </message>
    <message>
        <source>The file exists but can&apos;t be run — it is not an executable program. Choose the %1 program itself, or make the file executable.</source>
        <translation>Le fichier existe mais ne peut pas être lancé — ce n’est pas un programme exécutable. Choisissez le programme %1 lui-même, ou rendez le fichier exécutable.</translation>
    </message>
    <message>
        <source>The saved path no longer exists (%1) — the tool may have been updated or moved. Choose… it again.</source>
        <translation>Le chemin enregistré n’existe plus (%1) — l’outil a peut-être été mis à jour ou déplacé. Choisissez-le de nouveau avec « Choisir… ».</translation>
    </message>
    <message>
        <source>true</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>false</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>exists=%1 readable=%2 executable=%3 runs=%4</source>
        <translation>existe=%1 lisible=%2 exécutable=%3 démarre=%4</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>aucun trouvé</translation>
    </message>
    <message>
        <source>Velto Writer tool diagnostics</source>
        <translation>Velto Writer — diagnostic des outils</translation>
    </message>
    <message>
        <source>sandboxed: %1</source>
        <translation>en bac à sable : %1</translation>
    </message>
    <message>
        <source>tool search directories (interactive shell PATH + common locations):</source>
        <translation>dossiers de recherche des outils (PATH du shell interactif + emplacements courants) :</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>custom path note: %1</source>
        <translation>remarque sur le chemin personnalisé : %1</translation>
    </message>
    <message>
        <source>custom path: (none)</source>
        <translation>chemin personnalisé : (aucun)</translation>
    </message>
    <message>
        <source>candidate</source>
        <translation>candidat</translation>
    </message>
    <message>
        <source>resolved: %1</source>
        <translation>retenu : %1</translation>
    </message>
    <message>
        <source>spawn failed: %1</source>
        <translation>échec du lancement : %1</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>arrêté par le signal %1</translation>
    </message>
    <message>
        <source>exit %1</source>
        <translation>code de sortie %1</translation>
    </message>
</context>
<context>
    <name>ToolLocations</name>
    <message>
        <source>bundled</source>
        <translation>fourni</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>system</source>
        <translation>système</translation>
    </message>
    <message>
        <source>the requested tool</source>
        <translation>l’outil demandé</translation>
    </message>
</context>
<context>
    <name>ToolOutcome</name>
    <message>
        <source>The run was cancelled.</source>
        <translation>L’exécution a été annulée.</translation>
    </message>
</context>
<context>
    <name>ToolResult</name>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 s’est terminé avec le code %2</translation>
    </message>
</context>
<context>
    <name>ToolRunner</name>
    <message>
        <source>Could not launch %1: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>This sandboxed build can only run the tools inside its sandbox. Clear the custom path in %1 to use the bundled copy.</source>
        <translation>Cette version en bac à sable ne peut lancer que les outils de son bac à sable. Effacez le chemin personnalisé dans %1 pour utiliser la copie fournie.</translation>
    </message>
    <message>
        <source>%1 is set to run through a helper application, which this build does not have. Choose the tool&apos;s own path in %2.</source>
        <translation>%1 est réglé pour passer par une application auxiliaire que cette version n’a pas. Choisissez le chemin propre de l’outil dans %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ran for over %n minute(s) and was stopped. A TeX engine waiting for input (a missing-package prompt) or a stalled render can hang forever — check the engine in %2, then try again.</source>
        <translation>
            <numerusform>%1 a tourné plus de %n minute et a été arrêté. Un moteur TeX qui attend une saisie (une question sur un paquet manquant) ou un rendu bloqué peut rester figé indéfiniment — vérifiez le moteur dans %2, puis réessayez.</numerusform>
            <numerusform>%1 a tourné plus de %n minutes et a été arrêté. Un moteur TeX qui attend une saisie (une question sur un paquet manquant) ou un rendu bloqué peut rester figé indéfiniment — vérifiez le moteur dans %2, puis réessayez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolSetupRows</name>
    <message>
        <source>Markdown compiling: PDF, Word (.docx), LaTeX, EPUB, HTML — and the rendered preview.</source>
        <translation>Compilation du Markdown : PDF, Word (.docx), LaTeX, EPUB, HTML — et l’aperçu rendu.</translation>
    </message>
    <message>
        <source>Numbered figure/table/equation cross-references (@fig:, @tbl:, @eq:).</source>
        <translation>Renvois numérotés vers les figures, tableaux et équations (@fig:, @tbl:, @eq:).</translation>
    </message>
    <message>
        <source>A copy was found, but it was built for a different pandoc version — install matching versions together or choose a compatible copy.</source>
        <translation>Une copie a été trouvée, mais elle a été construite pour une autre version de pandoc — installez des versions assorties ensemble ou choisissez une copie compatible.</translation>
    </message>
    <message>
        <source>Fast PDF engine and native Typst documents.</source>
        <translation>Moteur PDF rapide et documents Typst natifs.</translation>
    </message>
    <message>
        <source>Quarto documents, journal formats and the Quarto renderer.</source>
        <translation>Documents Quarto, formats de revues et moteur de rendu Quarto.</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (non installé)</translation>
    </message>
    <message>
        <source>The text font applies to xelatex and lualatex; %1 uses its own fonts.</source>
        <translation>La police du texte s’applique à xelatex et lualatex ; %1 utilise ses propres polices.</translation>
    </message>
    <message>
        <source>Install the tools below to unlock compiling and the rendered preview.</source>
        <translation>Installez les outils ci-dessous pour débloquer la compilation et l’aperçu rendu.</translation>
    </message>
    <message>
        <source>Everything&apos;s in place — every compile format is available.</source>
        <translation>Tout est en place — chaque format de compilation est disponible.</translation>
    </message>
    <message>
        <source>PDF and Typst compiling work now. Add pandoc for Word, LaTeX, EPUB, and the rendered preview.</source>
        <translation>La compilation PDF et Typst fonctionne maintenant. Ajoutez pandoc pour Word, LaTeX, EPUB et l’aperçu rendu.</translation>
    </message>
    <message>
        <source>One command in a terminal installs pandoc and a LaTeX engine from your system&apos;s packages. pandoc-crossref, Typst and Quarto are not packaged for Debian 12: each row below links to its download page, and “Choose Installed Binary…” points Velto Writer at a copy you have.</source>
        <translation>Une commande dans un terminal installe pandoc et un moteur LaTeX depuis les paquets de votre système. pandoc-crossref, Typst et Quarto ne sont pas empaquetés pour Debian 12 : chaque ligne ci-dessous renvoie à sa page de téléchargement, et « Choisir le binaire installé… » indique à Velto Writer une copie que vous avez.</translation>
    </message>
    <message>
        <source>Writing, organizing, citing, and the boards never need these — they power compiling, exports, and the rendered preview.</source>
        <translation>Écrire, organiser, citer et les tableaux n’en ont jamais besoin — elles servent à la compilation, aux exports et à l’aperçu rendu.</translation>
    </message>
    <message>
        <source>not found — see Set Up External Tools</source>
        <translation>introuvable — voir « Configurer les outils externes »</translation>
    </message>
    <message>
        <source>Turned off in %1 — switch it back on to use Typst.</source>
        <translation>Désactivé dans %1 — réactivez-le pour utiliser Typst.</translation>
    </message>
    <message>
        <source>Turned off in %1 — switch it back on to use Quarto.</source>
        <translation>Désactivé dans %1 — réactivez-le pour utiliser Quarto.</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Augmenter le niveau</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Diminuer le niveau</translation>
    </message>
    <message>
        <source>Set as Draft Folder</source>
        <translation>Définir comme dossier du brouillon</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
</context>
<context>
    <name>VeltoLocalMCPServer</name>
    <message>
        <source>Couldn’t access the server token in the keyring.</source>
        <translation>Impossible d’accéder au jeton du serveur dans le trousseau.</translation>
    </message>
    <message>
        <source>Couldn’t listen on 127.0.0.1:%1: %2.</source>
        <translation>Impossible d’écouter sur 127.0.0.1:%1 : %2.</translation>
    </message>
</context>
<context>
    <name>VeltoUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Velto Writer is updated by your package manager. To get the newest version, run “sudo apt update &amp;&amp; sudo apt upgrade”, or use your desktop&apos;s software updater.</source>
        <translation>Velto Writer est mis à jour par votre gestionnaire de paquets. Pour obtenir la version la plus récente, lancez « sudo apt update &amp;&amp; sudo apt upgrade » ou utilisez l’outil de mise à jour de votre bureau.</translation>
    </message>
    <message>
        <source>Velto Writer is updated by Flatpak. To get the newest version, run “flatpak update”, or use your desktop&apos;s software updater.</source>
        <translation>Velto Writer est mis à jour par Flatpak. Pour obtenir la version la plus récente, lancez « flatpak update » ou utilisez l’outil de mise à jour de votre bureau.</translation>
    </message>
    <message>
        <source>Software Updates Aren’t Set Up Yet</source>
        <translation>Les mises à jour logicielles ne sont pas encore configurées</translation>
    </message>
    <message>
        <source>This build was not installed by a package manager and has no update feed configured, so it cannot check for updates itself. The latest version can still be downloaded from https://velto.app.</source>
        <translation>Cette version n’a pas été installée par un gestionnaire de paquets et n’a pas de source de mises à jour configurée ; elle ne peut donc pas rechercher elle-même les mises à jour. La dernière version reste téléchargeable sur https://velto.app.</translation>
    </message>
</context>
<context>
    <name>WaitingProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WelcomeImport</name>
    <message>
        <source>Velto projects (*.velto)</source>
        <translation>Projets Velto (*.velto)</translation>
    </message>
    <message>
        <source>Could not create the project: %1</source>
        <translation>Le projet n’a pas pu être créé : %1</translation>
    </message>
</context>
<context>
    <name>WikiLinks</name>
    <message>
        <source>Created from a wikilink.</source>
        <translation>Créé à partir d’un lien wiki.</translation>
    </message>
</context>
<context>
    <name>WordImport</name>
    <message>
        <source>Importing Word documents needs pandoc (install the “pandoc” package).</source>
        <translation>L’importation de documents Word demande pandoc (installez le paquet « pandoc »).</translation>
    </message>
    <message>
        <source>Could not import %1: %2</source>
        <translation>Impossible d’importer %1 : %2</translation>
    </message>
    <message>
        <source>no private folder could be made for the conversion.</source>
        <translation>aucun dossier privé n’a pu être créé pour la conversion.</translation>
    </message>
    <message>
        <source>the import was cancelled.</source>
        <translation>l’importation a été annulée.</translation>
    </message>
    <message>
        <source>pandoc took too long.</source>
        <translation>pandoc a mis trop de temps.</translation>
    </message>
    <message>
        <source>pandoc&apos;s output is not UTF-8.</source>
        <translation>la sortie de pandoc n’est pas en UTF-8.</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
</context>
<context>
    <name>WordReviewCommand</name>
    <message>
        <source>Import Review from Word</source>
        <translation>Importer la révision depuis Word</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Word documents (*.docx *.DOCX)</source>
        <translation>Documents Word (*.docx *.DOCX)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the edited .docx a co-author sent back.</source>
        <translation>Choisissez le .docx modifié qu’un coauteur vous a renvoyé.</translation>
    </message>
</context>
<context>
    <name>WordReviewPackage</name>
    <message>
        <source>It isn&apos;t a Word document: it holds no word/document.xml.</source>
        <translation>Ce n’est pas un document Word : il ne contient pas de word/document.xml.</translation>
    </message>
</context>
<context>
    <name>WordReviewPlacement</name>
    <message>
        <source>The Word file holds it on no passage of the text, so there is nowhere to put it.</source>
        <translation>Le fichier Word ne la rattache à aucun passage du texte : il n’y a donc nulle part où la placer.</translation>
    </message>
    <message>
        <source>The passage it was written on isn&apos;t in the project any more — it was probably edited or deleted after the Word file was made.</source>
        <translation>Le passage sur lequel il a été écrit n’est plus dans le projet — il a sans doute été modifié ou supprimé après la création du fichier Word.</translation>
    </message>
    <message>
        <source>The passage was found, but a comment can&apos;t be attached there — it cuts through another comment or a tracked change.</source>
        <translation>Le passage a été trouvé, mais un commentaire ne peut pas y être attaché — il coupe un autre commentaire ou une modification suivie.</translation>
    </message>
    <message>
        <source>The text it changes isn&apos;t in the project any more — it was probably edited or deleted after the Word file was made.</source>
        <translation>Le texte qu’elle modifie n’est plus dans le projet — il a sans doute été modifié ou supprimé après la création du fichier Word.</translation>
    </message>
    <message>
        <source>The text runs through a suggestion or comment already in the document. Accept or reject that one, then import this file again — what came in before won&apos;t be duplicated.</source>
        <translation>Le texte traverse une suggestion ou un commentaire déjà présent dans le document. Acceptez-le ou rejetez-le, puis importez à nouveau ce fichier — ce qui a déjà été repris ne sera pas dupliqué.</translation>
    </message>
    <message>
        <source>It overlaps another change from this same file. Accept or reject that one, then import this file again.</source>
        <translation>Elle chevauche une autre modification du même fichier. Acceptez-la ou rejetez-la, puis importez à nouveau ce fichier.</translation>
    </message>
</context>
<context>
    <name>WordReviewReport</name>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n commentaire</numerusform>
            <numerusform>%n commentaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggested edit(s)</source>
        <translation>
            <numerusform>%n modification suggérée</numerusform>
            <numerusform>%n modifications suggérées</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1, %2, and %3.</source>
        <translation>%1, %2 et %3 importés.</translation>
    </message>
    <message numerus="yes">
        <source>%n reply(s)</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 and %2.</source>
        <translation>%1 et %2 importés.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>A change of yours that was accepted or rejected in Word doesn&apos;t come back as a revision — apply the same decision in Track Changes.</source>
        <translation>Une de vos modifications acceptée ou refusée dans Word ne revient pas comme révision — appliquez la même décision dans le suivi des modifications.</translation>
    </message>
    <message numerus="yes">
        <source>%n couldn&apos;t be matched to any document — the text may have changed since the Word file was made, or they overlap a tracked change.</source>
        <translation>
            <numerusform>%n n’a pu être associé à aucun document — le texte a peut-être changé depuis la création du fichier Word, ou il chevauche une modification suivie.</numerusform>
            <numerusform>%n n’ont pu être associés à aucun document — le texte a peut-être changé depuis la création du fichier Word, ou ils chevauchent une modification suivie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one is listed, with why, in %1 (not compiled).</source>
        <translation>Chacun est listé, avec la raison, dans %1 (non compilé).</translation>
    </message>
    <message>
        <source>No comments or tracked changes found in %1. In Word, turn on Track Changes before editing, and don&apos;t accept the changes before sending it back.</source>
        <translation>Aucun commentaire ni aucune modification suivie dans %1. Dans Word, activez le suivi des modifications avant de modifier, et n’acceptez pas les modifications avant de le renvoyer.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t come from this project: none of its text is in this project&apos;s documents, so nothing was imported. Open the project it was made from and import it there.</source>
        <translation>%1 ne vient pas de ce projet : aucun de ses textes ne figure dans les documents de ce projet, donc rien n’a été importé. Ouvrez le projet dont il est issu et importez-le là.</translation>
    </message>
    <message>
        <source>%1 came back that the project already has (still pending in Word).</source>
        <translation>%1 sont revenus alors que le projet les a déjà (encore en attente dans Word).</translation>
    </message>
</context>
<context>
    <name>WordReviewUndo</name>
    <message>
        <source>The Word review import could not be redone in %1: the text it changed there was edited since. Those documents are as you left them.</source>
        <translation>L’import de la révision Word n’a pas pu être rétabli dans %1 : le texte qu’il y avait changé a été modifié depuis. Ces documents sont tels que vous les avez laissés.</translation>
    </message>
    <message>
        <source>The Word review import could not be undone in %1: the text it changed there was edited since. Those documents are as you left them.</source>
        <translation>L’import de la révision Word n’a pas pu être annulé dans %1 : le texte qu’il y avait changé a été modifié depuis. Ces documents sont tels que vous les avez laissés.</translation>
    </message>
</context>
<context>
    <name>WorkingCopies</name>
    <message>
        <source>The folder for cloud projects could not be made.</source>
        <translation>Le dossier des projets cloud n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The project&apos;s identifier can&apos;t name a folder.</source>
        <translation>L’identifiant du projet ne peut pas nommer un dossier.</translation>
    </message>
    <message>
        <source>The folder for cloud projects could not be found.</source>
        <translation>Le dossier des projets cloud est introuvable.</translation>
    </message>
    <message>
        <source>Only a working copy of a cloud project in Velto&apos;s own folder can be removed.</source>
        <translation>Seule une copie de travail d’un projet cloud dans le dossier propre à Velto peut être supprimée.</translation>
    </message>
    <message>
        <source>This working copy holds edits that haven&apos;t reached Velto Cloud yet. Removing it now loses them.</source>
        <translation>Cette copie de travail contient des modifications qui ne sont pas encore parvenues à Velto Cloud. La supprimer maintenant les ferait perdre.</translation>
    </message>
    <message>
        <source>The working copy could not be removed completely.</source>
        <translation>La copie de travail n’a pas pu être entièrement supprimée.</translation>
    </message>
</context>
<context>
    <name>WorkingCopyClaim</name>
    <message>
        <source>This shared project is also open in another copy of Velto Writer (%1). Both copies save into the same local working copy and keep overwriting each other&apos;s files. Quit one of them.</source>
        <translation>Ce projet partagé est aussi ouvert dans une autre instance de Velto Writer (%1). Les deux enregistrent dans la même copie de travail locale et écrasent sans cesse les fichiers l’une de l’autre. Quittez l’une d’elles.</translation>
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
    <name>WritingTargets</name>
    <message>
        <source>%1 · %2 min read</source>
        <translation>%1 · %2 min de lecture</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to set writing targets</source>
        <translation>Cliquez pour définir des objectifs d’écriture</translation>
    </message>
    <message>
        <source>%1 min read</source>
        <translation>%1 min de lecture</translation>
    </message>
    <message>
        <source>today (resets daily)</source>
        <translation>aujourd’hui (remis à zéro chaque jour)</translation>
    </message>
    <message>
        <source>since this file opened</source>
        <translation>depuis l’ouverture de ce fichier</translation>
    </message>
    <message>
        <source>since this project opened</source>
        <translation>depuis l’ouverture de ce projet</translation>
    </message>
    <message>
        <source>Set a project target above to see the daily pace.</source>
        <translation>Définissez un objectif de projet ci-dessus pour voir le rythme quotidien.</translation>
    </message>
    <message>
        <source>Target reached — ahead of the deadline.</source>
        <translation>Objectif atteint — avant l’échéance.</translation>
    </message>
    <message>
        <source>%1/%2 toward the document goal</source>
        <translation>%1/%2 vers l’objectif du document</translation>
    </message>
    <message>
        <source>%1/%2 toward the draft goal</source>
        <translation>%1/%2 vers l’objectif du manuscrit</translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s)</source>
        <translation>
            <numerusform>%1 mot</numerusform>
            <numerusform>%1 mots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 word(s) · %3%</source>
        <translation>
            <numerusform>%1 sur %2 mot · %3 %</numerusform>
            <numerusform>%1 sur %2 mots · %3 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s) left · %2 → %3/day</source>
        <translation>
            <numerusform>%1 mot restant · %2 → %3/jour</numerusform>
            <numerusform>%1 mots restants · %2 → %3/jour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZipStreamWriter</name>
    <message>
        <source>The archive %1 couldn’t be written: %2</source>
        <translation>L’archive %1 n’a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>elle n’est pas ouverte</translation>
    </message>
    <message>
        <source>a file name is too long</source>
        <translation>un nom de fichier est trop long</translation>
    </message>
    <message>
        <source>a file is too large</source>
        <translation>un fichier est trop volumineux</translation>
    </message>
    <message>
        <source>%1 couldn’t be read: %2</source>
        <translation>%1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the compressor could not start</source>
        <translation>le compresseur n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>%1 changed while it was archived</source>
        <translation>%1 a changé pendant l’archivage</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ZoteroLibrary</name>
    <message>
        <source>Zotero doesn&apos;t seem to be running. Open it and try again.</source>
        <translation>Zotero ne semble pas lancé. Ouvrez-le et réessayez.</translation>
    </message>
    <message>
        <source>Zotero is running but didn&apos;t answer in time — it may be busy syncing a large library. Try again in a moment.</source>
        <translation>Zotero est lancé mais n’a pas répondu à temps — il synchronise peut-être une grande bibliothèque. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Zotero is running but isn&apos;t accepting local connections. Turn on Zotero ▸ Settings ▸ Advanced ▸ “Allow other applications on this computer to communicate with Zotero”.</source>
        <translation>Zotero est lancé mais n’accepte pas les connexions locales. Activez dans Zotero ▸ Paramètres ▸ Avancé l’option « Autoriser d’autres applications de cet ordinateur à communiquer avec Zotero ».</translation>
    </message>
    <message>
        <source>Zotero replied with status %1.</source>
        <translation>Zotero a répondu avec le code %1.</translation>
    </message>
    <message>
        <source>Zotero returned no BibTeX for that item.</source>
        <translation>Zotero n’a renvoyé aucun BibTeX pour cet élément.</translation>
    </message>
</context>
<context>
    <name>velto::AcknowledgementsView</name>
    <message>
        <source>Compile Tools &amp; Licenses</source>
        <translation>Outils de compilation et licences</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Open source &amp; licenses</source>
        <translation>Logiciels libres et licences</translation>
    </message>
    <message>
        <source>The tools above are independent, open-source programs that Velto Writer runs as separate processes; each stays under its own license: pandoc and pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL and other free licenses), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer runs these npm packages itself:</source>
        <translation>Les outils ci-dessus sont des programmes libres et indépendants que Velto Writer lance comme processus séparés ; chacun garde sa propre licence : pandoc et pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL et autres licences libres), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer exécute lui-même ces paquets npm :</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installé</translation>
    </message>
    <message>
        <source>Not found on this computer.</source>
        <translation>Introuvable sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Found: %1 — %2</source>
        <translation>Trouvé : %1 — %2</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Trouvé : %1</translation>
    </message>
    <message>
        <source>Writing, organizing, and citing work on their own. Compiling and exporting — PDF, Word, HTML, EPUB — and the rendered preview are done by external, open-source command-line tools. Install the ones you need with your package manager, then point Velto Writer at them in %1. %2 shows what&apos;s currently found.</source>
        <translation>Écrire, organiser et citer fonctionnent seuls. La compilation et l’export — PDF, Word, HTML, EPUB — et l’aperçu rendu sont faits par des outils externes libres en ligne de commande. Installez ceux dont vous avez besoin avec votre gestionnaire de paquets, puis indiquez-les à Velto Writer dans %1. %2 montre ce qui est trouvé actuellement.</translation>
    </message>
    <message>
        <source>Reads documents aloud (%1).</source>
        <translation>Lit les documents à voix haute (%1).</translation>
    </message>
</context>
<context>
    <name>velto::AddLinkDialog</name>
    <message>
        <source>Add Link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>The address opens in your browser on double-click.</source>
        <translation>L’adresse s’ouvre dans votre navigateur par un double-clic.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velto::AdvancedTab</name>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Defaults file:</source>
        <translation>Fichier Defaults :</translation>
    </message>
    <message>
        <source>Let the defaults file decide everything</source>
        <translation>Laisser le fichier Defaults tout décider</translation>
    </message>
    <message>
        <source>Velto then passes only the assembled text, the citations (unless the file runs citeproc itself), the output path and your extra arguments — no cross-reference filter, Lua filters, numbering, contents, engine or template of its own.</source>
        <translation>Velto ne passe alors que le texte assemblé, les citations (sauf si le fichier lance citeproc lui-même), le chemin de sortie et vos arguments supplémentaires — aucun filtre de renvois, filtre Lua, numérotation, table des matières, moteur ni modèle à lui.</translation>
    </message>
    <message>
        <source>e.g. -V geometry:margin=1in</source>
        <translation>p. ex. -V geometry:margin=1in</translation>
    </message>
    <message>
        <source>Extra arguments:</source>
        <translation>Arguments supplémentaires :</translation>
    </message>
    <message>
        <source>Show pandoc Command…</source>
        <translation>Afficher la commande pandoc…</translation>
    </message>
    <message>
        <source>The command this card runs, to copy into a terminal</source>
        <translation>La commande que lance cette fiche, à copier dans un terminal</translation>
    </message>
    <message>
        <source>Project’s: %1</source>
        <translation>Du projet : %1</translation>
    </message>
    <message>
        <source>None — a path, or a name like pdf</source>
        <translation>Aucun — un chemin ou un nom comme pdf</translation>
    </message>
    <message>
        <source>After the project’s: %1</source>
        <translation>Après celui du projet : %1</translation>
    </message>
    <message>
        <source>Choose a pandoc defaults file for this card.</source>
        <translation>Choisissez un fichier Defaults pandoc pour cette fiche.</translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Fichiers de valeurs par défaut (*.yaml *.yml *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A defaults file path, or a NAME pandoc finds in the project folder or in the data folder’s defaults/ (%1). Empty uses the project’s.</source>
        <translation>Un chemin de fichier Defaults, ou un NOM que pandoc trouve dans le dossier du projet ou dans defaults/ du dossier de données (%1). Vide : celui du projet.</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPane</name>
    <message>
        <source>What the assistant does here</source>
        <translation>Ce que fait l’assistant ici</translation>
    </message>
    <message>
        <source>Rewrite the Selection</source>
        <translation>Réécrire la sélection</translation>
    </message>
    <message>
        <source>Select a passage in the editor, then rewrite it here. The suggestion is shown as a diff against what you wrote — nothing changes until you accept it. With nothing selected, the whole open document is sent, on confirmation.</source>
        <translation>Sélectionnez un passage dans l’éditeur, puis réécrivez-le ici. La suggestion s’affiche en différences avec ce que vous avez écrit — rien ne change tant que vous ne l’acceptez pas. Sans sélection, tout le document ouvert est envoyé, après confirmation.</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Réécrire la sélection…</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanel</name>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation>Utiliser tout le &amp;manuscrit</translation>
    </message>
    <message>
        <source>Ticked: the whole manuscript. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation>Coché : tout le manuscrit. Décoché : seulement les documents sélectionnés dans le classeur — Ctrl-clic pour en choisir plusieurs, ou sélectionnez un dossier.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Edit the generated text directly; turn off to read it as Markdown again</source>
        <translation>Modifier directement le texte produit ; désactivez pour le relire en Markdown</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop this request</source>
        <translation>Arrêter cette demande</translation>
    </message>
    <message>
        <source>&amp;Paste Reply</source>
        <translation>&amp;Coller la réponse</translation>
    </message>
    <message>
        <source>Copy Claude&apos;s answer, then click here to bring it back</source>
        <translation>Copiez la réponse de Claude, puis cliquez ici pour la rapporter</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Use as Synopsis</source>
        <translation>&amp;Utiliser comme synopsis</translation>
    </message>
    <message>
        <source>A&amp;dd as Comments</source>
        <translation>A&amp;jouter en commentaires</translation>
    </message>
    <message>
        <source>Send to Claude (Ctrl+Return)</source>
        <translation>Envoyer à Claude (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>Ask (Ctrl+Return)</source>
        <translation>Demander (Ctrl+Entrée)</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanelState</name>
    <message>
        <source>%1 documents</source>
        <translation>%1 documents</translation>
    </message>
    <message>
        <source>no document</source>
        <translation>aucun document</translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in — press Return there, then Paste Reply to bring the answer back.</source>
        <translation>Ouvert dans Claude avec la consigne remplie — appuyez sur Entrée là-bas, puis sur « Coller la réponse » pour rapporter la réponse.</translation>
    </message>
    <message>
        <source> The text is on your clipboard instead.</source>
        <translation> Le texte est dans votre presse-papiers à la place.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s answer first.</source>
        <translation>Le presse-papiers est vide — copiez d’abord la réponse de Claude.</translation>
    </message>
    <message>
        <source>Pasted.</source>
        <translation>Collé.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>Set as this document&apos;s synopsis.</source>
        <translation>Défini comme synopsis de ce document.</translation>
    </message>
</context>
<context>
    <name>velto::AssistantParts</name>
    <message>
        <source>Message the assistant…</source>
        <translation>Message à l’assistant…</translation>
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
    <name>velto::BibTeXPasteBox</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Appends the entry to the Bibliography file and refreshes the list</source>
        <translation>Ajoute l’entrée au fichier de bibliographie et actualise la liste</translation>
    </message>
</context>
<context>
    <name>velto::BinderRowDelegate</name>
    <message>
        <source>The draft folder: what Compile builds and where new writing goes. To use a different folder, right-click it and choose Set as Draft Folder.</source>
        <translation>Le dossier brouillon : ce que Compiler assemble et où va la nouvelle écriture. Pour utiliser un autre dossier, faites un clic droit dessus et choisissez « Définir comme dossier brouillon ».</translation>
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
        <translation>Le document n’a pas de fichier.</translation>
    </message>
    <message>
        <source>The file %1 lies outside the project folder.</source>
        <translation>Le fichier %1 est en dehors du dossier du projet.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file %1 is still downloading.</source>
        <translation>Le fichier %1 est encore en cours de téléchargement.</translation>
    </message>
</context>
<context>
    <name>velto::BoardSwitcher</name>
    <message>
        <source>Switch the left pane between Corkboard and Outline</source>
        <translation>Basculer le volet gauche entre tableau de liège et plan</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Tableau de liège</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Taille des fiches</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation>Taille des fiches (double-clic pour réinitialiser)</translation>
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
    <message>
        <source>pandoc too old for Typst</source>
        <translation>pandoc trop ancien pour Typst</translation>
    </message>
    <message>
        <source>Install it (%1 shows how), or choose pandoc under %2.</source>
        <translation>Installez-le (%1 explique comment) ou choisissez pandoc dans %2.</translation>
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
        <translation>Fond du canevas</translation>
    </message>
    <message>
        <source>The freeform board&apos;s surface for this project. Saved with the project so it travels and syncs. Individual boards can still override this from their palette menu.</source>
        <translation>La surface du tableau libre de ce projet. Enregistrée avec le projet, elle voyage et se synchronise avec lui. Chaque tableau peut encore la remplacer depuis le menu de sa palette.</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Colour…</source>
        <translation>Couleur…</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Choose a picture for the canvas background.</source>
        <translation>Choisissez une image pour le fond du canevas.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Save the project to a folder first, then choose an image.</source>
        <translation>Enregistrez d’abord le projet dans un dossier, puis choisissez une image.</translation>
    </message>
    <message>
        <source>Canvas Colour</source>
        <translation>Couleur du canevas</translation>
    </message>
</context>
<context>
    <name>velto::CardCanvas</name>
    <message>
        <source>New Card</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Double-click to open in the default app</source>
        <translation>Double-cliquer pour ouvrir dans l’application par défaut</translation>
    </message>
    <message>
        <source>New document here (right-click for a folder)</source>
        <translation>Nouveau document ici (clic droit pour un dossier)</translation>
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
        <translation>La commande que lance cette fiche</translation>
    </message>
    <message>
        <source>Paths to temporary files change with every compile.</source>
        <translation>Les chemins des fichiers temporaires changent à chaque compilation.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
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
    <message>
        <source>Unpin from Board</source>
        <translation>Détacher du tableau</translation>
    </message>
    <message>
        <source>Unpin Cards from Board</source>
        <translation>Détacher les fiches du tableau</translation>
    </message>
    <message>
        <source>Remove from Board</source>
        <translation>Retirer du tableau</translation>
    </message>
    <message>
        <source>Remove Cards from Board</source>
        <translation>Retirer les fiches du tableau</translation>
    </message>
    <message>
        <source>Convert to Board Note</source>
        <translation>Convertir en note du tableau</translation>
    </message>
    <message>
        <source>Convert %1 Cards to Board Notes</source>
        <translation>Convertir %1 fiches en notes du tableau</translation>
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
        <source>Move To</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Move %1 Items To</source>
        <translation>Déplacer %1 éléments vers</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Placer %1 dans la corbeille</translation>
    </message>
</context>
<context>
    <name>velto::CardRow</name>
    <message>
        <source>Export cards</source>
        <translation>Exporter les fiches</translation>
    </message>
    <message>
        <source>Edit Card…</source>
        <translation>Modifier la fiche…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>Supprimer la fiche</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurer l’original</translation>
    </message>
    <message>
        <source>Hide Card</source>
        <translation>Masquer la fiche</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanel</name>
    <message>
        <source>Use project &amp;context</source>
        <translation>Utiliser le &amp;contexte du projet</translation>
    </message>
    <message>
        <source>Erase this project&apos;s chat history (kept in the configuration folder)</source>
        <translation>Effacer l’historique de discussion de ce projet (gardé dans le dossier de configuration)</translation>
    </message>
    <message>
        <source>Build a local search index of the manuscript, notes, PDFs, and Word files. Only relevant passages are sent with a question; refresh after editing or importing files.</source>
        <translation>Construire un index de recherche local du manuscrit, des notes, des PDF et des fichiers Word. Seuls les passages pertinents sont envoyés avec une question ; actualisez après avoir modifié ou importé des fichiers.</translation>
    </message>
    <message>
        <source>Indexing stays on this computer. Relevant excerpts are retrieved only when you ask a question.</source>
        <translation>L’indexation reste sur cet ordinateur. Les extraits pertinents ne sont récupérés que lorsque vous posez une question.</translation>
    </message>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation>Utiliser tout le &amp;manuscrit</translation>
    </message>
    <message>
        <source>Ticked: search the whole draft and Research for each question. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation>Coché : chercher dans tout le brouillon et la recherche pour chaque question. Décoché : seulement les documents sélectionnés dans le classeur — Ctrl-clic pour en choisir plusieurs, ou sélectionnez un dossier.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop this request; no answer is added</source>
        <translation>Arrêter cette demande ; aucune réponse n’est ajoutée</translation>
    </message>
    <message>
        <source>Choose a server for this message. Tool arguments go to the server and its result goes to your assistant.</source>
        <translation>Choisissez un serveur pour ce message. Les arguments d’outil vont au serveur et son résultat va à votre assistant.</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Envoyer (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>External server</source>
        <translation>Serveur externe</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>External MCP &amp;Servers…</source>
        <translation>&amp;Serveurs MCP externes…</translation>
    </message>
    <message>
        <source>Insert at Cursor</source>
        <translation>Insérer au curseur</translation>
    </message>
    <message>
        <source>Insert as Suggestion</source>
        <translation>Insérer comme suggestion</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanelState</name>
    <message>
        <source>Off: answers draw only on this conversation and the model&apos;s general knowledge — nothing from your project files is read or sent.</source>
        <translation>Désactivé : les réponses ne s’appuient que sur cette conversation et les connaissances générales du modèle — rien de vos fichiers de projet n’est lu ni envoyé.</translation>
    </message>
    <message>
        <source>Context: the whole manuscript — the passages of your draft and Research most relevant to each question are found by a local search (no extra tokens) and sent with it. The files used are listed under each reply.</source>
        <translation>Contexte : tout le manuscrit — les passages de votre brouillon et de votre recherche les plus pertinents pour chaque question sont trouvés par une recherche locale (sans jetons supplémentaires) et envoyés avec elle. Les fichiers utilisés sont listés sous chaque réponse.</translation>
    </message>
    <message>
        <source>Context: the document selected in the binder, sent with each question. Ctrl-click more documents, or select a folder, to ask about several.</source>
        <translation>Contexte : le document sélectionné dans le classeur, envoyé avec chaque question. Ctrl-cliquez sur d’autres documents, ou sélectionnez un dossier, pour interroger plusieurs.</translation>
    </message>
    <message>
        <source>Context: the %1 documents selected in the binder, sent with each question.</source>
        <translation>Contexte : les %1 documents sélectionnés dans le classeur, envoyés avec chaque question.</translation>
    </message>
    <message>
        <source>Studying…</source>
        <translation>Étude en cours…</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Actualiser l’index</translation>
    </message>
    <message>
        <source>Study project</source>
        <translation>Étudier le projet</translation>
    </message>
    <message>
        <source>1 source</source>
        <translation>1 source</translation>
    </message>
    <message>
        <source>%1 sources</source>
        <translation>%1 sources</translation>
    </message>
    <message>
        <source> indexed locally · %1 PDFs · %2 Word files</source>
        <translation> indexé localement · %1 PDF · %2 fichiers Word</translation>
    </message>
    <message>
        <source> · %1 Word file(s) couldn’t be read</source>
        <translation> · %1 fichier(s) Word illisible(s)</translation>
    </message>
    <message>
        <source>Reading and indexing locally…</source>
        <translation>Lecture et indexation locales…</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Cancelled — no answer was added.</source>
        <translation>Annulé — aucune réponse n’a été ajoutée.</translation>
    </message>
    <message>
        <source>Project indexed locally. Ask a question to retrieve relevant passages.</source>
        <translation>Projet indexé localement. Posez une question pour récupérer les passages pertinents.</translation>
    </message>
    <message>
        <source>No readable project text was found to index.</source>
        <translation>Aucun texte de projet lisible n’a été trouvé à indexer.</translation>
    </message>
    <message>
        <source>Select a document first — there&apos;s no cursor to insert at.</source>
        <translation>Sélectionnez d’abord un document — il n’y a pas de curseur où insérer.</translation>
    </message>
    <message>
        <source>Inserted as a suggestion — review it in the inspector.</source>
        <translation>Inséré comme suggestion — examinez-la dans l’inspecteur.</translation>
    </message>
    <message>
        <source>Inserted at the cursor.</source>
        <translation>Inséré au curseur.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>%1 completed. The assistant reply failed. %2</source>
        <translation>%1 terminé. La réponse de l’assistant a échoué. %2</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>%1 utilisé</translation>
    </message>
    <message>
        <source>Chat needs a two-way provider — choose Claude Code, a local model, or an API key in %1.</source>
        <translation>La discussion a besoin d’un fournisseur bidirectionnel — choisissez Claude Code, un modèle local ou une clé d’API dans %1.</translation>
    </message>
</context>
<context>
    <name>velto::CitationHover</name>
    <message>
        <source>Show in Bibliography</source>
        <translation>Afficher dans la bibliographie</translation>
    </message>
</context>
<context>
    <name>velto::CitationTextView</name>
    <message>
        <source>Can&apos;t undo: another writer changed these words since.</source>
        <translation>Annulation impossible : quelqu’un d’autre a modifié ces mots depuis.</translation>
    </message>
    <message>
        <source>Can&apos;t redo: another writer changed these words since.</source>
        <translation>Rétablissement impossible : quelqu’un d’autre a modifié ces mots depuis.</translation>
    </message>
</context>
<context>
    <name>velto::CiteKeyNamingDialog</name>
    <message>
        <source>Name by Citation Key</source>
        <translation>Nommer d’après la clé de citation</translation>
    </message>
    <message>
        <source>Renames %1 after a reference in your bibliography. The binder title stays; links and boards follow the new name.</source>
        <translation>Renomme %1 d’après une référence de votre bibliographie. Le titre dans le classeur reste ; les liens et les tableaux suivent le nouveau nom.</translation>
    </message>
    <message>
        <source>Search references</source>
        <translation>Rechercher des références</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Meilleure correspondance</translation>
    </message>
    <message>
        <source>New name: </source>
        <translation>Nouveau nom : </translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountPanel</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Custom server…</source>
        <translation>Serveur personnalisé…</translation>
    </message>
    <message>
        <source>Use This Server</source>
        <translation>Utiliser ce serveur</translation>
    </message>
    <message>
        <source>That isn&apos;t a server address — use https://host, optionally with a path such as /app.</source>
        <translation>Ce n’est pas une adresse de serveur — utilisez https://hôte, éventuellement avec un chemin comme /app.</translation>
    </message>
    <message>
        <source>Use Velto Cloud</source>
        <translation>Utiliser Velto Cloud</translation>
    </message>
    <message>
        <source>Using a private Velto server — no account needed</source>
        <translation>Serveur Velto privé — aucun compte nécessaire</translation>
    </message>
    <message>
        <source>This private server syncs Velto Writer projects without accounts or e-mail sign-in. Save to Velto Cloud and Move to Velto Cloud create a project on it; share its edit or view link with your collaborators, and keep the owner link safe.</source>
        <translation>Ce serveur privé synchronise les projets Velto Writer sans comptes ni connexion par e-mail. « Enregistrer sur Velto Cloud » et « Déplacer vers Velto Cloud » y créent un projet ; partagez son lien de modification ou de lecture avec vos collaborateurs, et gardez le lien propriétaire en lieu sûr.</translation>
    </message>
    <message>
        <source>Preview and compilation stay in Velto Writer; this server provides project sync and sharing only.</source>
        <translation>L’aperçu et la compilation restent dans Velto Writer ; ce serveur n’assure que la synchronisation et le partage des projets.</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Supprimer ce compte ?</translation>
    </message>
    <message>
        <source>Every project this account owns on Velto Cloud is deleted with it; projects on this computer are untouched. We emailed you a code to confirm that it&apos;s you.</source>
        <translation>Chaque projet de ce compte sur Velto Cloud est supprimé avec lui ; les projets sur cet ordinateur restent intacts. Nous vous avons envoyé un code pour confirmer que c’est bien vous.</translation>
    </message>
    <message>
        <source>Type your email to confirm</source>
        <translation>Saisissez votre adresse e-mail pour confirmer</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Manage on the Web</source>
        <translation>Gérer sur le Web</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>Supprimer le compte…</translation>
    </message>
    <message>
        <source>Private Velto server</source>
        <translation>Serveur Velto privé</translation>
    </message>
    <message>
        <source>Velto Cloud account</source>
        <translation>Compte Velto Cloud</translation>
    </message>
    <message>
        <source>Enter the address of a self-hosted Velto server, such as https://velto.example.org or https://velto.example.org/app.</source>
        <translation>Saisissez l’adresse d’un serveur Velto auto-hébergé, comme https://velto.example.org ou https://velto.example.org/app.</translation>
    </message>
    <message>
        <source>Use the official Velto Cloud service. Switching servers signs you out here first; projects already linked to other servers stay there.</source>
        <translation>Utiliser le service officiel Velto Cloud. Changer de serveur vous déconnecte d’abord ici ; les projets déjà liés à d’autres serveurs y restent.</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountStore</name>
    <message>
        <source>The project&apos;s owner key isn&apos;t known yet; refresh the list first.</source>
        <translation>La clé de propriétaire du projet n’est pas encore connue ; actualisez d’abord la liste.</translation>
    </message>
    <message>
        <source>Enter your email first.</source>
        <translation>Saisissez d’abord votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Another account request is still running.</source>
        <translation>Une autre requête de compte est encore en cours.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1: %2</source>
        <translation>Impossible de joindre %1 : %2</translation>
    </message>
</context>
<context>
    <name>velto::CloudAccountWindow</name>
    <message>
        <source>Velto Cloud Account</source>
        <translation>Compte Velto Cloud</translation>
    </message>
</context>
<context>
    <name>velto::CloudCompileDialog</name>
    <message>
        <source>Compile on Velto Cloud</source>
        <translation>Compiler sur Velto Cloud</translation>
    </message>
    <message>
        <source>Save the Compiled File</source>
        <translation>Enregistrer le fichier compilé</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>PDF &amp;engine:</source>
        <translation>&amp;Moteur PDF :</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Authors:</source>
        <translation>&amp;Auteurs :</translation>
    </message>
    <message>
        <source>Table of &amp;contents</source>
        <translation>Table des &amp;matières</translation>
    </message>
    <message>
        <source>&amp;Number the sections</source>
        <translation>&amp;Numéroter les sections</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Co&amp;mpile</source>
        <translation>Co&amp;mpiler</translation>
    </message>
    <message>
        <source>The manuscript of this shared project is compiled by Velto Cloud.</source>
        <translation>Le manuscrit de ce projet partagé est compilé par Velto Cloud.</translation>
    </message>
    <message>
        <source>The project is sent to Velto Cloud as one package, compiled there with the manuscript, and discarded afterwards.</source>
        <translation>Le projet est envoyé à Velto Cloud en un seul paquet, compilé là-bas avec le manuscrit, puis supprimé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Not compiled: %1</source>
        <translation>Non compilé : %1</translation>
    </message>
    <message>
        <source>Compiled; not saved.</source>
        <translation>Compilé ; non enregistré.</translation>
    </message>
    <message>
        <source>Compiled, but “%1” could not be written.</source>
        <translation>Compilé, mais « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>« %1 » enregistré.</translation>
    </message>
    <message>
        <source>Typeset with %1.</source>
        <translation>Composé avec %1.</translation>
    </message>
</context>
<context>
    <name>velto::CloudCreate</name>
    <message>
        <source>Not Signed In</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Could not create project: The temporary folder could not be made.</source>
        <translation>Impossible de créer le projet : le dossier temporaire n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Could not create project: %1</source>
        <translation>Impossible de créer le projet : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the project on Velto Cloud: </source>
        <translation>Impossible de créer le projet sur Velto Cloud : </translation>
    </message>
    <message>
        <source>My Manuscript</source>
        <translation>Mon manuscrit</translation>
    </message>
</context>
<context>
    <name>velto::CloudMove</name>
    <message>
        <source>Not Signed In</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Move to Velto Cloud</source>
        <translation>Déplacer vers Velto Cloud</translation>
    </message>
    <message>
        <source>Couldn&apos;t move the project to Velto Cloud: </source>
        <translation>Impossible de déplacer le projet vers Velto Cloud : </translation>
    </message>
</context>
<context>
    <name>velto::CloudProjectsList</name>
    <message>
        <source>Remove “%1” from this computer?</source>
        <translation>Retirer « %1 » de cet ordinateur ?</translation>
    </message>
    <message>
        <source>The project stays in your Velto Cloud account and on your other devices; only the copy on this computer is removed. Any edit that hasn&apos;t synced yet is lost. You can download it again from this list at any time.</source>
        <translation>Le projet reste dans votre compte Velto Cloud et sur vos autres appareils ; seule la copie de cet ordinateur est retirée. Toute modification pas encore synchronisée est perdue. Vous pouvez le retélécharger depuis cette liste à tout moment.</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Retirer de cet ordinateur</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the project from this computer: %1</source>
        <translation>Impossible de retirer le projet de cet ordinateur : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the project from your Cloud list: </source>
        <translation>Impossible de retirer le projet de votre liste cloud : </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the project: </source>
        <translation>Impossible de restaurer le projet : </translation>
    </message>
    <message>
        <source>Close “%1” before deleting it from Velto Cloud.</source>
        <translation>Fermez « %1 » avant de le supprimer de Velto Cloud.</translation>
    </message>
    <message>
        <source>Delete “%1” from Velto Cloud?</source>
        <translation>Supprimer « %1 » de Velto Cloud ?</translation>
    </message>
    <message>
        <source>This deletes the project on the server — its documents, history and every share link — and removes the copy on this computer. Other devices lose it on their next sync. This can&apos;t be undone.</source>
        <translation>Cela supprime le projet sur le serveur — ses documents, son historique et chaque lien de partage — et retire la copie de cet ordinateur. Les autres appareils le perdent à leur prochaine synchronisation. C’est irréversible.</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud</source>
        <translation>Supprimer de Velto Cloud</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the project from Velto Cloud: %1</source>
        <translation>Impossible de supprimer le projet de Velto Cloud : %1</translation>
    </message>
</context>
<context>
    <name>velto::CloudProjectsSection</name>
    <message>
        <source>Your Velto Cloud account: its server, signing in and out, and deleting the account</source>
        <translation>Votre compte Velto Cloud : son serveur, la connexion et la déconnexion, et la suppression du compte</translation>
    </message>
    <message>
        <source>Refresh the list of your Velto Cloud projects</source>
        <translation>Actualiser la liste de vos projets Velto Cloud</translation>
    </message>
    <message>
        <source>Account…</source>
        <translation>Compte…</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Sign out of Velto Cloud on this computer. Cloud projects already on this computer stay; they sync at edit level until you sign in again.</source>
        <translation>Se déconnecter de Velto Cloud sur cet ordinateur. Les projets cloud déjà sur cet ordinateur restent ; ils se synchronisent au niveau des modifications jusqu’à votre reconnexion.</translation>
    </message>
    <message>
        <source>Offline — showing what this computer last knew.</source>
        <translation>Hors ligne — affichage de ce que cet ordinateur savait en dernier.</translation>
    </message>
    <message>
        <source>No projects in this account yet — choose New Project… and Save to Velto Cloud, or open a share link.</source>
        <translation>Aucun projet dans ce compte pour l’instant — choisissez « Nouveau projet… » et « Enregistrer sur Velto Cloud », ou ouvrez un lien de partage.</translation>
    </message>
    <message>
        <source>Open a Cloud Project</source>
        <translation>Ouvrir un projet cloud</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Everything that can be done with the selected project</source>
        <translation>Tout ce qu’on peut faire avec le projet sélectionné</translation>
    </message>
    <message>
        <source>Shown from the last time this computer was online.</source>
        <translation>Affiché d’après la dernière connexion de cet ordinateur.</translation>
    </message>
    <message>
        <source>Sign in to see the projects in your Velto Cloud account, and to save new ones there.</source>
        <translation>Connectez-vous pour voir les projets de votre compte Velto Cloud et y enregistrer les nouveaux.</translation>
    </message>
    <message>
        <source>A self-hosted server. Change it in the account window (Account…).</source>
        <translation>Un serveur auto-hébergé. Changez-le dans la fenêtre du compte (Compte…).</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Removed (%1)</source>
        <translation>Retirés (%1)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore to My Cloud List</source>
        <translation>Restaurer dans ma liste cloud</translation>
    </message>
    <message>
        <source>Delete from Velto Cloud…</source>
        <translation>Supprimer de Velto Cloud…</translation>
    </message>
    <message>
        <source>Close the project first</source>
        <translation>Fermez d’abord le projet</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
</context>
<context>
    <name>velto::CloudPublishProgressView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velto::CloudTrashSheet</name>
    <message>
        <source>Files Deleted on Velto Cloud</source>
        <translation>Fichiers supprimés sur Velto Cloud</translation>
    </message>
    <message>
        <source>Put Back returns a file to the project and the binder, and so to Velto Cloud.</source>
        <translation>« Remettre » rend un fichier au projet et au classeur, et donc à Velto Cloud.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>This project is not shared through Velto Cloud.</source>
        <translation>Ce projet n’est pas partagé via Velto Cloud.</translation>
    </message>
    <message>
        <source>Kept on this computer in “%1” when they went from the server.</source>
        <translation>Gardés sur cet ordinateur dans « %1 » quand ils ont quitté le serveur.</translation>
    </message>
    <message>
        <source>Nothing is kept here: no file deleted on Velto Cloud had to be set aside.</source>
        <translation>Rien n’est gardé ici : aucun fichier supprimé sur Velto Cloud n’a dû être mis de côté.</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>était %1</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Remettre</translation>
    </message>
    <message>
        <source>Return it to the project and the binder</source>
        <translation>Le remettre dans le projet et le classeur</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show it in the file manager</source>
        <translation>L’afficher dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>velto::CollectionsPane</name>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>Supprimer la collection</translation>
    </message>
</context>
<context>
    <name>velto::ColourWell</name>
    <message>
        <source>Custom colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Custom Colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
</context>
<context>
    <name>velto::CommandPaletteDialog</name>
    <message>
        <source>Type a command…</source>
        <translation>Tapez une commande…</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Palette de commandes</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Utilisées récemment</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Toutes les commandes</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Aucune commande ne correspond.</translation>
    </message>
</context>
<context>
    <name>velto::CommentCard</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>passage gone</source>
        <translation>passage disparu</translation>
    </message>
    <message>
        <source>Posted on Velto Cloud — resolving, reopening or deleting it changes it there for everyone.</source>
        <translation>Publié sur Velto Cloud — le résoudre, le rouvrir ou le supprimer le modifie là-bas pour tout le monde.</translation>
    </message>
    <message>
        <source>legacy</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>From the old comments sidecar — listed read-only. New comments live in the document text and sync with it.</source>
        <translation>Issu de l’ancien fichier annexe des commentaires — listé en lecture seule. Les nouveaux commentaires vivent dans le texte du document et se synchronisent avec lui.</translation>
    </message>
    <message>
        <source>Reply…</source>
        <translation>Répondre…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>velto::CommentsSection</name>
    <message>
        <source>Select text in the editor and choose %1 (Alt+M).</source>
        <translation>Sélectionnez du texte dans l’éditeur et choisissez %1 (Alt+M).</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Comments (%1)</source>
        <translation>Commentaires (%1)</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Supprimer ce commentaire ?</translation>
    </message>
    <message>
        <source>“%1” is removed for good: no editor shows it, so %2 cannot bring it back.</source>
        <translation>« %1 » est supprimé définitivement : aucun éditeur ne l’affiche, donc %2 ne peut pas le rétablir.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
    <name>velto::CompileLogWindow</name>
    <message>
        <source>Compile &amp; Preview Log</source>
        <translation>Journal de compilation et d’aperçu</translation>
    </message>
    <message>
        <source>Save input markdown</source>
        <translation>Enregistrer le Markdown d’entrée</translation>
    </message>
    <message>
        <source>Write the exact markdown piped to pandoc&apos;s stdin into the project folder on every preview and compile run (.velto-pandoc-input-html-preview.md, -pdf.md, -run.md) — read it to see precisely what the filters and engine were given</source>
        <translation>Écrire dans le dossier du projet, à chaque aperçu et compilation, le Markdown exact transmis à l’entrée standard de pandoc (.velto-pandoc-input-html-preview.md, -pdf.md, -run.md) — lisez-le pour voir précisément ce que les filtres et le moteur ont reçu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Entries show the renderer Velto launched. Quarto entries show &lt;code&gt;quarto render&lt;/code&gt;; Quarto handles its internal Pandoc calls.</source>
        <translation>Les entrées montrent le moteur lancé par Velto. Les entrées Quarto montrent &lt;code&gt;quarto render&lt;/code&gt; ; Quarto gère ses appels internes à Pandoc.</translation>
    </message>
    <message>
        <source>No runs yet. Preview or compile, and each run appears here.</source>
        <translation>Aucune exécution pour l’instant. Lancez un aperçu ou une compilation, et chaque exécution apparaîtra ici.</translation>
    </message>
    <message>
        <source>Executable: %1</source>
        <translation>Exécutable : %1</translation>
    </message>
    <message>
        <source>stdin saved → %1</source>
        <translation>stdin enregistré → %1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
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
    <name>velto::CompileProgressWindow</name>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Show in Editor</source>
        <translation>Afficher dans l’éditeur</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Compiling %1</source>
        <translation>Compilation de %1</translation>
    </message>
    <message>
        <source>Compiling…</source>
        <translation>Compilation…</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Done: %1 was written to %2.</source>
        <translation>Terminé : %1 a été écrit dans %2.</translation>
    </message>
    <message>
        <source>The compile failed.</source>
        <translation>La compilation a échoué.</translation>
    </message>
    <message>
        <source>The compile was stopped.</source>
        <translation>La compilation a été arrêtée.</translation>
    </message>
    <message>
        <source>Nothing was compiled.</source>
        <translation>Rien n’a été compilé.</translation>
    </message>
</context>
<context>
    <name>velto::CompileRunner</name>
    <message>
        <source>“%1” to %2</source>
        <translation>« %1 » en %2</translation>
    </message>
    <message>
        <source>with pandoc (%1 is not installed)</source>
        <translation>avec pandoc (%1 n’est pas installé)</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Use This Project’s Own Tools?</source>
        <translation>Utiliser les outils propres à ce projet ?</translation>
    </message>
    <message>
        <source>This project asks the compile to run or read these. They came with the project file, so nothing of them runs until you say so.</source>
        <translation>Ce projet demande à la compilation d’exécuter ou de lire ces éléments. Ils sont venus avec le fichier du projet : rien d’eux ne s’exécute tant que vous ne l’acceptez pas.</translation>
    </message>
    <message>
        <source>Left out even when trusted (they reach files or code):</source>
        <translation>Omis même en cas de confiance (ils atteignent des fichiers ou du code) :</translation>
    </message>
    <message>
        <source>Trust and Compile</source>
        <translation>Faire confiance et compiler</translation>
    </message>
    <message>
        <source>Compile Without Them</source>
        <translation>Compiler sans eux</translation>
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
    <message>
        <source>The compile defaults apply to every compile card; a card can name its own instead (%1), and add extra arguments of its own.</source>
        <translation>Les valeurs par défaut de compilation s’appliquent à chaque carte ; une carte peut en nommer d’autres (%1) et ajouter ses propres arguments.</translation>
    </message>
</context>
<context>
    <name>velto::CompileSheet</name>
    <message>
        <source>Could not fetch the “%1” style. Check the internet connection, or download the .csl from the Zotero style repository and pick it with “Choose CSL File…”.</source>
        <translation>Impossible de récupérer le style « %1 ». Vérifiez la connexion Internet, ou téléchargez le .csl depuis le dépôt de styles de Zotero et choisissez-le avec « Choisir un fichier CSL… ».</translation>
    </message>
    <message>
        <source>Stopping compile…</source>
        <translation>Arrêt de la compilation…</translation>
    </message>
</context>
<context>
    <name>velto::CompileTask</name>
    <message>
        <source>There&apos;s no earlier %1 export of this project to write again — compile once with Compile to choose where it goes.</source>
        <translation>Il n’y a pas d’export %1 antérieur de ce projet à réécrire — compilez une fois avec Compiler pour choisir où il va.</translation>
    </message>
    <message numerus="yes">
        <source> and %Ln more</source>
        <translation>
            <numerusform> et %Ln autre</numerusform>
            <numerusform> et %Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not compiled: %Ln file(s) are still in the cloud and not on this computer — %1. Check your connection, wait for the download, then compile again.</source>
        <translation>
            <numerusform>Non compilé : %Ln fichier est encore dans le cloud et pas sur cet ordinateur — %1. Vérifiez votre connexion, attendez le téléchargement, puis recompilez.</numerusform>
            <numerusform>Non compilé : %Ln fichiers sont encore dans le cloud et pas sur cet ordinateur — %1. Vérifiez votre connexion, attendez le téléchargement, puis recompilez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compile cancelled. Your project and any completed output were left untouched.</source>
        <translation>Compilation annulée. Votre projet et tout résultat terminé sont restés intacts.</translation>
    </message>
    <message>
        <source>Stopping compile…</source>
        <translation>Arrêt de la compilation…</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %Ln project file(s) from the cloud…</source>
        <translation>
            <numerusform>Téléchargement de %Ln fichier du projet depuis le cloud…</numerusform>
            <numerusform>Téléchargement de %Ln fichiers du projet depuis le cloud…</numerusform>
        </translation>
    </message>
    <message>
        <source>Create Bundle Here</source>
        <translation>Créer le dossier ici</translation>
    </message>
    <message>
        <source>Choose where to put the submission folder.</source>
        <translation>Choisissez où placer le dossier de soumission.</translation>
    </message>
    <message>
        <source>Choose a folder for the master document and its section files.</source>
        <translation>Choisissez un dossier pour le document maître et ses fichiers de section.</translation>
    </message>
    <message>
        <source>Choose a folder for “%1” and its figures.</source>
        <translation>Choisissez un dossier pour « %1 » et ses figures.</translation>
    </message>
    <message>
        <source>Export Here</source>
        <translation>Exporter ici</translation>
    </message>
    <message>
        <source>Velto Writer could not make its private temporary folder.</source>
        <translation>Velto Writer n’a pas pu créer son dossier temporaire privé.</translation>
    </message>
    <message>
        <source>Word comments couldn&apos;t be added (%1), so the document was rebuilt without them. It opens normally.</source>
        <translation>Les commentaires Word n’ont pas pu être ajoutés (%1) ; le document a donc été refait sans eux. Il s’ouvre normalement.</translation>
    </message>
    <message>
        <source>The submission folder “%1” could not be made.</source>
        <translation>Le dossier de soumission « %1 » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>“%1” could not be written.</source>
        <translation>« %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Submission bundle cancelled. Any files already written remain in the bundle folder.</source>
        <translation>Dossier de soumission annulé. Les fichiers déjà écrits restent dans le dossier.</translation>
    </message>
    <message>
        <source>Nothing to split — the draft has no sections.</source>
        <translation>Rien à découper — le brouillon n’a pas de sections.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made in “%2”.</source>
        <translation>Le dossier « %1 » n’a pas pu être créé dans « %2 ».</translation>
    </message>
    <message>
        <source>pandoc&apos;s LaTeX could not be divided into its sections; “%1” holds the whole manuscript.</source>
        <translation>Le LaTeX de pandoc n’a pas pu être découpé en sections ; « %1 » contient tout le manuscrit.</translation>
    </message>
    <message>
        <source>Compile cancelled. Any files already written remain in the chosen folder.</source>
        <translation>Compilation annulée. Les fichiers déjà écrits restent dans le dossier choisi.</translation>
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
    <message>
        <source>Edit the Custom word list in %1.</source>
        <translation>Modifiez la liste de mots personnalisée dans %1.</translation>
    </message>
</context>
<context>
    <name>velto::CompositionView</name>
    <message>
        <source>Show the inspector</source>
        <translation>Afficher l’inspecteur</translation>
    </message>
    <message>
        <source>Focus, typewriter, markup, and full screen</source>
        <translation>Focus, machine à écrire, balisage et plein écran</translation>
    </message>
    <message>
        <source>esc to exit</source>
        <translation>Échap pour quitter</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>Définir l’objectif</translation>
    </message>
    <message>
        <source>Set a writing target</source>
        <translation>Définir un objectif d’écriture</translation>
    </message>
    <message>
        <source>Choose a picture for the writing room’s background.</source>
        <translation>Choisissez une image pour le fond de la salle d’écriture.</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorLabelField</name>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorToolbar</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Delete this connector</source>
        <translation>Supprimer ce connecteur</translation>
    </message>
    <message>
        <source>Make it a plain line</source>
        <translation>En faire une ligne simple</translation>
    </message>
    <message>
        <source>Add an arrowhead</source>
        <translation>Ajouter une pointe de flèche</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardView</name>
    <message>
        <source>Add Photo or Attachment</source>
        <translation>Ajouter une photo ou une pièce jointe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>velto::DOILookupSheet</name>
    <message>
        <source>Add Reference from DOI</source>
        <translation>Ajouter une référence depuis un DOI</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Also add to Zotero</source>
        <translation>Ajouter aussi à Zotero</translation>
    </message>
    <message>
        <source>Files the entry in the running Zotero too (its Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; must be on)</source>
        <translation>Classe aussi l’entrée dans Zotero ouvert (son option Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; doit être activée)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation>Ajouter à la bibliographie</translation>
    </message>
</context>
<context>
    <name>velto::DefaultsEditorDialog</name>
    <message>
        <source>Pandoc Defaults</source>
        <translation>Defaults Pandoc</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Modification de %1</translation>
    </message>
    <message>
        <source>Filters, in the order pandoc runs them</source>
        <translation>Filtres, dans l’ordre où pandoc les exécute</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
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
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Raw defaults YAML (advanced)</source>
        <translation>YAML Defaults brut (avancé)</translation>
    </message>
    <message>
        <source>Saved as-is — pandoc validates it on the next compile.</source>
        <translation>Enregistré tel quel — pandoc le valide à la prochaine compilation.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>A compile leaves this file out until it changes: %1</source>
        <translation>La compilation laisse ce fichier de côté jusqu’à ce qu’il change : %1</translation>
    </message>
</context>
<context>
    <name>velto::DiffLineList</name>
    <message>
        <source>Roll back this change to the snapshot&apos;s text, leaving the rest of the document as it is</source>
        <translation>Ramener cette modification au texte de l’instantané, en laissant le reste du document tel quel</translation>
    </message>
</context>
<context>
    <name>velto::DocumentDetailsPopover</name>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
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
        <source>Section Type</source>
        <translation>Type de section</translation>
    </message>
    <message>
        <source>Target (words)</source>
        <translation>Objectif (mots)</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>No document selected.</source>
        <translation>Aucun document sélectionné.</translation>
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
        <translation>Il a été fermé avant que son texte puisse être enregistré.</translation>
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
    <name>velto::DownloadOverlay</name>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation>Téléchargement depuis le disque cloud…</translation>
    </message>
    <message>
        <source>This document changed on another device. It opens as soon as the new version arrives.</source>
        <translation>Ce document a changé sur un autre appareil. Il s’ouvre dès que la nouvelle version arrive.</translation>
    </message>
</context>
<context>
    <name>velto::EditorAssist</name>
    <message>
        <source>Add Comment</source>
        <translation>Ajouter un commentaire</translation>
    </message>
    <message>
        <source>Suggest Edit</source>
        <translation>Suggérer une modification</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Rewrite this document?</source>
        <translation>Réécrire ce document ?</translation>
    </message>
    <message>
        <source>Nothing is selected, so THIS document is sent to the assistant — only the one you&apos;re editing, never the whole manuscript. Its rewrite is shown for you to review — as review suggestions or a single replacement — before anything changes.</source>
        <translation>Rien n’est sélectionné : c’est donc CE document qui est envoyé à l’assistant — seulement celui que vous modifiez, jamais tout le manuscrit. Sa réécriture vous est montrée pour relecture — en suggestions ou en un seul remplacement — avant tout changement.</translation>
    </message>
    <message>
        <source>Rewrite This Document</source>
        <translation>Réécrire ce document</translation>
    </message>
    <message>
        <source>The document changed while the table editor was open</source>
        <translation>Le document a changé pendant que l’éditeur de tableau était ouvert</translation>
    </message>
    <message>
        <source>The table was not replaced, so nothing written meanwhile is overwritten. Cancel, then open the table editor again.</source>
        <translation>Le tableau n’a pas été remplacé, pour n’écraser rien de ce qui a été écrit entre-temps. Annulez, puis rouvrez l’éditeur de tableau.</translation>
    </message>
    <message>
        <source>No table to paste</source>
        <translation>Aucun tableau à coller</translation>
    </message>
    <message>
        <source>The clipboard doesn&apos;t contain a table. Copy a range of cells from a spreadsheet (or tab/comma-separated text), then try again.</source>
        <translation>Le presse-papiers ne contient pas de tableau. Copiez une plage de cellules d’un tableur (ou du texte séparé par des tabulations ou des virgules), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>velto::EditorGutter</name>
    <message>
        <source>Body Text</source>
        <translation>Corps de texte</translation>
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
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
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
        <translation>Le convertisseur n’a renvoyé aucun texte.</translation>
    </message>
    <message>
        <source>The converter said: %1</source>
        <translation>Le convertisseur a dit : %1</translation>
    </message>
    <message>
        <source>Nothing was pasted: the rich text could not be converted</source>
        <translation>Rien n’a été collé : le texte enrichi n’a pas pu être converti</translation>
    </message>
</context>
<context>
    <name>velto::EditorSettingsTab</name>
    <message>
        <source>Span Styles</source>
        <translation>Styles de texte</translation>
    </message>
    <message>
        <source>Choose the app-wide styles or customize them for this project. Project styles travel with velto.json and override this computer’s defaults only while this project is open.</source>
        <translation>Choisissez les styles de toute l’application ou personnalisez-les pour ce projet. Les styles du projet voyagent avec velto.json et ne remplacent les réglages de cet ordinateur que tant que ce projet est ouvert.</translation>
    </message>
    <message>
        <source>Styles:</source>
        <translation>Styles :</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Valeur de l’application</translation>
    </message>
    <message>
        <source>This Project</source>
        <translation>Ce projet</translation>
    </message>
    <message>
        <source>Edit the app-wide span styles in %1.</source>
        <translation>Modifiez les styles de texte de toute l’application dans %1.</translation>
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
        <translation>Insérer une équation</translation>
    </message>
    <message>
        <source>Edit Equation</source>
        <translation>Modifier l’équation</translation>
    </message>
    <message>
        <source>Inline</source>
        <translation>Dans le texte</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Inline maths sits in the sentence ($…$); display maths gets its own centred line ($$…$$)</source>
        <translation>Les formules en ligne restent dans la phrase ($…$) ; les formules centrées ont leur propre ligne ($$…$$)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Append a common construct</source>
        <translation>Ajouter une construction courante</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>This doesn&apos;t parse yet</source>
        <translation>Ceci ne s’analyse pas encore</translation>
    </message>
    <message>
        <source>Type LaTeX above — \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</source>
        <translation>Tapez du LaTeX ci-dessus — \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</translation>
    </message>
</context>
<context>
    <name>velto::ExportCardButton</name>
    <message>
        <source>Needs a PDF engine — %1 installs one</source>
        <translation>Il faut un moteur PDF — %1 en installe un</translation>
    </message>
</context>
<context>
    <name>velto::ExportCardEditorDialog</name>
    <message>
        <source>New Export Card</source>
        <translation>Nouvelle fiche d’export</translation>
    </message>
    <message>
        <source>Edit Export Card</source>
        <translation>Modifier la fiche d’export</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>One line under the name</source>
        <translation>Une ligne sous le nom</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>What this card applies</source>
        <translation>Ce que cette fiche applique</translation>
    </message>
    <message>
        <source>Update with Current Settings</source>
        <translation>Mettre à jour avec les réglages actuels</translation>
    </message>
    <message>
        <source>To change what a card does: pick it, adjust Options below the preview, then edit the card and update it.</source>
        <translation>Pour changer ce que fait une fiche : choisissez-la, réglez les options sous l’aperçu, puis modifiez la fiche et mettez-la à jour.</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter une fiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Using the sheet&apos;s current settings</source>
        <translation>Avec les réglages actuels de la feuille</translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersDialog</name>
    <message>
        <source>External MCP Servers</source>
        <translation>Serveurs MCP externes</translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersView</name>
    <message>
        <source>Add remote MCP servers over Streamable HTTP. Velto connects directly; no Helper is needed. Use HTTPS, or HTTP only for localhost. Bearer tokens are stored in the keyring. In Assistant Chat, choose an enabled server from Tools before sending your message.</source>
        <translation>Ajoutez des serveurs MCP distants via Streamable HTTP. Velto se connecte directement ; aucun auxiliaire n’est nécessaire. Utilisez HTTPS, ou HTTP seulement pour localhost. Les jetons Bearer sont gardés dans le trousseau. Dans la discussion de l’assistant, choisissez un serveur activé dans Outils avant d’envoyer votre message.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Jeton Bearer (facultatif)</translation>
    </message>
    <message>
        <source>&amp;Add Server</source>
        <translation>&amp;Ajouter un serveur</translation>
    </message>
    <message>
        <source>Chat sends the selected tool’s arguments to its server and gives the result to your assistant.</source>
        <translation>La discussion envoie les arguments de l’outil choisi à son serveur et transmet le résultat à votre assistant.</translation>
    </message>
    <message>
        <source>No external MCP servers added.</source>
        <translation>Aucun serveur MCP externe ajouté.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connect &amp;&amp; list tools</source>
        <translation>Se connecter et lister les outils</translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation>Retirer le serveur</translation>
    </message>
    <message>
        <source>Available tools (%1)</source>
        <translation>Outils disponibles (%1)</translation>
    </message>
</context>
<context>
    <name>velto::ExternalServersState</name>
    <message>
        <source>Connected; found %1 tool(s).</source>
        <translation>Connecté ; %1 outil(s) trouvé(s).</translation>
    </message>
    <message>
        <source>Connected; the server has no tools.</source>
        <translation>Connecté ; le serveur n’a aucun outil.</translation>
    </message>
</context>
<context>
    <name>velto::FigureBrowserSheet</name>
    <message>
        <source>Figures &amp; Tables</source>
        <translation>Figures et tableaux</translation>
    </message>
    <message>
        <source>No labeled figures or tables</source>
        <translation>Aucune figure ni aucun tableau étiqueté</translation>
    </message>
    <message>
        <source>Label a figure &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; or a table &lt;code&gt;{#tbl:name}&lt;/code&gt; and it appears here, in manuscript order, with its reference count.</source>
        <translation>Étiquetez une figure avec &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; ou un tableau avec &lt;code&gt;{#tbl:name}&lt;/code&gt;, et il apparaît ici, dans l’ordre du manuscrit, avec son nombre de références.</translation>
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
        <source>Tables (%1)</source>
        <translation>Tableaux (%1)</translation>
    </message>
    <message>
        <source>Figures (%1)</source>
        <translation>Figures (%1)</translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation>Afficher « %1 » dans l’éditeur</translation>
    </message>
</context>
<context>
    <name>velto::FilePreview</name>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajuster à la hauteur</translation>
    </message>
    <message>
        <source>Fit the page to the preview width</source>
        <translation>Ajuster la page à la largeur de l’aperçu</translation>
    </message>
    <message>
        <source>Fit one page to the preview height</source>
        <translation>Ajuster une page à la hauteur de l’aperçu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Scroll to the top of the document</source>
        <translation>Remonter au début du document</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>Préparation de l’aperçu…</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message>
        <source>No preview for this kind of file.</source>
        <translation>Pas d’aperçu pour ce type de fichier.</translation>
    </message>
</context>
<context>
    <name>velto::FilterListEditor</name>
    <message>
        <source>Filter order</source>
        <translation>Ordre des filtres</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No filters — @citations and cross-references stay raw.</source>
        <translation>Aucun filtre — les @citations et les renvois restent bruts.</translation>
    </message>
    <message>
        <source>Filters, in run order</source>
        <translation>Filtres, dans l’ordre d’exécution</translation>
    </message>
    <message>
        <source>Runs top to bottom — citeproc counts as a filter. For linguistic examples, place pandoc-ling above citeproc so example refs resolve before citations claim them.</source>
        <translation>S’exécute de haut en bas — citeproc compte comme un filtre. Pour les exemples linguistiques, placez pandoc-ling au-dessus de citeproc afin que les renvois aux exemples soient résolus avant les citations.</translation>
    </message>
    <message>
        <source>citeproc (citations)</source>
        <translation>citeproc (citations)</translation>
    </message>
    <message>
        <source>Built-in Lua Filter</source>
        <translation>Filtre Lua intégré</translation>
    </message>
    <message>
        <source>No built-in filters</source>
        <translation>Aucun filtre intégré</translation>
    </message>
    <message>
        <source>From Templates ▸ Lua Filters</source>
        <translation>Depuis Modèles ▸ Filtres Lua</translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation>Aucun document .lua dans Modèles ▸ Filtres Lua</translation>
    </message>
    <message>
        <source>Lua Filter File…</source>
        <translation>Fichier de filtre Lua…</translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation>Choisissez un ou plusieurs fichiers de filtre Lua pandoc (.lua).</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA)</source>
        <translation>Filtres Lua (*.lua *.LUA)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>velto::FilterOrderDialog</name>
    <message>
        <source>Filter order</source>
        <translation>Ordre des filtres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Writes this project&apos;s compile Defaults file — shared with %1.</source>
        <translation>Écrit le fichier Defaults de compilation du projet — partagé avec %1.</translation>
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
        <translation>Remplacer dans le projet</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Remplacer :</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop after the document being changed; what was replaced can be undone</source>
        <translation>S’arrêter après le document en cours de modification ; ce qui a été remplacé peut être annulé</translation>
    </message>
    <message>
        <source>Replace Selected</source>
        <translation>Remplacer la sélection</translation>
    </message>
    <message>
        <source> Stopped before the last documents.</source>
        <translation> Arrêté avant les derniers documents.</translation>
    </message>
    <message>
        <source>No matches in this project.</source>
        <translation>Aucune correspondance dans ce projet.</translation>
    </message>
    <message>
        <source>Find text across every document in the project.</source>
        <translation>Rechercher du texte dans tous les documents du projet.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>velto::FloatingReferences</name>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
</context>
<context>
    <name>velto::FontFamilyChooser</name>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Filter families</source>
        <translation>Filtrer les familles</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Portez ce vieux whisky au juge blond qui fume</translation>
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
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Gras (Ctrl+B)</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Italique (Ctrl+I)</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>Souligné (Ctrl+U)</translation>
    </message>
    <message>
        <source>Strikethrough (Ctrl+Alt+U)</source>
        <translation>Barré (Ctrl+Alt+U)</translation>
    </message>
    <message>
        <source>Highlight (Alt+Shift+U)</source>
        <translation>Surligner (Alt+Maj+U)</translation>
    </message>
    <message>
        <source>Subscript (Alt+-)</source>
        <translation>Indice (Alt+-)</translation>
    </message>
    <message>
        <source>Superscript (Alt+=)</source>
        <translation>Exposant (Alt+=)</translation>
    </message>
    <message>
        <source>Bulleted list (Ctrl+Shift+7)</source>
        <translation>Liste à puces (Ctrl+Maj+7)</translation>
    </message>
    <message>
        <source>Numbered list (Ctrl+Shift+9)</source>
        <translation>Liste numérotée (Ctrl+Maj+9)</translation>
    </message>
    <message>
        <source>Task list (Ctrl+Shift+8)</source>
        <translation>Liste de tâches (Ctrl+Maj+8)</translation>
    </message>
    <message>
        <source>Blockquote (Ctrl+Shift+.)</source>
        <translation>Citation (Ctrl+Maj+.)</translation>
    </message>
    <message>
        <source>Add link (Ctrl+K)</source>
        <translation>Ajouter un lien (Ctrl+K)</translation>
    </message>
    <message>
        <source>Add footnote (Alt+Shift+K)</source>
        <translation>Ajouter une note de bas de page (Alt+Maj+K)</translation>
    </message>
    <message>
        <source>Code (Ctrl+J)</source>
        <translation>Code (Ctrl+J)</translation>
    </message>
    <message>
        <source>Paragraph style — Body or a heading level (Alt+0–6)</source>
        <translation>Style de paragraphe — corps de texte ou un niveau de titre (Alt+0–6)</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCanvas</name>
    <message>
        <source>An empty board</source>
        <translation>Un tableau vide</translation>
    </message>
    <message>
        <source>Add documents with the ⊞ button, double-click for a sticky note, or drag files straight in.</source>
        <translation>Ajoutez des documents avec le bouton ⊞, double-cliquez pour un pense-bête, ou glissez directement des fichiers.</translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation>Ajouter tous les documents</translation>
    </message>
    <message>
        <source>The whole board — click or drag to scroll there</source>
        <translation>Le tableau entier — cliquez ou faites glisser pour y aller</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The board couldn&apos;t be rendered for export.</source>
        <translation>Le tableau n’a pas pu être rendu pour l’export.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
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
    <message>
        <source>Reading the board’s pictures…</source>
        <translation>Lecture des images du tableau…</translation>
    </message>
</context>
<context>
    <name>velto::FreeformPalette</name>
    <message>
        <source>New card — a document that also appears in the binder and the normal corkboard</source>
        <translation>Nouvelle fiche — un document qui apparaît aussi dans le classeur et le tableau de liège normal</translation>
    </message>
    <message>
        <source>Sticky note — board-only, and convertible to a card later (right-click ▸ Convert to Card)</source>
        <translation>Pense-bête — seulement sur le tableau, convertible plus tard en fiche (clic droit ▸ Convertir en fiche)</translation>
    </message>
    <message>
        <source>Text box — plain text on the canvas (not convertible to a card)</source>
        <translation>Zone de texte — texte brut sur le canevas (non convertible en fiche)</translation>
    </message>
    <message>
        <source>Shapes and lines</source>
        <translation>Formes et lignes</translation>
    </message>
    <message>
        <source>Add a frame — a labelled region; dragging it moves everything inside it</source>
        <translation>Ajouter un cadre — une zone étiquetée ; le déplacer déplace tout ce qu’il contient</translation>
    </message>
    <message>
        <source>Attach — a photo or video, a web link or any file. Ctrl+V pastes too.</source>
        <translation>Joindre — une photo ou une vidéo, un lien web ou n’importe quel fichier. Ctrl+V colle aussi.</translation>
    </message>
    <message>
        <source>Add a file from the Research folder to this board</source>
        <translation>Ajouter à ce tableau un fichier du dossier Recherche</translation>
    </message>
    <message>
        <source>Link tool — drag from any card, note, or shape to another to connect them; release on empty canvas to create a linked object (Esc to leave)</source>
        <translation>Outil de lien — faites glisser d’une fiche, note ou forme vers une autre pour les relier ; relâchez sur le canevas vide pour créer un objet lié (Échap pour sortir)</translation>
    </message>
    <message>
        <source>Add documents to this board — one at a time, or all of them. New documents no longer appear here automatically.</source>
        <translation>Ajouter des documents à ce tableau — un par un, ou tous. Les nouveaux documents n’apparaissent plus ici automatiquement.</translation>
    </message>
    <message>
        <source>Arrange — grid, mind map, manuscript map, reset; align and distribute the selection. Hold Alt on Map the Manuscript to re-lay out everything on the ring.</source>
        <translation>Disposer — grille, carte mentale, carte du manuscrit, réinitialiser ; aligner et répartir la sélection. Maintenez Alt sur « Cartographier le manuscrit » pour tout redisposer sur l’anneau.</translation>
    </message>
    <message>
        <source>Zoom — presets, or fit everything on screen (Ctrl+0)</source>
        <translation>Zoom — préréglages, ou tout faire tenir à l’écran (Ctrl+0)</translation>
    </message>
    <message>
        <source>Board — background, export as image, bookmark</source>
        <translation>Tableau — fond, export en image, signet</translation>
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
    <name>velto::HelpWindow</name>
    <message>
        <source>Velto Writer Help</source>
        <translation>Aide de Velto Writer</translation>
    </message>
    <message>
        <source>Tutorial: Your First Manuscript</source>
        <translation>Tutoriel : votre premier manuscrit</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
</context>
<context>
    <name>velto::ImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>velto::InspectorLinksPage</name>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>Links To</source>
        <translation>Renvoie vers</translation>
    </message>
    <message>
        <source>Linked From</source>
        <translation>Référencé par</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>Avec signet</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Ajouter ce document aux signets</translation>
    </message>
    <message>
        <source>Remove this document from the project bookmarks</source>
        <translation>Retirer ce document des signets du projet</translation>
    </message>
    <message>
        <source>Add this document to the project bookmarks, listed in the toolbar&apos;s bookmark popover</source>
        <translation>Ajouter ce document aux signets du projet, listés dans la fenêtre des signets de la barre d’outils</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Turn the first mention in “%1” into a [[link]]</source>
        <translation>Transformer la première mention dans « %1 » en [[lien]]</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Canvas — </source>
        <translation>Canevas — </translation>
    </message>
    <message>
        <source>Show this file on the canvas</source>
        <translation>Afficher ce fichier sur le canevas</translation>
    </message>
    <message>
        <source>This document links nowhere.</source>
        <translation>Ce document ne renvoie nulle part.</translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation>Ouvrir « %1 »</translation>
    </message>
    <message>
        <source>No documents link here.</source>
        <translation>Aucun document ne renvoie ici.</translation>
    </message>
    <message>
        <source>Open “%1” in the editor</source>
        <translation>Ouvrir « %1 » dans l’éditeur</translation>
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
    <message>
        <source>Type a tag and press Space or Return to add it (the # is optional). Inline #tags typed in the text join the same index — browse both in %1.</source>
        <translation>Tapez un mot-clé et appuyez sur Espace ou Entrée pour l’ajouter (le # est facultatif). Les #mots-clés tapés dans le texte rejoignent le même index — parcourez les deux dans %1.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Raw blocks reach only their own format: a &lt;code&gt;{=latex}&lt;/code&gt; block is dropped from Word and HTML, and vice versa. &lt;code&gt;%1&lt;/code&gt; becomes a page break in all of them.</source>
        <translation>Les blocs bruts n’atteignent que leur propre format : un bloc &lt;code&gt;{=latex}&lt;/code&gt; disparaît de Word et HTML, et inversement. &lt;code&gt;%1&lt;/code&gt; devient un saut de page dans tous.</translation>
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
    <message>
        <source>Section compiles the title as a heading; Text drops the heading; Heading compiles the title alone</source>
        <translation>Section compile le titre comme titre de section ; Texte omet le titre ; Titre compile le titre seul</translation>
    </message>
    <message>
        <source>words</source>
        <translation>mots</translation>
    </message>
    <message>
        <source>Word-count goal for this document (0 = none) — also in the toolbar&apos;s target ring, the corkboard cards, and the outline&apos;s Words column</source>
        <translation>Objectif de mots pour ce document (0 = aucun) — aussi dans l’anneau d’objectif de la barre d’outils, sur les fiches du tableau et dans la colonne Mots du plan</translation>
    </message>
    <message>
        <source>Copy Markdown Link becomes ![synopsis](file) — pandoc typesets the synopsis as the figure caption</source>
        <translation>« Copier le lien Markdown » devient ![synopsis](file) — pandoc compose la synopsis en légende de figure</translation>
    </message>
</context>
<context>
    <name>velto::InspectorTitleField</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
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
    <message>
        <source>Suggesting — record edits as reviewable insertions and deletions; Editing (direct) when off</source>
        <translation>Suggérer — enregistrer les modifications comme insertions et suppressions à examiner ; Édition (directe) quand c’est désactivé</translation>
    </message>
    <message>
        <source>Read the suggested edits kept beside this document&apos;s text over it, in place of the editor</source>
        <translation>Lire les modifications suggérées gardées à côté du texte de ce document par-dessus, à la place de l’éditeur</translation>
    </message>
</context>
<context>
    <name>velto::JournalMonthGrid</name>
    <message>
        <source>Open this day&apos;s entry</source>
        <translation>Ouvrir l’entrée de ce jour</translation>
    </message>
    <message>
        <source>Create an entry for this day</source>
        <translation>Créer une entrée pour ce jour</translation>
    </message>
</context>
<context>
    <name>velto::JournalPanel</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Jump to a month or year</source>
        <translation>Aller à un mois ou une année</translation>
    </message>
    <message>
        <source>Today&apos;s Entry</source>
        <translation>Entrée du jour</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>No journal entries yet. Click a day above to start one.</source>
        <translation>Aucune entrée de journal pour l’instant. Cliquez sur un jour ci-dessus pour en commencer une.</translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation>Ouvrir « %1 »</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Copier le lien Markdown</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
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
        <translation>Automatique (Brouillon ▸ Journal)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>The binder folder entries live in. Automatic creates a Journal folder in the draft on first use.</source>
        <translation>Le dossier du classeur où vivent les entrées. Automatique crée un dossier Journal dans le brouillon à la première utilisation.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Entry template:</source>
        <translation>Modèle d’entrée :</translation>
    </message>
    <message>
        <source>How entries are filed inside the Journal folder. Numeric folders keep the binder in date order in every language; the month-name layout is easier to browse.</source>
        <translation>Comment les entrées sont rangées dans le dossier Journal. Les dossiers numériques gardent le classeur dans l’ordre des dates dans toutes les langues ; la disposition par noms de mois est plus facile à parcourir.</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Dossiers :</translation>
    </message>
    <message>
        <source>How today&apos;s entry is titled — shown with today&apos;s date.</source>
        <translation>Comment l’entrée du jour est intitulée — affichée avec la date du jour.</translation>
    </message>
    <message>
        <source>Entry title:</source>
        <translation>Titre de l’entrée :</translation>
    </message>
    <message>
        <source>Add documents to the Templates folder to choose one here.</source>
        <translation>Ajoutez des documents au dossier Modèles pour en choisir un ici.</translation>
    </message>
    <message>
        <source>New entries (%1, Ctrl+Alt+J) start from this template. Automatic uses a Templates document named “Journal” when one exists, else a dated heading.</source>
        <translation>Les nouvelles entrées (%1, Ctrl+Alt+J) partent de ce modèle. Automatique utilise un document de Modèles nommé « Journal » s’il existe, sinon un titre daté.</translation>
    </message>
</context>
<context>
    <name>velto::LastExportLine</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>Exporter à nouveau</translation>
    </message>
</context>
<context>
    <name>velto::LinkedObjectPicker</name>
    <message>
        <source>New Linked Object</source>
        <translation>Nouvel objet lié</translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation>Pense-bête</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
</context>
<context>
    <name>velto::MCPSettingsSection</name>
    <message>
        <source>MCP integrations</source>
        <translation>Intégrations MCP</translation>
    </message>
    <message>
        <source>Velto MCP server</source>
        <translation>Serveur MCP Velto</translation>
    </message>
    <message>
        <source>External MCP servers</source>
        <translation>Serveurs MCP externes</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptCheckSheet</name>
    <message>
        <source>Check Manuscript</source>
        <translation>Vérifier le manuscrit</translation>
    </message>
    <message>
        <source>Nothing to fix</source>
        <translation>Rien à corriger</translation>
    </message>
    <message>
        <source>Every @reference resolves to a label, every label is used, and every citation key is in the bibliography.</source>
        <translation>Chaque @référence mène à une étiquette, chaque étiquette est utilisée et chaque clé de citation figure dans la bibliographie.</translation>
    </message>
    <message>
        <source>Compiled documents only</source>
        <translation>Documents compilés seulement</translation>
    </message>
    <message>
        <source>Check only what reaches the compiled document (Include in Compile), or everything in the binder</source>
        <translation>Ne vérifier que ce qui atteint le document compilé (Inclure dans la compilation), ou tout le classeur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop this check; the last result stays</source>
        <translation>Arrêter cette vérification ; le dernier résultat reste</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Reading the manuscript…</source>
        <translation>Lecture du manuscrit…</translation>
    </message>
    <message>
        <source>No problems found — every reference resolves.</source>
        <translation>Aucun problème trouvé — chaque renvoi aboutit.</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problème</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problèmes</translation>
    </message>
    <message>
        <source>%1 to look at</source>
        <translation>%1 à examiner</translation>
    </message>
    <message>
        <source>Open or fold the %1 findings of this kind</source>
        <translation>Déplier ou replier les %1 constats de ce type</translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation>Afficher « %1 » dans l’éditeur</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptDiffSheet</name>
    <message>
        <source>Compare Manuscript</source>
        <translation>Comparer le manuscrit</translation>
    </message>
    <message>
        <source>No snapshots yet. Take one (Alt+S) at a milestone — before a submission, say — and this will show everything that changed since.</source>
        <translation>Pas encore d’instantanés. Prenez-en un (Alt+S) à une étape clé — avant une soumission, par exemple — et ceci montrera tout ce qui a changé depuis.</translation>
    </message>
    <message>
        <source>Since:</source>
        <translation>Depuis :</translation>
    </message>
    <message>
        <source>Nothing has changed since then.</source>
        <translation>Rien n’a changé depuis.</translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation>Copier en Markdown</translation>
    </message>
    <message>
        <source>For pasting into a response to reviewers</source>
        <translation>Pour coller dans une réponse aux relecteurs</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptMapper</name>
    <message>
        <source>Mapping needs at least two documents on this board.</source>
        <translation>La carte a besoin d’au moins deux documents sur ce tableau.</translation>
    </message>
    <message>
        <source>No @fig:, @sec:, or [[wikilink]] connections between these documents yet.</source>
        <translation>Pas encore de liens @fig:, @sec: ou [[wikilink]] entre ces documents.</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownEditor</name>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Find and Replace…</source>
        <translation>Rechercher et remplacer…</translation>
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
        <source>This document is too long to edit here: it has %1 characters, and documents of up to %2 characters can be edited. It is open read-only and shows its first %3 characters.</source>
        <translation>Ce document est trop long pour être modifié ici : il a %1 caractères, et les documents jusqu’à %2 caractères peuvent être modifiés. Il est ouvert en lecture seule et montre ses %3 premiers caractères.</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownImportSheet</name>
    <message>
        <source>Import Markdown</source>
        <translation>Importer du Markdown</translation>
    </message>
    <message>
        <source>Markdown file</source>
        <translation>Fichier Markdown</translation>
    </message>
    <message>
        <source>“%1” will be added to the manuscript. Choose how to split it into documents.</source>
        <translation>« %1 » sera ajouté au manuscrit. Choisissez comment le découper en documents.</translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation>Scinder à :</translation>
    </message>
    <message>
        <source>Don&apos;t split — one document</source>
        <translation>Ne pas découper — un seul document</translation>
    </message>
    <message>
        <source>Top level (#)</source>
        <translation>Premier niveau (#)</translation>
    </message>
    <message>
        <source>Two levels (##)</source>
        <translation>Deux niveaux (##)</translation>
    </message>
    <message>
        <source>Three levels (###)</source>
        <translation>Trois niveaux (###)</translation>
    </message>
    <message>
        <source>Every heading</source>
        <translation>Chaque titre</translation>
    </message>
    <message>
        <source>Nest sub-sections as child documents</source>
        <translation>Imbriquer les sous-sections en documents enfants</translation>
    </message>
    <message>
        <source>A section with sub-sections becomes a parent document that keeps its own text, with the sub-sections as children — matching the outline. Off: every section is a flat sibling.</source>
        <translation>Une section avec des sous-sections devient un document parent qui garde son propre texte, avec les sous-sections comme enfants — comme dans le plan. Désactivé : chaque section est une sœur au même niveau.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownMessageView</name>
    <message>
        <source>Show the Whole Reply</source>
        <translation>Afficher toute la réponse</translation>
    </message>
</context>
<context>
    <name>velto::MathTypesetter</name>
    <message>
        <source>The formula could not be drawn.</source>
        <translation>La formule n’a pas pu être dessinée.</translation>
    </message>
</context>
<context>
    <name>velto::MathWorker</name>
    <message>
        <source>The formula took too long to typeset.</source>
        <translation>La composition de la formule a pris trop de temps.</translation>
    </message>
    <message>
        <source>The formula typesetter stopped.</source>
        <translation>Le compositeur de formules s’est arrêté.</translation>
    </message>
    <message>
        <source>The formula typesetter could not be started.</source>
        <translation>Le compositeur de formules n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The formula typesetter is not available.</source>
        <translation>Le compositeur de formules n’est pas disponible.</translation>
    </message>
    <message>
        <source>The formula typesetter answered too much.</source>
        <translation>Le compositeur de formules a trop répondu.</translation>
    </message>
</context>
<context>
    <name>velto::MetadataNoticeStrip</name>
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
    <name>velto::MissingFileNote</name>
    <message>
        <source>File is missing from the project folder.</source>
        <translation>Le fichier manque dans le dossier du projet.</translation>
    </message>
    <message>
        <source>Locate File…</source>
        <translation>Localiser le fichier…</translation>
    </message>
    <message>
        <source>Choose the file on this computer; a copy goes back where this entry expects it</source>
        <translation>Choisissez le fichier sur cet ordinateur ; une copie retourne là où cette entrée l’attend</translation>
    </message>
    <message>
        <source>Downloading? Check Again</source>
        <translation>Téléchargement en cours ? Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localiser %1</translation>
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
        <translation>Index des noms</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>No recurring names found</source>
        <translation>Aucun nom récurrent trouvé</translation>
    </message>
    <message>
        <source>Names that appear at least twice in the compiled draft are indexed with per-document counts. If a name isn&apos;t picked up automatically, add it below — added names are always tracked.</source>
        <translation>Les noms qui apparaissent au moins deux fois dans le brouillon compilé sont indexés avec leur nombre par document. Si un nom n’est pas repéré automatiquement, ajoutez-le ci-dessous — les noms ajoutés sont toujours suivis.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Add a name…</source>
        <translation>Ajouter un nom…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Hidden (%1)</source>
        <translation>Masqués (%1)</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>Restaurer « %1 »</translation>
    </message>
    <message>
        <source>Pinned — always indexed, even below two mentions</source>
        <translation>Épinglé — toujours indexé, même sous deux mentions</translation>
    </message>
    <message>
        <source>Jump to the first mention</source>
        <translation>Aller à la première mention</translation>
    </message>
    <message>
        <source>like “%1”</source>
        <translation>comme « %1 »</translation>
    </message>
    <message>
        <source>Remove from the index</source>
        <translation>Retirer de l’index</translation>
    </message>
    <message>
        <source>Not a name — hide it from the index (Restore lives in the Hidden menu below)</source>
        <translation>Pas un nom — le masquer de l’index (Restaurer est dans le menu Masqués ci-dessous)</translation>
    </message>
    <message>
        <source>No mentions in the compiled draft yet.</source>
        <translation>Pas encore de mentions dans le brouillon compilé.</translation>
    </message>
    <message>
        <source>Jump to “%1” in %2</source>
        <translation>Aller à « %1 » dans %2</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>Désépingler « %1 »</translation>
    </message>
    <message>
        <source>Pin “%1” to the Index</source>
        <translation>Épingler « %1 » dans l’index</translation>
    </message>
    <message>
        <source>Not a Name — Hide “%1”</source>
        <translation>Pas un nom — masquer « %1 »</translation>
    </message>
</context>
<context>
    <name>velto::NavigatorDialog</name>
    <message>
        <source>Go To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation>non numéroté</translation>
    </message>
    <message>
        <source>Return shows it in the Bibliography; right-click to cite it at the caret</source>
        <translation>Entrée l’affiche dans la bibliographie ; clic droit pour le citer au curseur</translation>
    </message>
    <message>
        <source>not referenced</source>
        <translation>non référencé</translation>
    </message>
    <message>
        <source>Rename Tag…</source>
        <translation>Renommer le mot-clé…</translation>
    </message>
    <message>
        <source>Show in Bibliography</source>
        <translation>Afficher dans la bibliographie</translation>
    </message>
    <message>
        <source>Cite at Caret</source>
        <translation>Citer au curseur</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Renommer le mot-clé</translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation>Le renomme dans les mots-clés de chaque document et dans chaque #mot-clé du texte.</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reading the documents…</source>
        <translation>Lecture des documents…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Relecture</translation>
    </message>
</context>
<context>
    <name>velto::NewCommentSheet</name>
    <message>
        <source>Add Comment</source>
        <translation>Ajouter un commentaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>velto::NewSuggestionSheet</name>
    <message>
        <source>Suggest an Edit</source>
        <translation>Suggérer une modification</translation>
    </message>
    <message>
        <source>Instead of</source>
        <translation>Au lieu de</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggérer</translation>
    </message>
    <message>
        <source>Leave it empty to suggest deleting the passage.</source>
        <translation>Laissez vide pour suggérer la suppression du passage.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Pourquoi (facultatif)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velto::OutlineItemModel</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title &amp; Synopsis</source>
        <translation>Titre et synopsis</translation>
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
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>velto::OutlineList</name>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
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
        <source>Double-click to rename</source>
        <translation>Double-cliquer pour renommer</translation>
    </message>
    <message>
        <source>Word-count goal for this section (blank = none)</source>
        <translation>Objectif de mots pour cette section (vide = aucun)</translation>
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
        <translation>Le mode plan est activé. Cliquez sur ✕ ou appuyez sur Ctrl+8 pour le quitter.</translation>
    </message>
    <message>
        <source>Outliner</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Exit Outliner Mode (Ctrl+8)</source>
        <translation>Quitter le mode plan (Ctrl+8)</translation>
    </message>
    <message>
        <source>Exit Outliner Mode</source>
        <translation>Quitter le mode plan</translation>
    </message>
</context>
<context>
    <name>velto::OutlineRowDelegate</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Aucune étiquette</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Aucun statut</translation>
    </message>
</context>
<context>
    <name>velto::OutlineView</name>
    <message>
        <source>No documents in this section.</source>
        <translation>Aucun document dans cette section.</translation>
    </message>
    <message>
        <source>Nothing to outline — add a section below.</source>
        <translation>Rien à structurer — ajoutez une section ci-dessous.</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nouvelle section</translation>
    </message>
    <message>
        <source>New section right after the selection, same level, title ready to type (Ctrl+Return · Ctrl+Shift+Return for a child)</source>
        <translation>Nouvelle section juste après la sélection, au même niveau, titre prêt à taper (Ctrl+Entrée · Ctrl+Maj+Entrée pour un enfant)</translation>
    </message>
    <message>
        <source>New folder (Research and Templates only — nest documents in the draft)</source>
        <translation>Nouveau dossier (Recherche et Modèles seulement — dans le brouillon, imbriquez des documents)</translation>
    </message>
    <message>
        <source>From Template</source>
        <translation>Depuis un modèle</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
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
        <translation>Code d’accès incorrect</translation>
    </message>
    <message>
        <source>Passcode Required</source>
        <translation>Code d’accès requis</translation>
    </message>
    <message>
        <source>That passcode didn’t match. Try again, or cancel.</source>
        <translation>Ce code d’accès ne correspond pas. Réessayez, ou annulez.</translation>
    </message>
    <message>
        <source>This shared project is protected. Enter its passcode to open it.</source>
        <translation>Ce projet partagé est protégé. Saisissez son code d’accès pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Code d’accès</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>velto::PasteField</name>
    <message>
        <source>Paste a BibTeX entry (@article{…}) — Return adds it</source>
        <translation>Collez une entrée BibTeX (@article{…}) — Entrée l’ajoute</translation>
    </message>
</context>
<context>
    <name>velto::PdfFailureView</name>
    <message>
        <source>The PDF didn&apos;t render</source>
        <translation>Le PDF n’a pas été rendu</translation>
    </message>
</context>
<context>
    <name>velto::PdfPreviewWindow</name>
    <message>
        <source>PDF Preview — %1</source>
        <translation>Aperçu PDF — %1</translation>
    </message>
    <message>
        <source>Source changed</source>
        <translation>Source modifiée</translation>
    </message>
    <message>
        <source>The document has changed since this PDF was rendered — Refresh to update.</source>
        <translation>Le document a changé depuis le rendu de ce PDF — Actualisez pour le mettre à jour.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Render the current text to PDF through the PDF engine</source>
        <translation>Rendre le texte actuel en PDF via le moteur PDF</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Enregistrer le PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velto::PdfReaderClient</name>
    <message>
        <source>The PDF reader could not be started.</source>
        <translation>Le lecteur PDF n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The PDF took too long to open.</source>
        <translation>Le PDF a mis trop de temps à s’ouvrir.</translation>
    </message>
    <message>
        <source>The PDF could not be read.</source>
        <translation>Le PDF n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The PDF reader stopped before the file was written.</source>
        <translation>Le lecteur PDF s’est arrêté avant que le fichier soit écrit.</translation>
    </message>
</context>
<context>
    <name>velto::PdfReadingView</name>
    <message>
        <source>This page could not be drawn.</source>
        <translation>Cette page n’a pas pu être dessinée.</translation>
    </message>
</context>
<context>
    <name>velto::PdfRenderingIndicator</name>
    <message>
        <source>Rendering the PDF…</source>
        <translation>Rendu du PDF…</translation>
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
        <translation>Fermer l’aperçu</translation>
    </message>
    <message>
        <source>Nothing to Preview</source>
        <translation>Rien à prévisualiser</translation>
    </message>
    <message>
        <source>Select a document to see its live preview.</source>
        <translation>Sélectionnez un document pour voir son aperçu en direct.</translation>
    </message>
    <message>
        <source>Open the %1 PDF in a separate window (movable and resizable)</source>
        <translation>Ouvrir le PDF %1 dans une fenêtre séparée (déplaçable et redimensionnable)</translation>
    </message>
    <message>
        <source>Export the %1 as PDF</source>
        <translation>Exporter %1 en PDF</translation>
    </message>
    <message>
        <source>Print the %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the PDF: </source>
        <translation>Impossible d’exporter le PDF : </translation>
    </message>
    <message>
        <source>the render was cancelled.</source>
        <translation>le rendu a été annulé.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velto::PreviewWebView</name>
    <message>
        <source>Print “%1”</source>
        <translation>Imprimer « %1 »</translation>
    </message>
</context>
<context>
    <name>velto::PreviewWindow</name>
    <message>
        <source>Select a document to preview it.</source>
        <translation>Sélectionnez un document pour le prévisualiser.</translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <translation>Aperçu — %1</translation>
    </message>
</context>
<context>
    <name>velto::ProblemsPanel</name>
    <message>
        <source>Show All…</source>
        <translation>Tout afficher…</translation>
    </message>
    <message>
        <source>Compile Anyway</source>
        <translation>Compiler quand même</translation>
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
        <translation>Réglages du projet</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Flux de travail</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>velto::ProjectStorage</name>
    <message>
        <source>Saving has waited %1 s for the disk, which does not answer. Your text stays in this window and is saved as soon as the disk answers.</source>
        <translation>L’enregistrement attend depuis %1 s le disque, qui ne répond pas. Votre texte reste dans cette fenêtre et sera enregistré dès que le disque répondra.</translation>
    </message>
    <message>
        <source> Tried %1 times since %2; it is tried again until it works.</source>
        <translation> %1 essais depuis %2 ; c’est retenté jusqu’à ce que cela réussisse.</translation>
    </message>
    <message>
        <source> It is tried again until it works.</source>
        <translation> C’est retenté jusqu’à ce que cela réussisse.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
    <message>
        <source>Link It</source>
        <translation>Le relier</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) of the binder have no file in the project folder: they open empty. Nothing of the project was moved or deleted.</source>
        <translation>
            <numerusform>%n document du classeur n’a pas de fichier dans le dossier du projet : il s’ouvre vide. Rien du projet n’a été déplacé ni supprimé.</numerusform>
            <numerusform>%n documents du classeur n’ont pas de fichier dans le dossier du projet : ils s’ouvrent vides. Rien du projet n’a été déplacé ni supprimé.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a file of its own by now; %2 was left as it is.</source>
        <translation>%1 a désormais son propre fichier ; %2 a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>velto::ProjectSuggestions</name>
    <message>
        <source>This suggestion was already accepted, rejected or withdrawn.</source>
        <translation>Cette suggestion a déjà été acceptée, refusée ou retirée.</translation>
    </message>
    <message>
        <source>The passage this suggestion is about is no longer in the text, so it can only be rejected.</source>
        <translation>Le passage concerné par cette suggestion n’est plus dans le texte ; elle ne peut donc qu’être refusée.</translation>
    </message>
</context>
<context>
    <name>velto::ProjectTrustDialog</name>
    <message>
        <source>Refused even when trusted (they name a file or code; type them in Project Settings to use them):</source>
        <translation>Refusés même en cas de confiance (ils désignent un fichier ou du code ; saisissez-les dans Réglages du projet pour les utiliser) :</translation>
    </message>
    <message>
        <source>Defaults file left out even when trusted:</source>
        <translation>Fichier Defaults omis même en cas de confiance :</translation>
    </message>
    <message>
        <source>Run This Project’s Own Tools?</source>
        <translation>Exécuter les outils propres à ce projet ?</translation>
    </message>
    <message>
        <source>“%1” carries compile settings that run programs or read files on this computer. They came with the project, so Velto uses none of them until you say so. This is exactly what would run or be read:</source>
        <translation>« %1 » contient des réglages de compilation qui lancent des programmes ou lisent des fichiers sur cet ordinateur. Ils sont venus avec le projet : Velto n’en utilise aucun tant que vous ne l’acceptez pas. Voici exactement ce qui serait lancé ou lu :</translation>
    </message>
    <message>
        <source>Trust only a project you know. If any of these files change later, you are asked again. Without trust the compile still runs, with the program&apos;s own settings only.</source>
        <translation>Ne faites confiance qu’à un projet que vous connaissez. Si l’un de ces fichiers change plus tard, la question vous sera reposée. Sans confiance, la compilation a quand même lieu, avec les seuls réglages du programme.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Don’t Trust</source>
        <translation>Ne pas faire confiance</translation>
    </message>
    <message>
        <source>Trust This Project</source>
        <translation>Faire confiance à ce projet</translation>
    </message>
</context>
<context>
    <name>velto::QtSpeechEngine</name>
    <message>
        <source>No speech engine is installed. Install speech-dispatcher with espeak-ng (or flite) to read aloud.</source>
        <translation>Aucun moteur vocal n’est installé. Installez speech-dispatcher avec espeak-ng (ou flite) pour la lecture à voix haute.</translation>
    </message>
    <message>
        <source>The speech engine could not speak.</source>
        <translation>Le moteur vocal n’a pas pu parler.</translation>
    </message>
    <message>
        <source>The speech engine could not speak: %1</source>
        <translation>Le moteur vocal n’a pas pu parler : %1</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Le moteur vocal n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Le moteur vocal n’a pas pu démarrer : %1</translation>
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
        <translation>Capture rapide Velto Writer</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation>Quitter Velto Writer</translation>
    </message>
</context>
<context>
    <name>velto::QuickOpenDialog</name>
    <message>
        <source>Open a document…</source>
        <translation>Ouvrir un document…</translation>
    </message>
    <message>
        <source>Quick Open</source>
        <translation>Ouverture rapide</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>All Documents</source>
        <translation>Tous les documents</translation>
    </message>
</context>
<context>
    <name>velto::QuickReferenceWindow</name>
    <message>
        <source>Show the inspector</source>
        <translation>Afficher l’inspecteur</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation>Ne plus garder cette fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation>Garder cette fenêtre au premier plan (épingler)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>This document is no longer in the project.</source>
        <translation>Ce document n’est plus dans le projet.</translation>
    </message>
    <message>
        <source>Folders can&apos;t be detached — open one of their documents.</source>
        <translation>Les dossiers ne peuvent pas être détachés — ouvrez l’un de leurs documents.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>%1 words in this document</source>
        <translation>%1 mots dans ce document</translation>
    </message>
    <message>
        <source>%1 of %2 words toward this document&apos;s goal</source>
        <translation>%1 sur %2 mots vers l’objectif de ce document</translation>
    </message>
</context>
<context>
    <name>velto::ReadAloudController</name>
    <message>
        <source>Reading aloud stopped: the speech engine did not answer.</source>
        <translation>Lecture à voix haute arrêtée : le moteur vocal n’a pas répondu.</translation>
    </message>
    <message>
        <source>Reading aloud stopped: nothing was heard. The speech engine did not begin to speak within a few seconds; check that this computer has a working sound output.</source>
        <translation>Lecture à voix haute arrêtée : rien ne s’est fait entendre. Le moteur vocal n’a pas commencé à parler en quelques secondes ; vérifiez que cet ordinateur a une sortie son qui fonctionne.</translation>
    </message>
    <message>
        <source>Reading aloud stopped: the speech engine stopped in the middle of a sentence and did not go on.</source>
        <translation>Lecture à voix haute arrêtée : le moteur vocal s’est arrêté au milieu d’une phrase et n’a pas repris.</translation>
    </message>
</context>
<context>
    <name>velto::ReadOnlyNoticeStrip</name>
    <message>
        <source>This document is open read-only, and its file is never written over. %1</source>
        <translation>Ce document est ouvert en lecture seule et son fichier n’est jamais écrasé. %1</translation>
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
    <name>velto::RecoverView</name>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Nothing has been lost.</source>
        <translation>Rien n’a été perdu.</translation>
    </message>
    <message>
        <source>When two devices edit one document at once, the copy that loses is kept here instead of being discarded.</source>
        <translation>Quand deux appareils modifient un document en même temps, la copie perdante est gardée ici au lieu d’être jetée.</translation>
    </message>
    <message>
        <source>Select a copy to compare it with the document.</source>
        <translation>Sélectionnez une copie pour la comparer au document.</translation>
    </message>
    <message>
        <source>Delete Copy</source>
        <translation>Supprimer la copie</translation>
    </message>
    <message>
        <source>Take Back…</source>
        <translation>Reprendre…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No conflict copies</source>
        <translation>Aucune copie en conflit</translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(s)</source>
        <translation>
            <numerusform>%n copie en conflit</numerusform>
            <numerusform>%n copies en conflit</numerusform>
        </translation>
    </message>
    <message>
        <source>· several documents have this name</source>
        <translation>· plusieurs documents portent ce nom</translation>
    </message>
    <message>
        <source>· document deleted</source>
        <translation>· document supprimé</translation>
    </message>
    <message>
        <source>+%1 in copy</source>
        <translation>+%1 dans la copie</translation>
    </message>
    <message>
        <source>−%1 not in copy</source>
        <translation>−%1 absent de la copie</translation>
    </message>
</context>
<context>
    <name>velto::ReferencesPanel</name>
    <message>
        <source>Search references…</source>
        <translation>Rechercher des références…</translation>
    </message>
    <message>
        <source>Reload .bib files and refresh the reference list</source>
        <translation>Recharger les fichiers .bib et actualiser la liste des références</translation>
    </message>
    <message>
        <source>DOI…</source>
        <translation>DOI…</translation>
    </message>
    <message>
        <source>Import a reference by DOI</source>
        <translation>Importer une référence par DOI</translation>
    </message>
    <message>
        <source>Zotero…</source>
        <translation>Zotero…</translation>
    </message>
    <message>
        <source>Find and import a reference from Zotero</source>
        <translation>Rechercher et importer une référence depuis Zotero</translation>
    </message>
    <message>
        <source>Repeated keys: keep each key&apos;s FIRST entry (the one citations already use) and remove the repeats</source>
        <translation>Clés répétées : garder la PREMIÈRE entrée de chaque clé (celle que les citations utilisent déjà) et retirer les répétitions</translation>
    </message>
    <message>
        <source>Delete the selected entries from the bibliography (Delete)</source>
        <translation>Supprimer de la bibliographie les entrées sélectionnées (Suppr)</translation>
    </message>
    <message>
        <source>Cite the selected entries at the cursor — one [@a; @b; …] citation</source>
        <translation>Citer les entrées sélectionnées au curseur — une seule citation [@a; @b; …]</translation>
    </message>
    <message>
        <source>No references yet.
Paste a BibTeX entry above, or add .bib files
to the project&apos;s Bibliography folder.</source>
        <translation>Pas encore de références.
Collez une entrée BibTeX ci-dessus, ou ajoutez des fichiers .bib
au dossier Bibliographie du projet.</translation>
    </message>
    <message>
        <source>The BibTeX source is removed from the project&apos;s .bib file. Documents citing these keys keep the raw @key text.</source>
        <translation>La source BibTeX est retirée du fichier .bib du projet. Les documents qui citent ces clés gardent le texte @clé brut.</translation>
    </message>
    <message>
        <source>Remove repeated BibTeX entries?</source>
        <translation>Retirer les entrées BibTeX répétées ?</translation>
    </message>
    <message>
        <source>For every key that appears more than once, the FIRST entry is kept (the one citations already resolve to) and the repeats are removed. Entries flagged as “similar” (same title under different keys) are left alone.</source>
        <translation>Pour chaque clé qui apparaît plus d’une fois, la PREMIÈRE entrée est gardée (celle vers laquelle les citations pointent déjà) et les répétitions sont retirées. Les entrées signalées « similaires » (même titre sous des clés différentes) ne sont pas touchées.</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Nettoyer les doublons</translation>
    </message>
</context>
<context>
    <name>velto::RenameLineEdit</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>velto::RenameProjectAlert</name>
    <message>
        <source>Rename Project</source>
        <translation>Renommer le projet</translation>
    </message>
    <message>
        <source>This renames the project file itself, so the window title and the file always agree.</source>
        <translation>Cela renomme le fichier du projet lui-même : le titre de la fenêtre et le fichier concordent toujours.</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>velto::ResearchFileViewer</name>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Copier le lien Markdown</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation>Téléchargement depuis le disque cloud…</translation>
    </message>
    <message>
        <source>Couldn’t download this file from the cloud drive.</source>
        <translation>Impossible de télécharger ce fichier depuis le disque cloud.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>velto::ResizableSplitHandle</name>
    <message>
        <source>Drag to resize panes</source>
        <translation>Faire glisser pour redimensionner les volets</translation>
    </message>
    <message>
        <source>Resize pane divider</source>
        <translation>Séparateur pour redimensionner les volets</translation>
    </message>
</context>
<context>
    <name>velto::ResizeGrip</name>
    <message>
        <source>Drag to resize</source>
        <translation>Faire glisser pour redimensionner</translation>
    </message>
</context>
<context>
    <name>velto::ReviewBar</name>
    <message>
        <source>Review one author&apos;s changes only</source>
        <translation>Examiner les modifications d’un seul auteur</translation>
    </message>
    <message>
        <source>Previous change (%1)</source>
        <translation>Modification précédente (%1)</translation>
    </message>
    <message>
        <source>Next change (%1)</source>
        <translation>Modification suivante (%1)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Reject this change (%1)</source>
        <translation>Refuser cette modification (%1)</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Accept this change (%1)</source>
        <translation>Accepter cette modification (%1)</translation>
    </message>
    <message>
        <source>Accept or reject every change</source>
        <translation>Accepter ou refuser chaque modification</translation>
    </message>
    <message>
        <source>Hide the review bar</source>
        <translation>Masquer la barre de révision</translation>
    </message>
    <message>
        <source>All authors</source>
        <translation>Tous les auteurs</translation>
    </message>
</context>
<context>
    <name>velto::ReviewDiffView</name>
    <message>
        <source>Reviewing changes — read-only. Accept or reject in the inspector.</source>
        <translation>Révision des modifications — lecture seule. Acceptez ou refusez dans l’inspecteur.</translation>
    </message>
    <message>
        <source>All Markup shows the diff; No Markup shows the result if accepted; Original shows the text as it reads now.</source>
        <translation>Tout le balisage montre les différences ; Aucun balisage montre le résultat si tout est accepté ; Original montre le texte tel qu’il se lit maintenant.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>velto::ReviewPanel</name>
    <message>
        <source>Select a document to see its comments and suggested changes.</source>
        <translation>Sélectionnez un document pour voir ses commentaires et modifications suggérées.</translation>
    </message>
</context>
<context>
    <name>velto::RewritePromptsEditor</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Delete this prompt</source>
        <translation>Supprimer cette consigne</translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheet</name>
    <message>
        <source>Rewrite Selection</source>
        <translation>Réécrire la sélection</translation>
    </message>
    <message>
        <source>Save this instruction to your prompts</source>
        <translation>Enregistrer cette consigne parmi vos consignes</translation>
    </message>
    <message>
        <source>Edit rewrite</source>
        <translation>Modifier la réécriture</translation>
    </message>
    <message>
        <source>Edit the suggestion directly; turn off to see it as a diff again</source>
        <translation>Modifier directement la suggestion ; désactivez pour la revoir en différences</translation>
    </message>
    <message>
        <source>Paste Rewrite</source>
        <translation>Coller la réécriture</translation>
    </message>
    <message>
        <source>Copy Claude&apos;s rewrite, then click here to compare it with your original</source>
        <translation>Copiez la réécriture de Claude, puis cliquez ici pour la comparer à votre original</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Suggest Edits</source>
        <translation>Suggérer des modifications</translation>
    </message>
    <message>
        <source>Apply as review suggestions — each change accepted or rejected in the inspector, attributed to the assistant</source>
        <translation>Appliquer en suggestions de révision — chaque modification est acceptée ou refusée dans l’inspecteur, attribuée à l’assistant</translation>
    </message>
    <message>
        <source>No saved prompts</source>
        <translation>Aucune consigne enregistrée</translation>
    </message>
    <message>
        <source>Apply the rewrite directly, without review</source>
        <translation>Appliquer la réécriture directement, sans relecture</translation>
    </message>
    <message>
        <source>Saved prompts — add, edit, or delete them in %1</source>
        <translation>Consignes enregistrées — ajoutez-les, modifiez-les ou supprimez-les dans %1</translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheetState</name>
    <message>
        <source>The passage was changed or closed in the editor after it was sent, so the rewrite can&apos;t be put in its place. Copy what you need from it, then Cancel and rewrite the passage again.</source>
        <translation>Le passage a été modifié ou fermé dans l’éditeur après son envoi ; la réécriture ne peut donc pas prendre sa place. Copiez ce dont vous avez besoin, puis annulez et réécrivez de nouveau le passage.</translation>
    </message>
    <message>
        <source>Send to Claude</source>
        <translation>Envoyer à Claude</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Réécrire</translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in. Press Return there, copy the rewrite, then Paste Rewrite.</source>
        <translation>Ouvert dans Claude avec la consigne remplie. Appuyez sur Entrée là-bas, copiez la réécriture, puis choisissez « Coller la réécriture ».</translation>
    </message>
    <message>
        <source> The passage is on your clipboard instead.</source>
        <translation> Le passage est dans votre presse-papiers à la place.</translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s rewrite first.</source>
        <translation>Le presse-papiers est vide — copiez d’abord la réécriture de Claude.</translation>
    </message>
    <message>
        <source>That&apos;s the passage you sent, not a rewrite of it.</source>
        <translation>C’est le passage que vous avez envoyé, pas une réécriture.</translation>
    </message>
    <message>
        <source>Pasted — check the diff, then Replace.</source>
        <translation>Collé — vérifiez les différences, puis Remplacer.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s) · sends the selected text</source>
        <translation>
            <numerusform>%Ln mot · envoie le texte sélectionné</numerusform>
            <numerusform>%Ln mots · envoie le texte sélectionné</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::ScriveningsStack</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Open alone</source>
        <translation>Ouvrir seul</translation>
    </message>
    <message>
        <source>Open only this document, without its subdocuments</source>
        <translation>Ouvrir seulement ce document, sans ses sous-documents</translation>
    </message>
</context>
<context>
    <name>velto::SearchResultsView</name>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save this search as a collection — rerun it live from the binder&apos;s ✨ menu or %1</source>
        <translation>Enregistrer cette recherche comme collection — relancez-la en direct depuis le menu ✨ du classeur ou %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Aucune correspondance.</translation>
    </message>
</context>
<context>
    <name>velto::SectionMarkupField</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Insert markup</source>
        <translation>Insérer du balisage</translation>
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
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Triangle rectangle</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Block Arrow</source>
        <translation>Flèche pleine</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Double flèche</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Bulle</translation>
    </message>
    <message>
        <source>Callout</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagone</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectBadge</name>
    <message>
        <source>Shared project links and collaborator permissions</source>
        <translation>Liens du projet partagé et droits des collaborateurs</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectPopover</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The link for this permission level</source>
        <translation>Le lien pour ce niveau de droits</translation>
    </message>
    <message>
        <source>Shared Project</source>
        <translation>Projet partagé</translation>
    </message>
    <message>
        <source>Share a link with the permission level you want to give. Collaborators open the project in Velto Writer.</source>
        <translation>Partagez un lien avec le niveau de droits que vous voulez donner. Les collaborateurs ouvrent le projet dans Velto Writer.</translation>
    </message>
    <message>
        <source>Links by permission</source>
        <translation>Liens par niveau de droits</translation>
    </message>
    <message>
        <source>Each link contains the decryption key. Share only with its intended recipient.</source>
        <translation>Chaque lien contient la clé de déchiffrement. Ne le partagez qu’avec son destinataire.</translation>
    </message>
    <message>
        <source>Current access link</source>
        <translation>Lien d’accès actuel</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Editing now</source>
        <translation>Modifie en ce moment</translation>
    </message>
    <message>
        <source>End-to-End Encrypted</source>
        <translation>Chiffré de bout en bout</translation>
    </message>
    <message>
        <source>Documents, the binder, and research files are sealed on this computer with AES-256-GCM before upload — the server stores only ciphertext it can&apos;t read. The decryption key is included in each link and this computer&apos;s keyring; without a complete link the contents can&apos;t be recovered, so keep the owner link safe.</source>
        <translation>Les documents, le classeur et les fichiers de recherche sont scellés sur cet ordinateur avec AES-256-GCM avant l’envoi — le serveur ne stocke que du texte chiffré qu’il ne peut pas lire. La clé de déchiffrement figure dans chaque lien et dans le trousseau de cet ordinateur ; sans lien complet, le contenu est irrécupérable, gardez donc le lien propriétaire en lieu sûr.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Delete the recovery box from Velto Cloud — the key stays in your links and keyrings</source>
        <translation>Supprimer l’enveloppe de récupération de Velto Cloud — la clé reste dans vos liens et trousseaux</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
</context>
<context>
    <name>velto::SharedProjectState</name>
    <message>
        <source>Loading permission links…</source>
        <translation>Chargement des liens de droits…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load share links: %1</source>
        <translation>Impossible de charger les liens de partage : %1</translation>
    </message>
    <message>
        <source>Separate permission links aren&apos;t available from this server.</source>
        <translation>Ce serveur ne propose pas de liens de droits séparés.</translation>
    </message>
    <message>
        <source>No recovery passphrase — the key exists only in this link and your devices&apos; keyrings.</source>
        <translation>Pas de phrase de récupération — la clé n’existe que dans ce lien et les trousseaux de vos appareils.</translation>
    </message>
    <message>
        <source>Recovery passphrase set (hint: %1) — the key can be unlocked from your account on any device.</source>
        <translation>Phrase de récupération définie (indice : %1) — la clé peut être déverrouillée depuis votre compte sur n’importe quel appareil.</translation>
    </message>
    <message>
        <source>Recovery passphrase set — the key can be unlocked from your account on any device.</source>
        <translation>Phrase de récupération définie — la clé peut être déverrouillée depuis votre compte sur n’importe quel appareil.</translation>
    </message>
    <message>
        <source>Change Passphrase…</source>
        <translation>Changer la phrase secrète…</translation>
    </message>
    <message>
        <source>Set Recovery Passphrase…</source>
        <translation>Définir une phrase de récupération…</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the passphrase: %1</source>
        <translation>Impossible de définir la phrase secrète : %1</translation>
    </message>
    <message>
        <source>Remove the recovery passphrase?</source>
        <translation>Retirer la phrase de récupération ?</translation>
    </message>
    <message>
        <source>The key then exists only in your share links and your devices&apos; keyrings. A device without them can&apos;t open the project.</source>
        <translation>La clé n’existera alors que dans vos liens de partage et les trousseaux de vos appareils. Un appareil qui n’en a pas ne pourra pas ouvrir le projet.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove it: %1</source>
        <translation>Impossible de la retirer : %1</translation>
    </message>
</context>
<context>
    <name>velto::SingleFileRow</name>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <source>A named copy of this document, kept in the project. Browse Snapshots (%1) compares and restores it.</source>
        <translation>Une copie nommée de ce document, gardée dans le projet. Parcourir les instantanés (%1) la compare et la restaure.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotsInspectorPane</name>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Take a snapshot of the text as it is now (Alt+S)</source>
        <translation>Prendre un instantané du texte tel qu’il est maintenant (Alt+S)</translation>
    </message>
    <message>
        <source>Delete the selected snapshot</source>
        <translation>Supprimer l’instantané sélectionné</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Show what changed between the selected snapshot and the current text</source>
        <translation>Montrer ce qui a changé entre l’instantané sélectionné et le texte actuel</translation>
    </message>
    <message>
        <source>More — rename, review as tracked changes, the full Snapshots window</source>
        <translation>Plus — renommer, examiner en modifications suivies, la fenêtre complète des instantanés</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Examiner en modifications suivies…</translation>
    </message>
    <message>
        <source>Open Snapshots Window…</source>
        <translation>Ouvrir la fenêtre des instantanés…</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Replace the text with the selected snapshot (the current text is snapshotted first)</source>
        <translation>Remplacer le texte par l’instantané sélectionné (un instantané du texte actuel est pris d’abord)</translation>
    </message>
    <message>
        <source>No snapshots yet</source>
        <translation>Pas encore d’instantanés</translation>
    </message>
    <message>
        <source>Click + before a big revision; rolling back is one click from here.</source>
        <translation>Cliquez sur + avant une grosse révision ; revenir en arrière est à un clic d’ici.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Select a snapshot to see its text.</source>
        <translation>Sélectionnez un instantané pour voir son texte.</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Comparaison…</translation>
    </message>
    <message>
        <source>Delete this snapshot?</source>
        <translation>Supprimer cet instantané ?</translation>
    </message>
    <message>
        <source>The snapshot is removed from the project. The document itself isn&apos;t changed.</source>
        <translation>L’instantané est retiré du projet. Le document lui-même ne change pas.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Roll back to this snapshot?</source>
        <translation>Revenir à cet instantané ?</translation>
    </message>
    <message>
        <source>Rename Snapshot</source>
        <translation>Renommer l’instantané</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Roll Back…</source>
        <translation>Revenir…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>The snapshot matches the current text.</source>
        <translation>L’instantané correspond au texte actuel.</translation>
    </message>
    <message>
        <source>The document&apos;s text is replaced by the snapshot&apos;s. The current text is kept as a snapshot first (“Before restore”), and %1 works too.</source>
        <translation>Le texte du document est remplacé par celui de l’instantané. Le texte actuel est d’abord gardé comme instantané (« Avant restauration »), et %1 fonctionne aussi.</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotsView</name>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Label (optional)</source>
        <translation>Libellé (facultatif)</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <source>No snapshots yet.</source>
        <translation>Pas encore d’instantanés.</translation>
    </message>
    <message>
        <source>Take one before a big revision — restoring and comparing are always one click from here.</source>
        <translation>Prenez-en un avant une grosse révision — restaurer et comparer sont toujours à un clic d’ici.</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Modifications seulement</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Compare the selected snapshot against the current text or another snapshot</source>
        <translation>Comparer l’instantané sélectionné au texte actuel ou à un autre instantané</translation>
    </message>
    <message>
        <source>Current text</source>
        <translation>Texte actuel</translation>
    </message>
    <message>
        <source>vs current text</source>
        <translation>avec le texte actuel</translation>
    </message>
    <message>
        <source>Select a snapshot to compare it with the current text.</source>
        <translation>Sélectionnez un instantané pour le comparer au texte actuel.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep a Local Copy</source>
        <translation>Garder une copie locale</translation>
    </message>
    <message>
        <source>Copy this snapshot into the project on this computer (it keeps its id, so it lists once)</source>
        <translation>Copier cet instantané dans le projet sur cet ordinateur (il garde son identifiant, il n’apparaît donc qu’une fois)</translation>
    </message>
    <message>
        <source>Review as Changes…</source>
        <translation>Examiner en modifications…</translation>
    </message>
    <message>
        <source>Bring this snapshot in as tracked changes to accept or reject each difference, instead of replacing the text.</source>
        <translation>Reprendre cet instantané en modifications suivies pour accepter ou refuser chaque différence, au lieu de remplacer le texte.</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Snapshots of “%1”</source>
        <translation>Instantanés de « %1 »</translation>
    </message>
    <message>
        <source>On Velto Cloud — taken on the web or another device</source>
        <translation>Sur Velto Cloud — pris sur le Web ou sur un autre appareil</translation>
    </message>
    <message>
        <source>Checking Velto Cloud…</source>
        <translation>Vérification de Velto Cloud…</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Rien de sélectionné</translation>
    </message>
    <message>
        <source>Rename Snapshot</source>
        <translation>Renommer l’instantané</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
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
        <source>Can&apos;t roll back this change</source>
        <translation>Impossible de revenir sur cette modification</translation>
    </message>
    <message>
        <source>The document changed since this comparison was made. The comparison has been refreshed — try again.</source>
        <translation>Le document a changé depuis cette comparaison. La comparaison a été actualisée — réessayez.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Examiner en modifications suivies…</translation>
    </message>
    <message>
        <source>vs %1</source>
        <translation>avec %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SoundOutput</name>
    <message>
        <source>Reading aloud stopped: nothing can be heard, because this computer has no working sound output (no sound server such as PipeWire or PulseAudio, and no sound card). Read Aloud needs one.</source>
        <translation>Lecture à voix haute arrêtée : rien ne peut être entendu, car cet ordinateur n’a pas de sortie son qui fonctionne (aucun serveur de son comme PipeWire ou PulseAudio, et aucune carte son). La lecture à voix haute en a besoin.</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesEditor</name>
    <message>
        <source>Add Span Style</source>
        <translation>Ajouter un style de texte</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Examples: &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Add the same selector more than once to combine looks. Editor only.</source>
        <translation>Exemples : &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Ajoutez le même sélecteur plusieurs fois pour combiner des apparences. Éditeur seulement.</translation>
    </message>
    <message>
        <source>class</source>
        <translation>classe</translation>
    </message>
    <message>
        <source>Use .class, #id, or key=value (for example, v=guide).</source>
        <translation>Utilisez .classe, #id ou clé=valeur (par exemple v=guide).</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Remove this span style</source>
        <translation>Retirer ce style de texte</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesSheet</name>
    <message>
        <source>Span Styles</source>
        <translation>Styles de texte</translation>
    </message>
    <message>
        <source>Span styles</source>
        <translation>Styles de texte</translation>
    </message>
    <message>
        <source>Map Markdown classes to editor-only looks.</source>
        <translation>Associer des classes Markdown à des apparences propres à l’éditeur.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>velto::SpellingPanel</name>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>Guesses:</source>
        <translation>Suggestions :</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Apprendre</translation>
    </message>
    <message>
        <source>&amp;Dictionary:</source>
        <translation>&amp;Dictionnaire :</translation>
    </message>
    <message>
        <source>This &amp;document</source>
        <translation>Ce &amp;document</translation>
    </message>
    <message>
        <source>The whole &amp;project</source>
        <translation>Tout le &amp;projet</translation>
    </message>
    <message>
        <source>The whole &amp;file</source>
        <translation>Tout le &amp;fichier</translation>
    </message>
    <message>
        <source>Use for:</source>
        <translation>Utiliser pour :</translation>
    </message>
    <message>
        <source>Loading the dictionary…</source>
        <translation>Chargement du dictionnaire…</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install one with your package manager (for example hunspell-en-us or hunspell-de-de), then open this panel again.</source>
        <translation>Aucun dictionnaire d’orthographe n’est installé. Installez-en un avec votre gestionnaire de paquets (par exemple hunspell-en-us ou hunspell-fr), puis rouvrez ce panneau.</translation>
    </message>
    <message>
        <source>No misspelled words.</source>
        <translation>Aucun mot mal orthographié.</translation>
    </message>
    <message>
        <source>Not in the dictionary: “%1”</source>
        <translation>Absent du dictionnaire : « %1 »</translation>
    </message>
</context>
<context>
    <name>velto::SprintController</name>
    <message numerus="yes">
        <source>Sprint over — %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint terminé — %1 mot en %2 min</numerusform>
            <numerusform>Sprint terminé — %1 mots en %2 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sprint: %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint : %1 mot en %2 min</numerusform>
            <numerusform>Sprint : %1 mots en %2 min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SprintPill</name>
    <message>
        <source>End the sprint</source>
        <translation>Terminer le sprint</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln word(s)</source>
        <translation>
            <numerusform>+%Ln mot</numerusform>
            <numerusform>+%Ln mots</numerusform>
        </translation>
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
    <name>velto::StorageNoticeBar</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n de plus</numerusform>
            <numerusform>et %n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
    <message>
        <source>Drag to set the exact order pandoc runs filters, citeproc, and pandoc-crossref for this project — e.g. put pandoc-ling above citeproc so example refs resolve first. Writes the project&apos;s compile Defaults file, shared with %1.</source>
        <translation>Faites glisser pour fixer l’ordre exact dans lequel pandoc exécute les filtres, citeproc et pandoc-crossref pour ce projet — par exemple pandoc-ling avant citeproc pour résoudre d’abord les renvois d’exemples. Écrit le fichier de valeurs par défaut du projet, partagé avec %1.</translation>
    </message>
</context>
<context>
    <name>velto::SuggestedEditsSection</name>
    <message>
        <source>Suggested Edit</source>
        <translation>Modification suggérée</translation>
    </message>
    <message>
        <source>Suggested by %1</source>
        <translation>Suggérée par %1</translation>
    </message>
    <message>
        <source>Write the proposal in place of the passage</source>
        <translation>Écrire la proposition à la place du passage</translation>
    </message>
    <message>
        <source>The passage is no longer in the text</source>
        <translation>Le passage n’est plus dans le texte</translation>
    </message>
    <message>
        <source>Leave the text as it is</source>
        <translation>Laisser le texte tel quel</translation>
    </message>
    <message numerus="yes">
        <source>%n suggested edit(s) kept beside the text</source>
        <translation>
            <numerusform>%n modification suggérée conservée à côté du texte</numerusform>
            <numerusform>%n modifications suggérées conservées à côté du texte</numerusform>
        </translation>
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
        <source>Tracked changes are tinted by who made them, using the shared author palette — the same colors as the web.</source>
        <translation>Les modifications suivies sont teintées selon leur auteur, avec la palette d’auteurs partagée — les mêmes couleurs que sur le web.</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>Changes are colored by author — each reviewer&apos;s edits in their own color, insertions underlined and deletions struck through. Your color follows the name set in %1.</source>
        <translation>Les modifications sont colorées par auteur — celles de chaque relecteur dans sa couleur, insertions soulignées et suppressions barrées. Votre couleur suit le nom défini dans %1.</translation>
    </message>
</context>
<context>
    <name>velto::SuggestionsSection</name>
    <message>
        <source>Reject All</source>
        <translation>Tout refuser</translation>
    </message>
    <message>
        <source>Accept All</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <source>Show My Edits</source>
        <translation>Afficher mes modifications</translation>
    </message>
    <message>
        <source>Mark everything you&apos;ve changed since Suggesting was turned on as suggestions to review.</source>
        <translation>Marquer tout ce que vous avez changé depuis l’activation du mode suggestion comme suggestions à examiner.</translation>
    </message>
    <message>
        <source>No suggestions yet. Turn on %1, edit freely, then choose %2 (Ctrl+Alt+Shift+M). Or select text and use %3 (Alt+Shift+M).</source>
        <translation>Pas encore de suggestions. Activez %1, modifiez librement, puis choisissez %2 (Ctrl+Alt+Maj+M). Ou sélectionnez du texte et utilisez %3 (Alt+Maj+M).</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Modification précédente</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Modification suivante</translation>
    </message>
    <message>
        <source>Accept or reject every change in this document</source>
        <translation>Accepter ou refuser chaque modification de ce document</translation>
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
        <source>All authors</source>
        <translation>Tous les auteurs</translation>
    </message>
    <message>
        <source>No suggestions by %1.</source>
        <translation>Aucune suggestion de %1.</translation>
    </message>
    <message>
        <source>Change by %1</source>
        <translation>Modification de %1</translation>
    </message>
</context>
<context>
    <name>velto::SynopsisImage</name>
    <message>
        <source>Double-click to open in the default app</source>
        <translation>Double-cliquer pour ouvrir dans l’application par défaut</translation>
    </message>
</context>
<context>
    <name>velto::TableEditorSheet</name>
    <message>
        <source>Edit Table</source>
        <translation>Modifier le tableau</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Deletes the focused row (or the last one)</source>
        <translation>Supprime la ligne qui a le focus (ou la dernière)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Supprimer la colonne</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
</context>
<context>
    <name>velto::TableOverlay</name>
    <message>
        <source>Rendered table — click to edit its markdown</source>
        <translation>Tableau rendu — cliquez pour modifier son Markdown</translation>
    </message>
</context>
<context>
    <name>velto::TagChipsEditor</name>
    <message>
        <source>Add this existing tag</source>
        <translation>Ajouter ce mot-clé existant</translation>
    </message>
    <message>
        <source>Remove this tag</source>
        <translation>Retirer ce mot-clé</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Add tag — Space or Return commits</source>
        <translation>Ajouter un mot-clé — Espace ou Entrée valide</translation>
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
        <translation>Index des mots-clés</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>No tags yet</source>
        <translation>Pas encore de mots-clés</translation>
    </message>
    <message>
        <source>Add keywords in the inspector, or type #tags straight into the text — both feed one index.</source>
        <translation>Ajoutez des mots-clés dans l’inspecteur, ou tapez des #mots-clés directement dans le texte — les deux alimentent un seul index.</translation>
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
        <source>Rename Tag</source>
        <translation>Renommer le mot-clé</translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation>Le renomme dans les mots-clés de chaque document et dans chaque #mot-clé du texte.</translation>
    </message>
    <message>
        <source>Rename “#%1” Everywhere…</source>
        <translation>Renommer « #%1 » partout…</translation>
    </message>
</context>
<context>
    <name>velto::TargetEditorRow</name>
    <message>
        <source>Goal:</source>
        <translation>Objectif :</translation>
    </message>
    <message>
        <source>words</source>
        <translation>mots</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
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
    <message numerus="yes">
        <source>%Ln word(s) so far</source>
        <translation>
            <numerusform>%Ln mot jusqu’ici</numerusform>
            <numerusform>%Ln mots jusqu’ici</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::TemplateDownload</name>
    <message>
        <source>The template couldn’t be downloaded. Check your connection and try again.</source>
        <translation>Le modèle n’a pas pu être téléchargé. Vérifiez votre connexion et réessayez.</translation>
    </message>
</context>
<context>
    <name>velto::TemplateEditorSheet</name>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Résumé :</translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation>Métadonnées de format (YAML)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The binder structure lives in the template file. To change it, create a project from this template, adjust the binder, and use %1</source>
        <translation>La structure du classeur se trouve dans le fichier du modèle. Pour la changer, créez un projet à partir de ce modèle, ajustez le classeur et utilisez %1</translation>
    </message>
</context>
<context>
    <name>velto::TemplateImportPanel</name>
    <message>
        <source>Import Template</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Velto templates (*.veltotemplate)</source>
        <translation>Modèles Velto (*.veltotemplate)</translation>
    </message>
</context>
<context>
    <name>velto::TemplatePickerDialog</name>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Import Template…</source>
        <translation>Importer un modèle…</translation>
    </message>
    <message>
        <source>Add a .veltotemplate file to My Templates</source>
        <translation>Ajouter un fichier .veltotemplate à Mes modèles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save to Velto Cloud…</source>
        <translation>Enregistrer sur Velto Cloud…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Reset to Built-in</source>
        <translation>Rétablir la version intégrée</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Personnaliser…</translation>
    </message>
</context>
<context>
    <name>velto::TemplateStore</name>
    <message>
        <source>That doesn’t look like a Velto Writer template.</source>
        <translation>Cela ne ressemble pas à un modèle Velto Writer.</translation>
    </message>
    <message>
        <source>The template could not be copied.</source>
        <translation>Le modèle n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>velto::TextFontPicker</name>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>The body font for xelatex/lualatex PDFs. A Unicode-complete face (STIX Two Text, TeX Gyre Termes, DejaVu Serif) sets Greek, subscripts and symbols natively; Latin Modern relies on Velto Writer&apos;s per-character fallbacks. A mainfont in your front matter always wins.</source>
        <translation>La police du texte pour les PDF xelatex/lualatex. Une police Unicode complète (STIX Two Text, TeX Gyre Termes, DejaVu Serif) compose le grec, les indices et les symboles elle-même ; Latin Modern s’appuie sur les substitutions par caractère de Velto Writer. Une mainfont dans l’en-tête du document l’emporte toujours.</translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation>Police du texte :</translation>
    </message>
    <message>
        <source>Font family name, as the font manager shows it</source>
        <translation>Nom de la famille de police, tel que le gestionnaire de polices l’affiche</translation>
    </message>
    <message>
        <source>Not installed here — xelatex will stop with “font not found”.</source>
        <translation>Pas installée ici — xelatex s’arrêtera avec « font not found ».</translation>
    </message>
    <message>
        <source>Latin Modern (LaTeX default)</source>
        <translation>Latin Modern (par défaut de LaTeX)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Autre…</translation>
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
    <name>velto::ToolbarSearchField</name>
    <message>
        <source>Search project…</source>
        <translation>Rechercher dans le projet…</translation>
    </message>
</context>
<context>
    <name>velto::UrlOpening</name>
    <message>
        <source>Couldn’t Open Template</source>
        <translation>Impossible d’ouvrir le modèle</translation>
    </message>
    <message>
        <source>Couldn’t create the project from this template. %1</source>
        <translation>Impossible de créer le projet à partir de ce modèle. %1</translation>
    </message>
    <message>
        <source>Couldn’t Open Link</source>
        <translation>Impossible d’ouvrir le lien</translation>
    </message>
    <message>
        <source>Velto Writer can’t open links of this kind.</source>
        <translation>Velto Writer ne peut pas ouvrir ce type de lien.</translation>
    </message>
    <message>
        <source>Couldn’t Open Project</source>
        <translation>Impossible d’ouvrir le projet</translation>
    </message>
    <message>
        <source>The project %1 is no longer where it was, so its documents were taken out of the desktop’s search.</source>
        <translation>Le projet %1 n’est plus là où il était ; ses documents ont donc été retirés de la recherche du bureau.</translation>
    </message>
    <message>
        <source>Could Not Import Template</source>
        <translation>Impossible d’importer le modèle</translation>
    </message>
    <message>
        <source>Template Imported</source>
        <translation>Modèle importé</translation>
    </message>
    <message>
        <source>%1 was added to My Templates — choose it in %2 (Ctrl+Shift+N).</source>
        <translation>%1 a été ajouté à Mes modèles — choisissez-le dans %2 (Ctrl+Maj+N).</translation>
    </message>
    <message>
        <source>A project already exists at that location. Choose a different name or location.</source>
        <translation>Un projet existe déjà à cet emplacement. Choisissez un autre nom ou un autre emplacement.</translation>
    </message>
</context>
<context>
    <name>velto::VeltoApplication</name>
    <message>
        <source>Couldn’t Open</source>
        <translation>Impossible d’ouvrir</translation>
    </message>
    <message>
        <source>Create a Project from Template</source>
        <translation>Créer un projet à partir d’un modèle</translation>
    </message>
    <message>
        <source>Create Project</source>
        <translation>Créer le projet</translation>
    </message>
    <message>
        <source>Velto projects (*.velto)</source>
        <translation>Projets Velto (*.velto)</translation>
    </message>
    <message>
        <source>Preferences Not Restored</source>
        <translation>Préférences non restaurées</translation>
    </message>
    <message>
        <source>Unsaved Text Kept in Memory</source>
        <translation>Texte non enregistré gardé en mémoire</translation>
    </message>
    <message numerus="yes">
        <source>When Velto Writer last ended, text that no disk would take was kept in memory, where it stays only until you log out: %n file(s) in %1. Copy them somewhere safe now.</source>
        <translation>
            <numerusform>À la dernière fermeture de Velto Writer, le texte qu’aucun disque n’acceptait a été gardé en mémoire, où il ne reste que jusqu’à la fin de la session : %n fichier dans %1. Copiez-le maintenant en lieu sûr.</numerusform>
            <numerusform>À la dernière fermeture de Velto Writer, le texte qu’aucun disque n’acceptait a été gardé en mémoire, où il ne reste que jusqu’à la fin de la session : %n fichiers dans %1. Copiez-les maintenant en lieu sûr.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::VeltoMCPSetupView</name>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add Projects…</source>
        <translation>Ajouter des projets…</translation>
    </message>
    <message>
        <source>Select a .velto project or a folder containing projects.</source>
        <translation>Sélectionnez un projet .velto ou un dossier contenant des projets.</translation>
    </message>
    <message>
        <source>Add Open Projects</source>
        <translation>Ajouter les projets ouverts</translation>
    </message>
    <message>
        <source>Serve on this computer</source>
        <translation>Servir sur cet ordinateur</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>The port on 127.0.0.1 the server listens on; it applies when the server starts.</source>
        <translation>Le port sur 127.0.0.1 où le serveur écoute ; il s’applique au démarrage du serveur.</translation>
    </message>
    <message>
        <source>Allow comments and tracked suggestions over HTTP</source>
        <translation>Autoriser les commentaires et les suggestions suivies via HTTP</translation>
    </message>
    <message>
        <source>Copy HTTP client configuration</source>
        <translation>Copier la configuration du client HTTP</translation>
    </message>
    <message>
        <source>Copy bearer token</source>
        <translation>Copier le jeton Bearer</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Write the HTTP client configuration to a file readable only by you.</source>
        <translation>Écrire la configuration du client HTTP dans un fichier que vous seul pouvez lire.</translation>
    </message>
    <message>
        <source>The copied configuration includes the access token. Sharing stops when you quit Velto.</source>
        <translation>La configuration copiée contient le jeton d’accès. Le partage s’arrête quand vous quittez Velto.</translation>
    </message>
    <message>
        <source>Starting server…</source>
        <translation>Démarrage du serveur…</translation>
    </message>
    <message>
        <source>Command-line server (stdio)</source>
        <translation>Serveur en ligne de commande (stdio)</translation>
    </message>
    <message>
        <source>Velto includes a bundled velto-mcp server. Add the projects you want to share with Claude Desktop, Claude Code, Codex, or another MCP client; set a custom executable path only if needed.</source>
        <translation>Velto inclut un serveur velto-mcp. Ajoutez les projets que vous voulez partager avec Claude Desktop, Claude Code, Codex ou un autre client MCP ; n’indiquez un chemin d’exécutable personnalisé qu’en cas de besoin.</translation>
    </message>
    <message>
        <source>Custom velto-mcp path (optional)</source>
        <translation>Chemin personnalisé de velto-mcp (facultatif)</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose velto-mcp</source>
        <translation>Choisir velto-mcp</translation>
    </message>
    <message>
        <source>Use Bundled</source>
        <translation>Utiliser celui fourni</translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation>Accès en lecture seule</translation>
    </message>
    <message>
        <source>When enabled, the generated config removes comment, suggestion, and reference-writing tools.</source>
        <translation>Si c’est activé, la configuration produite retire les outils qui écrivent des commentaires, des suggestions et des références.</translation>
    </message>
    <message>
        <source>Generated MCP client configuration</source>
        <translation>Configuration du client MCP produite</translation>
    </message>
    <message>
        <source>Copy client config</source>
        <translation>Copier la configuration du client</translation>
    </message>
    <message>
        <source>The MCP client launches velto-mcp directly; Velto Writer needn&apos;t be running.</source>
        <translation>Le client MCP lance velto-mcp directement ; Velto Writer n’a pas besoin d’être ouvert.</translation>
    </message>
    <message>
        <source>No project scopes added. The server can access only projects listed here.</source>
        <translation>Aucune portée de projet ajoutée. Le serveur n’accède qu’aux projets listés ici.</translation>
    </message>
    <message>
        <source>Remove project scope</source>
        <translation>Retirer la portée de projet</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Save MCP client configuration</source>
        <translation>Enregistrer la configuration du client MCP</translation>
    </message>
    <message>
        <source>Couldn’t Save</source>
        <translation>Impossible d’enregistrer</translation>
    </message>
    <message>
        <source>Add Velto project scopes</source>
        <translation>Ajouter des portées de projets Velto</translation>
    </message>
</context>
<context>
    <name>velto::VersionBrowserView</name>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Full Text</source>
        <translation>Texte complet</translation>
    </message>
    <message>
        <source>Changes compares this version with the text in the editor now</source>
        <translation>Modifications compare cette version au texte actuel de l’éditeur</translation>
    </message>
    <message>
        <source>No earlier versions of this document.</source>
        <translation>Aucune version antérieure de ce document.</translation>
    </message>
    <message>
        <source>Versions are recorded as the document autosaves — on this computer and, via the project&apos;s synced history, on your other devices too.</source>
        <translation>Les versions sont enregistrées à chaque enregistrement automatique du document — sur cet ordinateur et, via l’historique synchronisé du projet, sur vos autres appareils aussi.</translation>
    </message>
    <message>
        <source>Restoring replaces the editor text — one undoable edit; the current text becomes a version itself on the next save.</source>
        <translation>Restaurer remplace le texte de l’éditeur — une modification annulable ; le texte actuel devient lui-même une version au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Review as Tracked Changes</source>
        <translation>Examiner en modifications suivies</translation>
    </message>
    <message>
        <source>Bring this version in as tracked changes so you can accept or reject each difference, instead of replacing the text outright.</source>
        <translation>Reprendre cette version en modifications suivies pour accepter ou refuser chaque différence, au lieu de remplacer tout le texte.</translation>
    </message>
    <message>
        <source>Restore This Version</source>
        <translation>Restaurer cette version</translation>
    </message>
    <message>
        <source>Versions of “%1”</source>
        <translation>Versions de « %1 »</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Date inconnue</translation>
    </message>
    <message>
        <source>Identical to the current text</source>
        <translation>Identique au texte actuel</translation>
    </message>
    <message>
        <source>Select a version to preview it.</source>
        <translation>Sélectionnez une version pour la prévisualiser.</translation>
    </message>
    <message>
        <source>Select a version to see what changed.</source>
        <translation>Sélectionnez une version pour voir ce qui a changé.</translation>
    </message>
    <message>
        <source>This version matches the current text exactly.</source>
        <translation>Cette version correspond exactement au texte actuel.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier version(s)</source>
        <translation>
            <numerusform>%n version antérieure</numerusform>
            <numerusform>%n versions antérieures</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced history</source>
        <translation>Historique synchronisé</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Copie de conflit</translation>
    </message>
    <message>
        <source>compared with the editor now</source>
        <translation>comparé au texte actuel de l’éditeur</translation>
    </message>
</context>
<context>
    <name>velto::VersionsInspectorPane</name>
    <message>
        <source>File History</source>
        <translation>Historique du fichier</translation>
    </message>
    <message>
        <source>Look for versions again</source>
        <translation>Rechercher à nouveau des versions</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Full Text</source>
        <translation>Texte complet</translation>
    </message>
    <message>
        <source>Changes compares the version with the text in the editor now</source>
        <translation>Modifications compare la version au texte actuel de l’éditeur</translation>
    </message>
    <message>
        <source>More — review as tracked changes, the full version browser</source>
        <translation>Plus — examiner en modifications suivies, le navigateur complet des versions</translation>
    </message>
    <message>
        <source>Review as Tracked Changes…</source>
        <translation>Examiner en modifications suivies…</translation>
    </message>
    <message>
        <source>Open Version Browser…</source>
        <translation>Ouvrir le navigateur des versions…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Replace the text with this version (undoable)</source>
        <translation>Remplacer le texte par cette version (annulable)</translation>
    </message>
    <message>
        <source>Versions are recorded as the document autosaves — on this computer and, through the project&apos;s synced history, on your other devices.</source>
        <translation>Les versions sont enregistrées à chaque enregistrement automatique du document — sur cet ordinateur et, via l’historique synchronisé du projet, sur vos autres appareils.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Copie en conflit</translation>
    </message>
    <message>
        <source>Synced history</source>
        <translation>Historique synchronisé</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Looking for versions…</source>
        <translation>Recherche des versions…</translation>
    </message>
    <message>
        <source>No earlier versions</source>
        <translation>Aucune version antérieure</translation>
    </message>
    <message>
        <source>Select a version to see it.</source>
        <translation>Sélectionnez une version pour la voir.</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>Restaurer cette version ?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>This version matches the current text.</source>
        <translation>Cette version correspond au texte actuel.</translation>
    </message>
    <message>
        <source>The document&apos;s text is replaced by this version — one edit you can undo; the current text is kept as a snapshot first (“Before restore”).</source>
        <translation>Le texte du document est remplacé par cette version — une modification que vous pouvez annuler ; le texte actuel est d’abord gardé comme instantané (« Avant restauration »).</translation>
    </message>
</context>
<context>
    <name>velto::VoiceChoiceModel</name>
    <message>
        <source>Automatic (best installed)</source>
        <translation>Automatique (la meilleure installée)</translation>
    </message>
    <message>
        <source>Loading voices…</source>
        <translation>Chargement des voix…</translation>
    </message>
</context>
<context>
    <name>velto::WebCaptureSheet</name>
    <message>
        <source>Capture Web Page</source>
        <translation>Capturer une page web</translation>
    </message>
    <message>
        <source>Saves a readable snapshot of the page&apos;s text into Research, with the source link and capture date — safe from link rot, searchable like any note.</source>
        <translation>Enregistre un instantané lisible du texte de la page dans Recherche, avec le lien source et la date de capture — à l’abri des liens morts, consultable comme n’importe quelle note.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
</context>
<context>
    <name>velto::WebPageCapture</name>
    <message>
        <source>The page couldn&apos;t be captured: it took longer than %1 seconds.</source>
        <translation>La page n’a pas pu être capturée : cela a pris plus de %1 secondes.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a web address.</source>
        <translation>Cela ne ressemble pas à une adresse web.</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: it is larger than %1 MB.</source>
        <translation>La page n’a pas pu être récupérée : elle dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: %1</source>
        <translation>La page n’a pas pu être récupérée : %1</translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched (HTTP %1).</source>
        <translation>La page n’a pas pu être récupérée (HTTP %1).</translation>
    </message>
    <message>
        <source>No readable text found on that page — it may be fully script-rendered. Try printing it to PDF and importing that.</source>
        <translation>Aucun texte lisible trouvé sur cette page — elle est peut-être entièrement produite par des scripts. Essayez de l’imprimer en PDF et d’importer celui-ci.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the page into Research.</source>
        <translation>La page n’a pas pu être enregistrée dans Recherche.</translation>
    </message>
    <message>
        <source>Captured “%1” into Research</source>
        <translation>« %1 » capturée dans Recherche</translation>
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
        <translation>Réponse de l’assistant</translation>
    </message>
</context>
<context>
    <name>velto::WindowManager</name>
    <message>
        <source>A template package is imported, not opened as a project.</source>
        <translation>Un paquet de modèle s’importe ; il ne s’ouvre pas comme projet.</translation>
    </message>
</context>
<context>
    <name>velto::WindowPin</name>
    <message>
        <source>— works under X11 only</source>
        <translation>— ne fonctionne que sous X11</translation>
    </message>
    <message>
        <source>Pin window on top</source>
        <translation>Épingler la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation>Garder cette fenêtre au premier plan (épingler)</translation>
    </message>
    <message>
        <source>Unpin window</source>
        <translation>Désépingler la fenêtre</translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation>Ne plus garder cette fenêtre au premier plan</translation>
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
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Commentaires et suggestions</translation>
    </message>
    <message>
        <source>Show the comments and suggested changes on this document</source>
        <translation>Afficher les commentaires et modifications suggérées de ce document</translation>
    </message>
    <message>
        <source>Bibliography</source>
        <translation>Bibliographie</translation>
    </message>
    <message>
        <source>Show the project&apos;s bibliography — search, cite, add references</source>
        <translation>Afficher la bibliographie du projet — rechercher, citer, ajouter des références</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Show the inspector — synopsis, notes, metadata (Alt+Ctrl+I)</source>
        <translation>Afficher l’inspecteur — synopsis, notes, métadonnées (Alt+Ctrl+I)</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Show the writing assistant — chat, rewrite, review</source>
        <translation>Afficher l’assistant d’écriture — discussion, réécriture, relecture</translation>
    </message>
</context>
<context>
    <name>velto::WordReviewImport</name>
    <message>
        <source>Reading “%1”…</source>
        <translation>Lecture de « %1 »…</translation>
    </message>
    <message>
        <source>Converting it with pandoc…</source>
        <translation>Conversion avec pandoc…</translation>
    </message>
    <message>
        <source>Reading the comments and tracked changes…</source>
        <translation>Lecture des commentaires et modifications suivies…</translation>
    </message>
    <message>
        <source>Finding the passages in your documents (%1 of %2)…</source>
        <translation>Recherche des passages dans vos documents (%1 sur %2)…</translation>
    </message>
    <message>
        <source>Writing into the documents…</source>
        <translation>Écriture dans les documents…</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Import Word Review</source>
        <translation>Importer la révision Word</translation>
    </message>
    <message>
        <source>Word Review Imported</source>
        <translation>Révision Word importée</translation>
    </message>
    <message>
        <source>Import cancelled — nothing came in from “%1”</source>
        <translation>Import annulé — rien n’est arrivé de « %1 »</translation>
    </message>
</context>
<context>
    <name>velto::WordReviewImportWindow</name>
    <message>
        <source>Import Review from Word</source>
        <translation>Importer la révision depuis Word</translation>
    </message>
    <message>
        <source>Importing the review in “%1”</source>
        <translation>Importation de la révision dans « %1 »</translation>
    </message>
</context>
<context>
    <name>velto::WorkflowSettingsTab</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Rename what each color means in this project. Empty = the color&apos;s own name.</source>
        <translation>Renommez ce que chaque couleur signifie dans ce projet. Vide = le nom propre de la couleur.</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Statuts</translation>
    </message>
    <message>
        <source>The workflow steps offered everywhere a status is set.</source>
        <translation>Les étapes de travail proposées partout où un statut se règle.</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Ajouter un statut</translation>
    </message>
    <message>
        <source>Use Defaults</source>
        <translation>Utiliser les valeurs par défaut</translation>
    </message>
    <message>
        <source>Restore the built-in status list</source>
        <translation>Rétablir la liste des statuts intégrée</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Remove this status</source>
        <translation>Retirer ce statut</translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryChart</name>
    <message numerus="yes">
        <source>%1: %Ln word(s)</source>
        <translation>
            <numerusform>%1 : %Ln mot</numerusform>
            <numerusform>%1 : %Ln mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryView</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Meilleur jour</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>il y a 30 jours</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>Words you write each day will chart here.</source>
        <translation>Les mots que vous écrivez chaque jour s’afficheront ici en graphique.</translation>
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
    <message>
        <source>Turns off the on-screen presence layers only — you stay connected and your edits still sync in real time. Authorship colours are turned on per window in %1.</source>
        <translation>Désactive uniquement les calques de présence à l’écran — vous restez connecté et vos modifications se synchronisent toujours en temps réel. Les couleurs d’auteur s’activent par fenêtre dans %1.</translation>
    </message>
    <message>
        <source>Your own words and phrases to flag — one per line, or comma-separated. Matched whole-word, ignoring case. Switch the category on in %1.</source>
        <translation>Vos propres mots et expressions à signaler — un par ligne, ou séparés par des virgules. Mots entiers, sans tenir compte de la casse. Activez la catégorie dans %1.</translation>
    </message>
    <message>
        <source>%1 reads once a speech engine is installed.</source>
        <translation>%1 lit à voix haute dès qu’un moteur vocal est installé.</translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetChooser</name>
    <message>
        <source>Writing Style</source>
        <translation>Style d’écriture</translation>
    </message>
    <message>
        <source>How do you like to write?</source>
        <translation>Comment aimez-vous écrire ?</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Décider plus tard</translation>
    </message>
    <message>
        <source>Velto Writer can look like a plain-text Markdown editor, like a word processor, or something in between. Pick a starting point — you can change it, or any single setting, in %1.</source>
        <translation>Velto Writer peut ressembler à un éditeur Markdown en texte brut, à un traitement de texte, ou à quelque chose entre les deux. Choisissez un point de départ — vous pourrez le changer, ou n’importe quel réglage, dans %1.</translation>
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
        <translation>Ajouter une référence depuis Zotero</translation>
    </message>
    <message>
        <source>Searches the Zotero library on this computer. Nothing goes over the network, and nothing is written back to Zotero.</source>
        <translation>Recherche dans la bibliothèque Zotero de cet ordinateur. Rien ne passe par le réseau, et rien n’est réécrit dans Zotero.</translation>
    </message>
    <message>
        <source>Author, title, or year</source>
        <translation>Auteur, titre ou année</translation>
    </message>
    <message>
        <source>Open Zotero</source>
        <translation>Ouvrir Zotero</translation>
    </message>
    <message>
        <source>Bring Zotero forward — to fix an entry before taking it</source>
        <translation>Amener Zotero au premier plan — pour corriger une entrée avant de la prendre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation>Ajouter à la bibliographie</translation>
    </message>
</context>
</TS>
