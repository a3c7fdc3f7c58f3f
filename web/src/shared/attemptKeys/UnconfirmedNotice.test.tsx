import { render, screen } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import type { Check } from './keyedWrite.ts'
import type { WritePhase } from './keyedWrite.ts'
import { UnconfirmedNotice } from './UnconfirmedNotice.tsx'

// After no answer the notice says only what is true of the write: the promise
// of no double only under a key the service knows it by.
describe('the notice of a write without an answer', () => {
  it.each<{ phase: WritePhase; check: Check | null; recorded: boolean; text: string | null }>([
    { phase: 'unconfirmed', check: 'keyed', recorded: false, text: 'No answer came back, so this may already be recorded: what the service holds now is shown. Retry sends exactly the same again; pressing it will not record it twice.' },
    { phase: 'unconfirmed', check: 'absent', recorded: false, text: 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.' },
    { phase: 'unconfirmed', check: 'unknown', recorded: false, text: 'No answer came back, and the page cannot tell whether it was recorded. Check the day’s evacuations first: Retry sends it again, and if the first was recorded it is recorded twice.' },
    { phase: 'open', check: null, recorded: true, text: 'No answer came back, but the service holds it. It was recorded.' },
    { phase: 'checking', check: null, recorded: false, text: 'No answer came back. Checking what the service recorded…' },
    { phase: 'open', check: null, recorded: false, text: null },
  ])('$phase, $check, recorded $recorded', ({ phase, check, recorded, text }) => {
    const { container } = render(<UnconfirmedNotice write={{ phase, check, recorded, where: 'the day’s evacuations', startAgain: () => undefined }} onRetry={() => undefined} />)
    if (text === null) expect(container.innerHTML).toBe('')
    else expect(screen.getByText(text)).toBeTruthy()
    expect(container.textContent.includes('will not record it twice')).toBe(check === 'keyed')
  })
})
