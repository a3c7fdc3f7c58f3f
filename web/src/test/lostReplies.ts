import { fireEvent, screen, waitFor, within } from '@testing-library/react'
import { afterEach, expect, it } from 'vitest'
import { cutOnce, type FakeRequest, type FakeRoute, type OnceCut } from './fakeRoute.ts'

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

// A dialog whose write never reached the service, closed and opened again.
export interface ReopenedWrite {
  // Opens the dialog again, as the user did at first.
  reopen: () => Promise<void>
  // Its fields by label: as the held body shows them, and after "Start again".
  shown: Record<string, string>
  fresh: Record<string, string>
}

const fieldsOf = (fields: Record<string, string>) =>
  Object.keys(fields).map((label) => {
    const field = screen.getByLabelText<HTMLInputElement>(label)
    return [label, field.value, field.matches(':disabled')]
  })

export function itShowsHeldWritesReopened<Data, Extra>(cases: (LostReplyCase<Data> & ReopenedWrite & Extra)[], start: (write: LostReplyCase<Data> & Extra, lose: <State>(routes: readonly FakeRoute<State>[]) => FakeRoute<State>[]) => Data): void {
  // The named route loses its first request before the service, and keeps every body sent to it.
  const losing = (route: string, sent: unknown[]) => <State,>(routes: readonly FakeRoute<State>[]): FakeRoute<State>[] =>
    cutOnce(routes, route, 'cut before the service').map((entry) => (`${entry.method} ${entry.path}` === route ? { ...entry, answer: (state: State, request: FakeRequest) => { sent.push(request.body); return entry.answer(state, request) } } : entry))
  const reopened = async (write: LostReplyCase<Data> & ReopenedWrite & Extra, sent: unknown[]): Promise<Data> => {
    const data = start(write, losing(write.route, sent))
    await write.act()
    await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
    fireEvent.click(screen.getAllByRole('button', { name: 'Cancel' }).at(-1) as HTMLElement)
    await waitFor(() => { expect(screen.queryByRole('button', { name: 'Retry' })).toBeNull() })
    await write.reopen()
    await screen.findByRole('button', { name: 'Retry' })
    return data
  }

  // An attempt a failed case left held would be restored by the next one.
  afterEach(() => { sessionStorage.clear() })

  it.each(cases)('$name held unanswered shows, opened again, the fields it sent, locked, and Retry sends exactly it once', async (write) => {
    const sent: unknown[] = []
    const data = await reopened(write, sent)
    expect(fieldsOf(write.shown)).toEqual(Object.entries(write.shown).map(([label, value]) => [label, value, true]))
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
    // An earlier case's toast of the same words may still show: the record tells it done.
    await waitFor(() => { expect(write.once(data)).toEqual(write.expected) })
    await waitFor(() => { expect(screen.queryByRole('button', { name: 'Retry' })).toBeNull() })
    expect((await screen.findAllByText(write.done)).length).toBeGreaterThan(0)
    expect(sent).toHaveLength(2)
    expect(sent[1]).toEqual(sent[0])
  })

  it.each(cases)('$name held unanswered and opened again starts again from a fresh form', async (write) => {
    await reopened(write, [])
    fireEvent.click(screen.getByRole('button', { name: 'Start again' }))
    await waitFor(() => { expect(fieldsOf(write.fresh)).toEqual(Object.entries(write.fresh).map(([label, value]) => [label, value, false])) })
  })
}

// A case of a table, found by its name, with more of it.
export function named<Case extends { name: string }, More>(cases: readonly Case[], name: string, more: More): Case & More {
  const found = cases.find((entry) => entry.name === name)
  if (found === undefined) throw new Error(`No case is named ${name}`)
  return { ...found, ...more }
}

// A confirmation offered on each row of a list, whose write the service knows by no key.
export interface RowWrite<Data> {
  name: string
  // The write's route ("METHOD /path/:id") and the list read back after no answer ("GET /path").
  route: string
  list: string
  // Two rows, as the list names them.
  rows: readonly [string, string]
  // Opens a row's question, as its button in the list does.
  open: (row: string) => Promise<void>
  // The question's confirming button.
  confirm: string
  done: string
  // What the service holds of both rows, once each has gone once.
  once: (data: Data) => unknown
  expected: unknown
}

// The first send loses its answer: before the service, or after it applied it
// with the next read of the list lost too, so the page cannot tell.
export type RowCut = 'cut before the service' | 'applied, then cut, read lost'

export function itKeepsEachRowsAttempt<Data, Extra>(cases: (RowWrite<Data> & Extra)[], start: (write: RowWrite<Data> & Extra, lose: <State>(routes: readonly FakeRoute<State>[]) => FakeRoute<State>[]) => Data): void {
  const losing = (write: RowWrite<Data>, cut: RowCut, sent: { path: string; body: unknown }[]) => <State,>(routes: readonly FakeRoute<State>[]): FakeRoute<State>[] => {
    let readLost = false
    return cutOnce(routes, write.route, cut === 'cut before the service' ? cut : 'applied, then cut').map((entry) => {
      const name = `${entry.method} ${entry.path}`
      if (name === write.route) {
        return { ...entry, answer: (state: State, request: FakeRequest) => { sent.push({ path: request.path, body: request.body }); readLost = cut !== 'cut before the service' && sent.length === 1; return entry.answer(state, request) } }
      }
      if (name !== write.list) return entry
      return { ...entry, answer: (state: State, request: FakeRequest) => { if (!readLost) return entry.answer(state, request); readLost = false; return { status: 0, drop: true } } }
    })
  }
  const question = () => screen.getByRole('alertdialog')
  const confirmed = (write: RowWrite<Data>) => { fireEvent.click(within(question()).getByRole('button', { name: write.confirm })) }

  afterEach(() => { sessionStorage.clear() })

  it.each(cases.flatMap((write) => (['cut before the service', 'applied, then cut, read lost'] as const).map((cut) => ({ ...write, cut }))))(
    '$name $cut: the held attempt stays with its row, the other row goes on its own, and each is recorded once',
    async ({ cut, ...write }) => {
      const sent: { path: string; body: unknown }[] = []
      const data = start(write as unknown as RowWrite<Data> & Extra, losing(write, cut, sent))
      const [first, second] = write.rows
      await write.open(first)
      confirmed(write)
      await within(question()).findByText('Not confirmed')
      fireEvent.click(within(question()).getByRole('button', { name: 'Cancel' }))
      await write.open(second)
      expect(within(question()).queryByText('Not confirmed')).toBeNull()
      confirmed(write)
      await waitFor(() => { expect(screen.queryByRole('alertdialog')).toBeNull() })
      // An earlier case's toast of the same words may still show.
      expect((await screen.findAllByText(write.done)).length).toBeGreaterThan(0)
      // The other row sent its own request, never the held one's.
      expect(sent).toHaveLength(2)
      expect(sent[1].path).not.toBe(sent[0].path)
      if (cut === 'cut before the service') {
        // Opened again, the first row's question still holds its attempt, and Retry sends exactly it.
        await write.open(first)
        await within(question()).findByText('Not confirmed')
        fireEvent.click(within(question()).getByRole('button', { name: 'Retry' }))
        await waitFor(() => { expect(screen.queryByRole('alertdialog')).toBeNull() })
        expect(sent).toHaveLength(3)
        expect(sent[2]).toEqual(sent[0])
      }
      expect(write.once(data)).toEqual(write.expected)
    },
  )
}
