import { http, HttpResponse } from 'msw'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { act, fireEvent, render, screen } from '@testing-library/react'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { HostPassword, supportRoutes } from './fakeRoutes.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { HostSupportPage } from './HostSupportPage.tsx'
import { HostSupportSession, Texts, type JobRequest } from './hostSupportSession.ts'
import { SupportDiagnosticsDialog } from './SupportDiagnosticsDialog.tsx'
import { fileSizeText } from './supportDiagnosticsService.ts'

serveFakeService()

const future = new Date(Date.now() + 600_000).toISOString()
const job: JobRequest = { operation: 'reset-views', version: null, expectedVersion: '2.1.0', manifestHash: 'h', idempotencyKey: 'k', reason: 'r' }

const sessionReply = (body: Record<string, unknown> | string, status = 200): void => {
  service.use(
    http.post(at('/host-support/session'), () =>
      typeof body === 'string' ? new HttpResponse(body, { status, headers: { 'Content-Type': 'application/json' } }) : HttpResponse.json(body, { status }),
    ),
  )
}
const signedIn = async (): Promise<void> => {
  sessionReply({ accessToken: 't', businessId: 'B1', businessName: 'Shop', expiresAt: future })
  await HostSupportSession.signIn('pw')
}
const jobStream = (body: BodyInit): void => {
  service.use(http.post(at('/host-support/jobs'), () => new HttpResponse(body, { headers: { 'Content-Type': 'text/event-stream' } })))
}

beforeEach(() => {
  BusinessContext.setCurrentTenant('B1')
  HostSupportSession.clear()
})

describe('log file sizes', () => {
  it.each([
    { bytes: 0, text: '0 KB' },
    { bytes: 100, text: '1 KB' },
    { bytes: 1_500, text: '1 KB' },
    { bytes: 3_000_000, text: '2.9 MB' },
  ])('$bytes bytes read $text', ({ bytes, text }) => {
    expect(fileSizeText(bytes)).toBe(text)
  })
})

describe('the host support session', () => {
  it.each([
    { name: 'a past expiry', reply: { accessToken: 't', businessId: 'B1', expiresAt: '2000-01-01T00:00:00Z' }, failure: Texts.invalidSession },
    { name: 'no token', reply: { businessId: 'B1', expiresAt: future }, failure: Texts.invalidSession },
    { name: 'a reply that cannot be read', reply: '<html>', failure: 'Support sign-in returned an invalid session.' },
    { name: 'too many attempts', reply: {}, status: 429, failure: Texts.tooMany },
    { name: 'the service message', reply: { message: 'Wrong password.' }, status: 401, failure: 'Wrong password.' },
  ])('refuses a sign-in with $name', async ({ reply, status, failure }) => {
    sessionReply(reply, status)
    await expect(HostSupportSession.signIn('pw')).rejects.toThrow(failure)
    expect(HostSupportSession.getSession()).toBeNull()
  })

  it('calls with its own bearer token: no business identity, no cookies, nothing cached', async () => {
    await signedIn()
    let sent: Request | null = null
    service.use(
      http.get(at('/host-support/info'), ({ request }) => {
        sent = request
        return HttpResponse.json({ environment: 'live', version: '2.1.0', currentVersion: '2.1.0', manifestHash: 'h', scripts: [], pendingScripts: [] })
      }),
    )
    await expect(HostSupportSession.info()).resolves.toMatchObject({ environment: 'live' })
    const request = sent as Request | null
    const headers = Object.fromEntries(request?.headers ?? [])
    expect(headers).toMatchObject({ accept: 'application/json', 'content-type': 'application/json', authorization: 'Bearer t' })
    expect(Object.keys(headers).filter((name) => ['businessid', 'outletid', 'deviceid', 'deployment'].includes(name))).toEqual([])
    expect([request?.credentials, request?.cache]).toEqual(['omit', 'no-store'])
  })

  it('fails on a job list it cannot read, rather than showing no jobs', async () => {
    await signedIn()
    service.use(http.get(at('/host-support/jobs'), () => new HttpResponse('<html>', { headers: { 'Content-Type': 'application/json' } })))
    await expect(HostSupportSession.jobs()).rejects.toThrow('Failed to parse server response')
  })

  it('ends the session when the business changes', async () => {
    await signedIn()
    expect(HostSupportSession.getSession()?.context).toBe('B1')
    BusinessContext.setCurrentTenant('B2')
    expect(HostSupportSession.getSession()).toBeNull()
    await expect(HostSupportSession.info()).rejects.toThrow(Texts.expired)
  })

  it.each([
    { name: 'a final event returns the last job', body: 'event: Progress\ndata: {"id":"j","status":"running"}\n\nevent: Completed\ndata: {"id":"j","status":"completed"}\n\n', outcome: { id: 'j', status: 'completed' } },
    { name: 'a stream ending after progress is uncertain', body: 'event: Progress\ndata: {"id":"j","status":"running"}\n\n', outcome: Texts.uncertain },
  ])('$name', async ({ body, outcome }) => {
    await signedIn()
    jobStream(body)
    const events: string[] = []
    const run = HostSupportSession.start(job, undefined, (event) => events.push(event))
    if (typeof outcome === 'string') await expect(run).rejects.toThrow(outcome)
    else await expect(run).resolves.toMatchObject(outcome)
    expect(events[0]).toBe('Progress')
  })
})

describe('the support diagnostics dialog', () => {
  it('outside the desktop host lists no files and disables both actions', async () => {
    render(<SupportDiagnosticsDialog open onClose={() => undefined} />)
    expect(await screen.findByText('%LOCALAPPDATA%\\Quillmar\\logs')).toBeTruthy()
    expect(screen.getByRole('button', { name: 'Open log folder' })).toHaveProperty('disabled', true)
    expect(screen.getByRole('button', { name: 'Export support bundle' })).toHaveProperty('disabled', true)
    expect(screen.getByText('These actions are available in the installed Windows application.')).toBeTruthy()
  })
})

describe('the maintenance stream', () => {
  it('is cut off after 45 s without a chunk, its outcome uncertain', async () => {
    vi.useFakeTimers()
    try {
      await signedIn()
      service.use(
        http.post(at('/host-support/jobs'), ({ request }) => {
          const body = new ReadableStream<Uint8Array>({
            start(controller) {
              request.signal.addEventListener('abort', () => {
                controller.error(new DOMException('The stream was idle', 'AbortError'))
              })
            },
          })
          return new HttpResponse(body, { headers: { 'Content-Type': 'text/event-stream' } })
        }),
      )
      const run = HostSupportSession.start(job, undefined, () => undefined)
      const outcome = expect(run).rejects.toThrow(Texts.uncertain)
      await vi.advanceTimersByTimeAsync(46_000)
      await outcome
    } finally {
      vi.useRealTimers()
    }
  })
})

describe('the host support console', () => {
  it('signs the operator out when the business context changes', async () => {
    service.use(fakeRoutes(supportRoutes, null))
    render(<HostSupportPage embedded />)
    fireEvent.change(screen.getByLabelText('Host password'), { target: { value: HostPassword } })
    fireEvent.click(screen.getByRole('button', { name: 'Sign in as host' }))
    expect(await screen.findByText('Journey Shop')).toBeTruthy()
    act(() => {
      window.dispatchEvent(new Event('quillmar:tenant-scope-changed'))
    })
    expect(screen.getByRole('alert').textContent).toBe(Texts.contextChanged)
    expect(screen.getByRole('button', { name: 'Sign in as host' })).toBeTruthy()
    expect(HostSupportSession.getSession()).toBeNull()
  })
})
