import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { DeviceManagementScreen } from './DeviceManagementScreen.tsx'

const fetchMock = vi.fn<typeof fetch>()
const device = (id: string, isActive: boolean, isCurrentDevice = false) => ({ id, description: `Till ${id}`, pointOfSaleId: 1, isActive, isCurrentDevice })
const oneOutlet = { outlets: [{ outletId: 1, outletName: 'Main', devices: [device('a', true, true), device('b', false)] }], unmatchedPosRecords: [] }

function reply(data: unknown, status = 200): Response {
  return new Response(JSON.stringify({ success: true, data }), { status, headers: { 'Content-Type': 'application/json' } })
}

function show(canDeregister: boolean) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <DeviceManagementScreen canDeregister={canDeregister} />
    </QueryClientProvider>,
  )
}

beforeEach(() => {
  vi.stubGlobal('fetch', fetchMock)
  fetchMock.mockReset()
})
afterEach(() => {
  vi.unstubAllGlobals()
})

describe('device management', () => {
  it.each([
    { name: 'a holder of the role sees the deregister column', role: true, buttons: 2 },
    { name: 'a user without the role does not', role: false, buttons: 0 },
  ])('$name', async ({ role, buttons }) => {
    fetchMock.mockResolvedValue(reply(oneOutlet))
    show(role)
    await screen.findByText('Till b')
    expect(screen.queryAllByRole('button', { name: 'Deregister' })).toHaveLength(buttons)
    expect(screen.queryByRole('button', { name: 'Filter by outlet' })).toBeNull()
    expect(screen.queryByRole('tab', { name: /Local/ })).toBeNull()
  })

  it('keeps the current device and reloads without forcing after a deregistration', async () => {
    fetchMock.mockImplementation((input) =>
      Promise.resolve((input as string).includes('/deactivate') ? reply({ ok: true }) : reply(oneOutlet)),
    )
    show(true)
    await screen.findByText('Till b')
    const [current, other] = screen.getAllByRole('button', { name: 'Deregister' })
    expect(current).toHaveProperty('disabled', true)
    expect(current.title).toBe('Cannot deregister the current device')
    fireEvent.click(other)
    await waitFor(() => {
      expect(fetchMock).toHaveBeenCalledTimes(3)
    })
    const [list, deregister, reload] = fetchMock.mock.calls.map(([input]) => input as string)
    expect(list.endsWith('/devices')).toBe(true)
    expect(deregister.endsWith('/devices/b/deactivate')).toBe(true)
    expect(JSON.parse(fetchMock.mock.calls[1][1]?.body as string)).toEqual({ outletId: 1 })
    expect(reload.endsWith('/devices')).toBe(true)
  })

  it('shows a failed deregistration above the table and offers the local records', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const withLocal = { ...oneOutlet, unmatchedPosRecords: [{ pointOfSaleId: 9, serialNo: 'S9', description: 'Old till' }] }
    fetchMock.mockImplementation((input) =>
      Promise.resolve(
        (input as string).includes('/deactivate')
          ? new Response(JSON.stringify({ title: 'Conflict', status: 409, errors: { device: ['Device is busy.'] } }), { status: 409 })
          : reply(withLocal),
      ),
    )
    show(true)
    await screen.findByText('Till b')
    fireEvent.click(screen.getAllByRole('button', { name: 'Deregister' })[1])
    expect((await screen.findByRole('alert')).textContent).toContain('Device is busy.')
    fireEvent.mouseDown(screen.getByRole('tab', { name: /Local/ }))
    expect(screen.getByText('Old till')).toBeTruthy()
  })
})
