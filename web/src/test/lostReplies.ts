import { fireEvent, screen } from '@testing-library/react'
import { expect, it } from 'vitest'
import type { OnceCut } from './fakeRoute.ts'

// A write the service knows by no key, whose reply is lost: the page reads
// back before anything goes again. Landed, it says so and sends nothing more;
// never arrived, it says so and Retry makes it once.
export interface LostReplyCase<Data> {
  name: string
  // The route ("METHOD /path") that loses its next answer.
  route: string
  // The user's steps up to the write's first send.
  act: () => Promise<void>
  // The page's words once the write is confirmed.
  done: string
  // What one of it looks like in the service.
  once: (data: Data) => unknown
  expected: unknown
}

export function itReadsBackLostReplies<Data, Extra>(cases: (LostReplyCase<Data> & Extra)[], start: (write: LostReplyCase<Data> & Extra, cut: OnceCut) => Data): void {
  it.each(cases)('$name that landed is found by reading back and told as recorded', async (write) => {
    const data = start(write, 'applied, then cut')
    await write.act()
    expect(await screen.findByText(`No answer came back, but the service holds it. It was recorded. ${write.done}.`)).toBeTruthy()
    expect(write.once(data)).toEqual(write.expected)
  })

  it.each(cases)('$name that never arrived is said not recorded, and Retry makes it once', async (write) => {
    const data = start(write, 'cut before the service')
    await write.act()
    await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
    expect(await screen.findByText(write.done)).toBeTruthy()
    expect(write.once(data)).toEqual(write.expected)
  })
}
