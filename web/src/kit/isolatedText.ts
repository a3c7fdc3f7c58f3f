// A service text inside a text of ours where no element can stand (an option,
// an attribute): wrapped in the isolating marks, so a direction override in it
// stops at its end, as in `<bdi>`.
export const isolatedText = (text: string): string => `\u2068${text}\u2069`
