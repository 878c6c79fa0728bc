"""A story script reader for the content tool: parses a script the way the game does
and steps it under given check answers, so that the tool can prove every script it
writes (and every hand-written one) plays to an end before the game ever sees it."""

LINE_KINDS = (
    "meta", "fadeIn", "fadeOut", "text", "music", "gauge", "living", "chest", "shop",
    "check", "success", "fail", "save", "load", "ifDead", "goal", "bg",
)
LIFES = ("heart", "energy", "money")
SPECS = ("visual", "body", "intel", "luck")
EMOTICONS = ("!", "?", "!?", "qp", "///", "#", "...", "@@", "|||", "U", "^", "&", "+", "-")


class ScriptError(Exception):
    """A script the game would refuse, with the file and line it came from."""

    def __init__(self, where, line_no, message):
        super().__init__(f"{where}:{line_no}: {message}")
        self.line_no = line_no


class Line:
    """One played line: its kind and payload, and the script line it came from."""

    def __init__(self, kind, line_no, **payload):
        self.kind = kind
        self.line_no = line_no
        self.__dict__.update(payload)

    def __repr__(self):
        return f"Line({self.kind}@{self.line_no})"


def _is_int(token):
    body = token[1:] if token[:1] in "+-" else token
    return body.isdigit() and body.isascii()


# A character line may name its speaker by the part the hero plays in the run.
PARTS = ("{player}", "{target}")


def convert(text, player, target, floor):
    return text.replace("{player}", player).replace("{target}", target).replace("{floor}", floor)


class Story:
    """A parsed script with the game's stepping rules (cursor, check order, retry)."""

    def __init__(self, text, where="<script>", player="{player}", target="{target}",
                 check_order=(), player_id=0, target_id=1, floor="{floor}"):
        self.where = where
        self.title = None
        self.background = None
        self.music = None
        self.curtain = False
        self.actors = []
        self.lines = []
        self.metas = 0
        self.dead_message = ""
        self.check_result = "yet"
        self.check_order = list(check_order)
        names = (player, target, floor)
        in_block = False
        for no, raw in enumerate(text.split("\n"), start=1):
            tokens = [t for t in raw.strip().split(" ") if t]
            if not tokens or tokens[0].startswith("//"):
                continue
            if tokens[0] == "/*":
                in_block = True
                continue
            if tokens[0] == "*/":
                in_block = False
                continue
            if in_block:
                continue
            head = tokens[0]
            if _is_int(head) or head in PARTS:
                if len(tokens) < 3:
                    raise ScriptError(where, no, "a character line needs a hero, a balloon and a text")
                part = head if head in PARTS else None
                hero = {"{player}": player_id, "{target}": target_id}.get(head) if part else int(head)
                balloon, said = tokens[1], tokens[2]
                if balloon == "(":
                    said = "(" + said + ")"
                emo = tokens[3] if len(tokens) > 3 else ""
                self.lines.append(Line("text", no, text=convert(said, *names),
                                       hero=hero, part=part, balloon=balloon, emoticon=emo,
                                       extra=tokens[4:]))
                if hero not in self.actors:
                    self.actors.append(hero)
            elif head in LINE_KINDS:
                self._instruction(head, tokens, no, names)
            else:
                self.lines.append(Line("text", no, text=convert(raw, *names), hero=-1,
                                       part=None, balloon="", emoticon="", extra=[]))
        if not self.lines:
            raise ScriptError(where, len(text.split("\n")), "the script has no line to play")
        self.cursor = 0
        self.shown = self.lines[0] if self._is_text(self.lines[0]) else None

    @staticmethod
    def _is_text(line):
        return line.kind == "text" and hasattr(line, "hero")

    def _instruction(self, head, tokens, no, names):
        def second(what):
            if len(tokens) < 2:
                raise ScriptError(self.where, no, f"'{head}' needs {what}")
            return tokens[1]

        if head == "meta":
            if len(tokens) < 4:
                raise ScriptError(self.where, no, "'meta' needs a title, a background and a music")
            self.title, self.background = tokens[1], tokens[2]
            self.music = None if tokens[3] == "silent" else tokens[3]
            self.curtain = len(tokens) > 4 and tokens[4] == "curtainOn"
            self.metas += 1
        elif head == "music":
            self.lines.append(Line("music", no, name=second("a clip name")))
        elif head == "bg":
            self.lines.append(Line("bg", no, name=second("a background name")))
        elif head == "gauge":
            lifes = [t for t in tokens[1:] if t in LIFES]
            specs = [t for t in tokens[1:] if t not in LIFES and t in SPECS]
            self.lines.append(Line("gauge", no, lifes=set(lifes), specs=set(specs),
                                   extra=[t for t in tokens[1:] if t not in LIFES + SPECS]))
        elif head == "check":
            spec = second("a spec")
            if spec not in SPECS:
                raise ScriptError(self.where, no, f"'{spec}' is not a spec")
            self.lines.append(Line("check", no, spec=spec))
        elif head in ("ifDead", "goal"):
            self.lines.append(Line(head, no, message=convert(second("a message"), *names)))
        else:
            self.lines.append(Line(head, no))

    # Stepping, as the story screen does it.
    def done(self):
        if self.cursor >= len(self.lines):
            return True
        return (self.lines[self.cursor].kind in ("success", "fail", "check")
                and self.check_result == "done")

    def step(self):
        self.cursor += 1
        if self.done():
            return None
        line = self.lines[self.cursor]
        if self._is_text(line):
            self.shown = line
        if line.kind == "check" and self.check_order:
            self._step_to_check()
            line = self.lines[self.cursor]
        if line.kind in ("success", "fail"):
            self._step_to_result()
            return self.step()
        if line.kind == "ifDead":
            self.dead_message = line.message
            return self.step()
        if line.kind == "save":
            return self.step()
        if line.kind == "load":
            while self.cursor >= 0 and self.lines[self.cursor].kind != "save":
                self.cursor -= 1
            if self.cursor < 0:
                raise ScriptError(self.where, line.line_no, "'load' with no 'save' before it")
            self.check_result = "yet"
            return self.step()
        return line

    def check_done(self, success):
        self.check_result = "success" if success else "fail"

    def _step_to_check(self):
        want = self.check_order[0]
        start = self.lines[self.cursor].line_no
        while self.cursor < len(self.lines):
            line = self.lines[self.cursor]
            if line.kind == "check" and line.spec == want:
                self.check_order = self.check_order[1:] + [want]
                return
            self.cursor += 1
        raise ScriptError(self.where, start, f"no 'check {want}' block after this check")

    def _step_to_result(self):
        want = "success" if self.check_result == "success" else "fail"
        start = self.lines[self.cursor].line_no
        while self.cursor < len(self.lines):
            if self.lines[self.cursor].kind == want:
                self.check_result = "done"
                return
            self.cursor += 1
        raise ScriptError(self.where, start, f"no '{want}' marker after this check")


def play(text, where, answers, check_order=()):
    """Plays a script, answering its checks in turn from answers (True for success).
    Returns the lines played (the first shown line included), the story, and whether
    it ended: False when a check was reached with no answer left (a retry loop)."""
    story = Story(text, where, check_order=check_order)
    played = [story.shown] if story.shown else []
    answers = list(answers)
    while True:
        line = story.step()
        if line is None:
            return played, story, True
        played.append(line)
        if line.kind == "check":
            if not answers:
                return played, story, False
            story.check_done(answers.pop(0))
        if line.kind == "goal":
            return played, story, True
