import type { Check } from './keyedWrite.ts'

// What the page says of a write that got no answer.

export const CheckingText = 'No answer came back. Checking what the service recorded…'
export const UnconfirmedText =
  'No answer came back, so this may already be recorded: what the service holds now is shown. Retry sends exactly the same again; pressing it will not record it twice.'
export const AbsentText = 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.'
export const unknownText = (where: string | null): string =>
  `No answer came back, and the page cannot tell whether it was recorded. Check ${where ?? 'what the service holds'} first: Retry sends it again, and if the first was recorded it is recorded twice.`
export const RecordedText = 'It was recorded.'
export const RecordedNoticeText = `No answer came back, but the service holds it. ${RecordedText}`
// A write found recorded after no answer is told in the house words first, then in its own sentence.
export const recordedNotice = (own: string): string => `${RecordedNoticeText} ${own}`
export const StartAgainText = 'To change anything, start again: the first may have been recorded, and what you send after starting again is recorded as new.'
export const ChangedText = 'This was sent without an answer and may already be recorded. Retry it unchanged, or start again to send a changed one.'

// The text of a locked body: the promise of no double only under a service key.
export const lockedText = (check: Check | null | undefined, where: string | null | undefined): string =>
  check === 'absent' ? AbsentText : check === 'unknown' ? unknownText(where ?? null) : UnconfirmedText

