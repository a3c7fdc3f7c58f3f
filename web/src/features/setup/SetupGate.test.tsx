import { act, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { ApiError } from '../../platform/api/apiError.ts'
import { ApiResponseHandler } from '../../platform/api/responseHandler.ts'
import type { SetupResult } from '../../platform/business/setupFlow.ts'

const passes: ((result: SetupResult) => void)[] = []
vi.mock('../../platform/business/setupFlow.ts', () => ({
  setupDeviceAndOutlet: () =>
    new Promise<SetupResult>((resolve) => {
      passes.push(resolve)
    }),
}))

const { SetupGate } = await import('./SetupGate.tsx')

const Complete = { status: 'complete', success: true } as SetupResult

describe('SetupGate', () => {
  it('gives up on a set-up pass after 25 s', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    try {
      vi.spyOn(console, 'error').mockImplementation(() => undefined)
      render(
        <SetupGate SupportConsole={() => null}>
          <p>the application</p>
        </SetupGate>,
      )
      await act(() => vi.advanceTimersByTimeAsync(24_999))
      expect(screen.getByText('Setting up...')).toBeTruthy()
      await act(() => vi.advanceTimersByTimeAsync(1))
      vi.useRealTimers()
      expect((await screen.findByRole('alert')).textContent).toBe('Setup is taking too long. Please retry setup.')
    } finally {
      vi.useRealTimers()
    }
  })

  it('keeps the screen of the newest pass when an older one finishes later', async () => {
    render(
      <SetupGate SupportConsole={() => null}>
        <p>the application</p>
      </SetupGate>,
    )
    await vi.waitFor(() => {
      expect(passes.length).toBeGreaterThan(0)
    })
    const older = passes.length
    act(() => {
      window.dispatchEvent(new CustomEvent('setup:restart', { detail: { level: 'device' } }))
    })
    await vi.waitFor(() => {
      expect(passes.length).toBe(older + 1)
    })
    await act(async () => {
      passes[older](Complete)
      await Promise.resolve()
    })
    expect(await screen.findByText('the application')).toBeTruthy()
    await act(async () => {
      passes[older - 1]({ status: 'needs-tenant', autoTenant: null })
      await Promise.resolve()
    })
    expect(screen.getByText('the application')).toBeTruthy()
    expect(screen.queryByText('Welcome to Quillmar')).toBeNull()
  })

  const NoOutlets: SetupResult = { status: 'error', message: 'No outlets available for this business.', requiresManualSetup: true }
  const refused = (problem: ConstructorParameters<typeof ApiError>[0]) => ApiResponseHandler.createErrorResponse(new ApiError(problem)) as unknown as SetupResult
  it.each([
    { name: 'the service’s words for a refused business', result: refused({ title: 'This business is suspended.', status: 403 }), text: 'This business is suspended.' },
    {
      name: 'the page’s words for a known code without words',
      result: refused({ title: 'Not Found', status: 404, errorCode: 'Quillmar.Business.NotFound' }),
      text: 'Business information not found. Please contact support.',
    },
    { name: '"Setup failed" for a refusal that says nothing', result: refused({ title: 'Internal Server Error', status: 500 }), text: 'Setup failed' },
    { name: 'the message of a failed pass', result: NoOutlets, text: 'No outlets available for this business.' },
  ])('an ended pass shows $name', async ({ result, text }) => {
    render(
      <SetupGate SupportConsole={() => null}>
        <p>the application</p>
      </SetupGate>,
    )
    await vi.waitFor(() => {
      expect(passes.length).toBeGreaterThan(0)
    })
    await act(async () => {
      passes[passes.length - 1](result)
      await Promise.resolve()
    })
    expect(await screen.findByText('Setup Error')).toBeTruthy()
    expect(screen.getByText(text)).toBeTruthy()
  })
})
