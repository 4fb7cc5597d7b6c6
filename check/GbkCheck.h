#pragma once

class CheckContext;

// not-gbk: characters the ANSI code page lacks, which a save turns into "?".
void CheckGbk(CheckContext& context);
