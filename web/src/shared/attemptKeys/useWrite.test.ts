import { act, renderHook, waitFor } from '@testing-library/react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { ApiError } from '../../platform/api/apiError.ts'
import { clearAttemptKey, drawAttempt } from './attemptKeys.ts'
import { NotSent } from './keyedWrite.ts'
import { recordsReadBack } from './readBack.ts'
import { useWrite, type WriteOptions } from './useWrite.ts'

interface Deposit {
  customerId: number
  amount: number
}
type Sent = Deposit & { idempotencyKey?: string; requestId?: string }

const lost = () => new ApiError({ status: 0 }, { kind: 'network' })
const refused = () => new ApiError({ status: 400, title: 'Amount too large' })
const notSent = () => new NotSent('You are offline.')

const Keyed = { label: 'Record Deposit', safety: { key: 'requestId' } } as const
const ReadBack = { label: 'Record Deposit', safety: { readBack: 'Get Deposits' } } as const

function deposits(answers: (() => unknown)[], extra: Partial<WriteOptions<Deposit, string>> = {}) {
  const sent: Sent[] = []
  const reload = vi.fn(() => Promise.resolve())
  const send = (body: Sent) => {
    sent.push(body)
    const answer = answers.shift()?.()
    return answer instanceof Error ? Promise.reject(answer) : Promise.resolve('ok')
  }
  const hook = renderHook(() => useWrite<Deposit, string>({ endpoint: Keyed, kind: 'deposit', scope: 'customer-7', send, reload, ...extra }))
  return { hook, sent, reload }
}

afterEach(() => {
  clearAttemptKey('deposit', 'customer-7')
  sessionStorage.clear()
  vi.useRealTimers()
})

describe('a keyed write', () => {
  it('locks after no answer, reloads, and retries exactly the same body under the same key', async () => {
    const { hook, sent, reload } = deposits([lost, () => 'ok'])
    await act(() => hook.result.current.submit({ customerId: 7, amount: 2500 }))
    expect(hook.result.current.phase).toBe('unconfirmed')
    expect(hook.result.current.body).toEqual({ customerId: 7, amount: 2500 })
    expect(reload).toHaveBeenCalledOnce()

    await act(async () => {
      expect(await hook.result.current.submit({ customerId: 7, amount: 2000 })).toEqual({ kind: 'changed' })
    })
    expect(sent).toHaveLength(1)

    await act(async () => {
      expect(await hook.result.current.retry()).toEqual({ kind: 'confirmed', result: 'ok', reloaded: true })
    })
    expect(sent[1]).toEqual(sent[0])
    expect(sent[0].requestId).toMatch(/^[0-9a-f-]{36}$/)
    expect(hook.result.current.phase).toBe('open')
  })

  it('draws a new key after "start again", after a refusal, after a success and after a cancel', async () => {
    const { hook, sent } = deposits([lost, refused, () => 'ok', () => 'ok', () => 'ok'])
    const body = { customerId: 7, amount: 1000 }
    await act(() => hook.result.current.submit({ customerId: 7, amount: 2500 }))
    act(() => {
      hook.result.current.startAgain()
    })
    await act(async () => {
      expect(await hook.result.current.submit(body)).toMatchObject({ kind: 'refused' })
    })
    await act(() => hook.result.current.submit(body))
    await act(() => hook.result.current.submit(body))
    act(() => {
      hook.result.current.cancel()
    })
    await act(() => hook.result.current.submit(body))
    expect(new Set(sent.map((entry) => entry.requestId)).size).toBe(5)
    expect(sent.map((entry) => entry.amount)).toEqual([2500, 1000, 1000, 1000, 1000])
  })

  it('carries the key in the body member it is given', async () => {
    const { hook, sent } = deposits([() => 'ok'], { endpoint: { label: 'Record Deposit', safety: { key: 'uniqueReference' } } })
    await act(() => hook.result.current.submit({ customerId: 7, amount: 10 }))
    expect(sent[0]).toMatchObject({ uniqueReference: expect.any(String) as string })
    expect(sent[0]).not.toHaveProperty('idempotencyKey')
  })

  it('gives up after 30 seconds as unconfirmed, never busy for ever', async () => {
    vi.useFakeTimers()
    const hook = renderHook(() => useWrite<Deposit, string>({ endpoint: Keyed, kind: 'deposit', scope: 'customer-7', send: () => new Promise<string>(() => undefined) }))
    let outcome: unknown
    act(() => {
      void hook.result.current.submit({ customerId: 7, amount: 5 }).then((result) => (outcome = result))
    })
    expect(hook.result.current.busy).toBe(true)
    await act(() => vi.advanceTimersByTimeAsync(29_999))
    expect(hook.result.current.busy).toBe(true)
    await act(() => vi.advanceTimersByTimeAsync(1))
    expect(outcome).toEqual({ kind: 'unconfirmed' })
    expect(hook.result.current.phase).toBe('unconfirmed')
  })

  // A refusal of the page's own before anything went out (the till offline,
  // say) leaves a locked body locked under its key, and ends a new one.
  it.each([
    { case: 'a new body', first: [notSent], phase: 'open' },
    { case: 'a locked body', first: [lost, notSent], phase: 'unconfirmed' },
  ])('is refused without moving its key when the page refuses before sending: $case', async ({ first, phase }) => {
    const { hook, sent } = deposits([...first, () => 'ok'])
    const body = { customerId: 7, amount: 2500 }
    for (let press = 0; press < first.length; press += 1) await act(() => hook.result.current.submit(body))
    expect(hook.result.current.phase).toBe(phase)
    expect(sessionStorage.getItem('quillmar:idempotency-attempt:unresolved-tenant:deposit:customer-7') !== null).toBe(phase === 'unconfirmed')
    await act(() => hook.result.current.submit(body))
    expect(new Set(sent.map((entry) => entry.requestId)).size).toBe(phase === 'unconfirmed' ? 1 : 2)
  })

  it('sends nothing when the key it must keep cannot be stored and read back', async () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('quota')
    })
    try {
      const { hook, sent } = deposits([() => 'ok'], { keyLost: 'The key could not be kept.' })
      await act(async () => {
        expect(await hook.result.current.run({ customerId: 7, amount: 5 })).toEqual({ kind: 'failed', text: 'The key could not be kept.' })
      })
      expect(sent).toEqual([])
      expect(hook.result.current.phase).toBe('open')
    } finally {
      setItem.mockRestore()
    }
  })

  it('waits for a send that keeps its own time-outs', async () => {
    vi.useFakeTimers()
    let answer: (value: string) => void = () => undefined
    const hook = renderHook(() =>
      useWrite<Deposit, string>({ endpoint: Keyed, kind: 'deposit', scope: 'customer-7', timeoutMs: null, send: () => new Promise<string>((resolve) => (answer = resolve)) }),
    )
    let outcome: unknown
    act(() => {
      void hook.result.current.submit({ customerId: 7, amount: 5 }).then((result) => (outcome = result))
    })
    await act(() => vi.advanceTimersByTimeAsync(120_000))
    expect(hook.result.current.busy).toBe(true)
    await act(async () => {
      answer('kept')
      await vi.advanceTimersByTimeAsync(0)
    })
    expect(outcome).toMatchObject({ kind: 'confirmed', result: 'kept' })
  })

  it('finds its unconfirmed body again when the page is loaded again', async () => {
    const first = deposits([lost])
    await act(() => first.hook.result.current.submit({ customerId: 7, amount: 2500 }))
    first.hook.unmount()
    const again = deposits([() => 'ok'])
    expect(again.hook.result.current.phase).toBe('unconfirmed')
    await act(() => again.hook.result.current.retry())
    expect(again.sent[0]).toEqual(first.sent[0])
  })
})

describe('a write the service knows by no key', () => {
  // What the service holds: the deposits it recorded, read back as the page reads them.
  function unkeyed(answers: (() => unknown)[], reads: (() => Deposit[] | Error)[]) {
    const held: Deposit[] = []
    const sent: Sent[] = []
    const send = (body: Sent) => {
      sent.push(body)
      const answer = answers.shift()?.()
      if (answer === 'applied-then-lost' || answer === 'applied-then-refused') {
        held.push({ customerId: body.customerId, amount: body.amount })
        // A refusal here is the one the browser's own resend of it met.
        return Promise.reject(answer === 'applied-then-lost' ? lost() : refused())
      }
      if (answer instanceof Error) return Promise.reject(answer)
      held.push({ customerId: body.customerId, amount: body.amount })
      return Promise.resolve('ok')
    }
    const read = () => {
      const next = reads.shift()
      const found = next === undefined ? [...held] : next()
      return found instanceof Error ? Promise.reject(found) : Promise.resolve(found)
    }
    const readBack = recordsReadBack<Deposit, Deposit, string>(read, () => 'found', 'the customer’s statement')
    const hook = renderHook(() => useWrite<Deposit, string>({ endpoint: ReadBack, kind: 'deposit', scope: 'customer-7', send, readBack }))
    return { hook, sent, held }
  }
  const deposit = { customerId: 7, amount: 2500 }

  it.each([
    { name: 'applied, then its reply lost: found by reading back, never sent again', answers: ['applied-then-lost'], reads: [], result: { kind: 'confirmed', result: 'found', reloaded: true, recorded: true }, sends: 1, held: 1, check: null },
    { name: 'applied, then its resent twin refused: found by reading back, taken as recorded', answers: ['applied-then-refused'], reads: [], result: { kind: 'confirmed', result: 'found', reloaded: true, recorded: true }, sends: 1, held: 1, check: null },
    { name: 'refused and not applied: refused', answers: [refused], reads: [], result: { kind: 'refused', error: expect.objectContaining({ status: 400 }) as unknown }, sends: 1, held: 0, check: null },
    { name: 'lost before the service: not found, locked with the retry allowed', answers: [lost], reads: [], result: { kind: 'unconfirmed' }, sends: 1, held: 0, check: 'absent' },
    { name: 'no read before it: nothing can tell', answers: ['applied-then-lost'], reads: [() => new Error('offline')], result: { kind: 'unconfirmed' }, sends: 1, held: 1, check: 'unknown' },
    { name: 'no read after it: nothing can tell', answers: ['applied-then-lost'], reads: [() => [], () => new Error('offline')], result: { kind: 'unconfirmed' }, sends: 1, held: 1, check: 'unknown' },
  ])('$name', async ({ answers, reads, result, sends, held, check }) => {
    const write = unkeyed(answers.map((answer) => (typeof answer === 'string' ? () => answer : answer)), reads)
    await act(async () => {
      expect(await write.hook.result.current.submit(deposit)).toEqual(result)
    })
    expect(write.sent).toHaveLength(sends)
    expect(write.held).toHaveLength(held)
    expect(write.hook.result.current.check).toBe(check)
    expect(write.hook.result.current.recorded).toBe(result.kind === 'confirmed')
  })

  it('an earlier twin of the same body is no proof: only a record added since the first send is', async () => {
    const write = unkeyed([() => 'ok', 'applied-then-lost'].map((answer) => (typeof answer === 'string' ? () => answer : answer)), [])
    await act(() => write.hook.result.current.submit(deposit))
    await act(async () => {
      expect(await write.hook.result.current.submit(deposit)).toMatchObject({ kind: 'confirmed', recorded: true })
    })
    expect(write.held).toHaveLength(2)
    expect(write.sent).toHaveLength(2)
  })

  it('pressed again after a lost one that landed meanwhile: read back first, found, not sent', async () => {
    const write = unkeyed([lost], [])
    await act(() => write.hook.result.current.submit(deposit))
    expect(write.hook.result.current.check).toBe('absent')
    // The first arrives late at the service.
    write.held.push(deposit)
    await act(async () => {
      expect(await write.hook.result.current.submit(deposit)).toMatchObject({ kind: 'confirmed', recorded: true })
    })
    expect(write.sent).toHaveLength(1)
  })

  it('when nothing can tell, pressing the form again sends nothing; only the notice’s Retry sends it again', async () => {
    const write = unkeyed(['applied-then-lost', () => 'ok'].map((answer) => (typeof answer === 'string' ? () => answer : answer)), [() => new Error('offline'), () => new Error('offline'), () => new Error('offline')])
    await act(() => write.hook.result.current.submit(deposit))
    await act(async () => {
      expect(await write.hook.result.current.submit(deposit)).toEqual({ kind: 'unconfirmed' })
    })
    expect(write.sent).toHaveLength(1)
    expect(write.hook.result.current.check).toBe('unknown')
    await act(async () => {
      expect(await write.hook.result.current.retry()).toMatchObject({ kind: 'confirmed' })
    })
    expect(write.sent).toHaveLength(2)
    expect(write.sent[1]).toEqual(write.sent[0])
  })

  it.each([
    { name: 'it did not land', reads: [() => []], check: 'absent' },
    { name: 'it landed meanwhile', reads: [() => [deposit]], check: 'landed' },
    { name: 'nothing can be read', reads: [() => new Error('offline')], check: 'unknown' },
  ])('a body restored on a page loaded again is read back before anything is pressed: $name', async ({ reads, check }) => {
    const first = unkeyed([lost], [])
    await act(() => first.hook.result.current.submit(deposit))
    first.hook.unmount()
    const again = unkeyed([() => 'ok'], reads)
    await waitFor(() => {
      expect(again.hook.result.current.check).toBe(check)
    })
    expect(again.hook.result.current.phase).toBe('unconfirmed')
    expect(again.sent).toHaveLength(0)
  })

  it('a retry after "not found" sends exactly the same body once', async () => {
    const write = unkeyed([lost, () => 'ok'], [])
    await act(() => write.hook.result.current.submit(deposit))
    await act(async () => {
      expect(await write.hook.result.current.retry()).toEqual({ kind: 'confirmed', result: 'ok', reloaded: true })
    })
    expect(write.sent).toHaveLength(2)
    expect(write.sent[1]).toEqual(write.sent[0])
    expect(write.held).toEqual([deposit])
  })
})

describe('a plain write', () => {
  const Plain = { label: 'Rename Deposit', safety: 'plain' } as const

  it('is never held by an attempt an earlier page left under its name', () => {
    drawAttempt('deposit', 'customer-7', { customerId: 7, amount: 5 })
    const hook = renderHook(() => useWrite<Deposit, string>({ endpoint: Plain, kind: 'deposit', scope: 'customer-7', send: () => Promise.resolve('ok') }))
    expect(hook.result.current.locked).toBe(false)
  })

  it('takes one press while it is out, carries no key, and holds nothing after no answer', async () => {
    let answer: (value: string) => void = () => undefined
    const sent: Sent[] = []
    const replies: (() => Promise<string>)[] = [() => new Promise<string>((resolve) => (answer = resolve)), () => Promise.reject(lost()), () => Promise.resolve('ok')]
    const reload = vi.fn(() => Promise.resolve())
    const send = (body: Sent) => {
      sent.push(body)
      return replies.shift()?.() ?? Promise.resolve('ok')
    }
    const hook = renderHook(() => useWrite<Deposit, string>({ endpoint: Plain, kind: 'deposit', scope: 'customer-7', send, reload }))
    const body = { customerId: 7, amount: 5 }
    let first: Promise<unknown> = Promise.resolve()
    act(() => {
      first = hook.result.current.submit(body)
    })
    await act(async () => {
      expect(await hook.result.current.submit(body)).toEqual({ kind: 'busy' })
    })
    answer('ok')
    await act(async () => {
      expect(await first).toEqual({ kind: 'confirmed', result: 'ok', reloaded: true })
    })
    await act(async () => {
      expect(await hook.result.current.run(body)).toEqual({ kind: 'failed', text: 'The service did not answer. The current state is shown; check it before trying again.' })
    })
    expect(hook.result.current.locked).toBe(false)
    expect(reload).toHaveBeenCalledTimes(2)
    await act(async () => {
      expect(await hook.result.current.run(body)).toEqual({ kind: 'done', result: 'ok' })
    })
    expect(sent).toEqual([body, body, body])
    expect(sessionStorage.length).toBe(0)
  })
})
