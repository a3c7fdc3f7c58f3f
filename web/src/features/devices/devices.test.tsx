import { http, HttpResponse } from 'msw'
import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { Override, unisolatedTexts } from '../../test/isolation.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { DeviceManagementScreen } from './DeviceManagementScreen.tsx'
import { deviceRoutes, type DeviceData } from './fakeRoutes.ts'

serveFakeService()

const device = (id: string, isActive: boolean, isCurrentDevice = false) => ({ id, description: `Till ${id}`, pointOfSaleId: 1, isActive, isCurrentDevice })
const oneOutlet = (): DeviceData => ({ devices: [{ outletId: 1, outletName: 'Main', devices: [device('a', true, true), device('b', false)] }] })

// The requests the service saw, as "METHOD path" and their bodies.
function serve(data: DeviceData) {
  const seen: { route: string; body: string }[] = []
  service.events.on('request:start', ({ request }) => {
    void request
      .clone()
      .text()
      .then((body) => seen.push({ route: `${request.method} ${new URL(request.url).pathname}`, body }))
  })
  service.use(fakeRoutes(deviceRoutes, data))
  return seen
}

function show(canDeregister: boolean) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <DeviceManagementScreen canDeregister={canDeregister} />
    </QueryClientProvider>,
  )
}

describe('device management', () => {
  it.each([
    { name: 'a holder of the role sees the deregister column', role: true, buttons: 2 },
    { name: 'a user without the role does not', role: false, buttons: 0 },
  ])('$name', async ({ role, buttons }) => {
    serve(oneOutlet())
    show(role)
    await screen.findByText('Till b')
    expect(screen.queryAllByRole('button', { name: 'Deregister' })).toHaveLength(buttons)
    expect(screen.queryByRole('button', { name: 'Filter by outlet' })).toBeNull()
    expect(screen.queryByRole('tab', { name: /Local/ })).toBeNull()
  })

  it('shows a device name with a direction override isolated beside "This Device"', async () => {
    serve({ devices: [{ outletId: 1, outletName: `${Override}Main`, devices: [{ ...device('a', true, true), description: `${Override}Front till` }] }] })
    show(true)
    await screen.findByText('This Device')
    expect(document.body.textContent).toContain(`${Override}Front till`)
    expect(unisolatedTexts(document.body)).toEqual([])
  })

  it('keeps the current device and reloads without forcing after a deregistration', async () => {
    const data = oneOutlet()
    const seen = serve(data)
    show(true)
    await screen.findByText('Till b')
    const [current, other] = screen.getAllByRole('button', { name: 'Deregister' })
    expect(current).toHaveProperty('disabled', true)
    expect(current.title).toBe('Cannot deregister the current device')
    fireEvent.click(other)
    await waitFor(() => {
      expect(seen.map((request) => request.route)).toEqual(['GET /devices', 'POST /devices/b/deactivate', 'GET /devices'])
    })
    expect(JSON.parse(seen[1].body)).toEqual({ outletId: 1 })
    expect(data.devices[0].devices.map((entry) => entry.id)).toEqual(['a'])
    service.events.removeAllListeners()
  })

  it('shows a failed deregistration above the table and offers the local records', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    service.use(
      http.post(at('/devices/:id/deactivate'), () =>
        HttpResponse.json({ title: 'Conflict', status: 409, errors: { device: ['Device is busy.'] } }, { status: 409 }),
      ),
      http.get(at('/devices'), () =>
        HttpResponse.json({
          success: true,
          data: { outlets: oneOutlet().devices, unmatchedPosRecords: [{ pointOfSaleId: 9, serialNo: 'S9', description: 'Old till' }] },
        }),
      ),
    )
    show(true)
    await screen.findByText('Till b')
    fireEvent.click(screen.getAllByRole('button', { name: 'Deregister' })[1])
    expect((await screen.findByRole('alert')).textContent).toContain('Device is busy.')
    fireEvent.mouseDown(screen.getByRole('tab', { name: /Local/ }))
    expect(screen.getByText('Old till')).toBeTruthy()
    vi.restoreAllMocks()
  })
})
