import { http, HttpResponse } from 'msw'
import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { PageDialogs } from '../../../kit/PageDialogs.tsx'
import { ToastContainer } from '../../../kit/Toast.tsx'
import { dismissToast, useToasts } from '../../../kit/toastStore.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { integrationsData, integrationsRoutes } from '../fakeRoutes.ts'
import { addIds, credentialsBody, gatewayState, Gateways, mappingProblem, type GatewayProfile, type GatewaySettings } from './gatewayModel.ts'
import { PaymentArea } from './PaymentArea.tsx'

serveFakeService()

const [moniepoint, hydrogen] = Gateways

describe('adding IDs', () => {
  it.each([
    { held: ['P-1'], text: 'p-2, P-3\np-1', ids: ['P-1', 'p-2', 'P-3'], case: 'a comma and a line break, one repeating a held ID in other case' },
    { held: [], text: ' A ,, a\r\n\nB ,', ids: ['A', 'B'], case: 'blanks, empty entries and a repeat within the text' },
    { held: ['X'], text: '   ', ids: ['X'], case: 'nothing but spaces' },
    { held: [], text: 'VA-77', ids: ['VA-77'], case: 'one ID typed' },
  ])('$case', ({ held, text, ids }) => {
    expect(addIds(held, text)).toEqual(ids)
  })
})

const profile = (configured: boolean, accountId: string, saved: string[]): GatewayProfile => ({ configured, accountId, saved: Object.fromEntries(saved.map((flag) => [flag, true])) })
const settingsWith = (one: GatewayProfile): GatewaySettings => ({
  timezone: 1,
  profiles: { moniepoint: one, hydrogenpay: profile(false, '', []) },
  mappings: { moniepoint: [], hydrogenpay: [] },
  accounts: [{ universalId: 'u-1', accountId: '1001', description: 'Main bank' }],
  outlets: [],
  webhookUrls: {},
  autoPaymentsEnabled: false,
})
const allFlags = ['clientIdSaved', 'clientSecretSaved', 'webhookSecretKeySaved']

describe('a gateway tab state', () => {
  it.each([
    { one: profile(false, 'u-1', allFlags), state: 'Not set up', case: 'not configured' },
    { one: profile(true, 'gone', allFlags), state: 'Update bank account', case: 'an account no longer offered' },
    { one: profile(true, '1001', allFlags), state: 'Update bank account', case: 'an account saved by its account id' },
    { one: profile(true, 'u-1', allFlags), state: 'Configured', case: 'every credential and the account' },
    { one: profile(true, 'u-1', ['clientIdSaved', 'clientSecretSaved']), state: 'Incomplete', case: 'no webhook secret' },
    { one: profile(true, '', allFlags), state: 'Incomplete', case: 'no account' },
  ])('$case: $state', ({ one, state }) => {
    expect(gatewayState(settingsWith(one), moniepoint)).toBe(state)
  })

  it('counts HydrogenPay configured without its POS webhook key', () => {
    const settings = settingsWith(profile(false, '', []))
    expect(gatewayState({ ...settings, profiles: { ...settings.profiles, hydrogenpay: profile(true, 'u-1', ['secretKeySaved', 'publicKeySaved']) } }, hydrogen)).toBe('Configured')
  })
})

describe('the credentials a save sends', () => {
  it.each<{ typed: Record<string, string>; sent: Record<string, unknown>; case: string }>([
    { typed: {}, sent: { accountId: 'u-1', timezone: 1 }, case: 'nothing typed sends no credential' },
    { typed: { clientId: '  ', clientSecret: '' }, sent: { accountId: 'u-1', timezone: 1 }, case: 'blank fields are left out, not sent empty' },
    { typed: { clientSecret: ' new-secret ' }, sent: { accountId: 'u-1', timezone: 1, clientSecret: 'new-secret' }, case: 'a typed secret is sent trimmed' },
  ])('$case', ({ typed, sent }) => {
    expect(credentialsBody(moniepoint, typed, 'u-1', 1)).toEqual(sent)
  })
})

describe('mapping checks', () => {
  it.each([
    { cards: [{ outletId: '1' }, { outletId: '' }], account: 'u-1', problem: 'Choose an outlet on every mapping card.' },
    { cards: [{ outletId: '1' }, { outletId: '1' }], account: 'u-1', problem: 'Choose each outlet only once.' },
    { cards: [{ outletId: '1' }], account: '', problem: 'Choose the bank account for deposits.' },
    { cards: [{ outletId: '1' }, { outletId: '2' }], account: 'u-1', problem: null },
  ])('$problem', ({ cards, account, problem }) => {
    expect(mappingProblem(cards, account)).toBe(problem)
  })
})

function Toasts() {
  return <ToastContainer toasts={useToasts()} onDismiss={dismissToast} />
}

function show() {
  const data = integrationsData()
  service.use(fakeRoutes(integrationsRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <PaymentArea title="Payment" description="" connections={null} />
      <PageDialogs />
      <Toasts />
    </QueryClientProvider>,
  )
  return { data, client }
}

describe('the gateways area', () => {
  it('keeps saved secrets out of the form and the cache, and sends only what is typed', async () => {
    const { data, client } = show()
    const form = await screen.findByRole('form', { name: 'Moniepoint credentials' })
    screen.getByText('Configured')
    for (const label of ['Client ID', 'Client secret', 'Webhook secret']) expect(within(form).getByLabelText<HTMLInputElement>(label).value).toBe('')
    expect(document.body.innerHTML).not.toMatch(/mp_saved|mp-client-saved/)
    expect(JSON.stringify(client.getQueryCache().getAll().map((query) => query.state.data))).not.toMatch(/mp_saved|mp-client-saved/)
    const secret = within(form).getByLabelText<HTMLInputElement>('Client secret')
    fireEvent.change(secret, { target: { value: 'typed-secret' } })
    fireEvent.click(within(form).getByRole('button', { name: 'Show Client secret' }))
    expect(secret.type).toBe('text')
    fireEvent.click(within(form).getByRole('button', { name: 'Save credentials' }))
    await waitFor(() => {
      expect(data.writes).toHaveLength(1)
    })
    expect(data.writes[0]).toEqual({ method: 'PUT', path: '/settings/payment-gateways/moniepoint', body: { accountId: 'acc-u-1', timezone: 1, clientSecret: 'typed-secret' } })
    expect(data.gateways.credentials.moniepoint.webhookSecretKey).toBe('mp_saved_webhook_secret')
    await waitFor(() => {
      expect(secret.value).toBe('')
    })
  })

  it('refuses two cards naming the same outlet before any request', async () => {
    const { data } = show()
    const mappings = await screen.findByRole('region', { name: 'Outlet mappings' })
    fireEvent.click(within(mappings).getByRole('button', { name: 'Add outlet' }))
    const added = within(mappings).getByRole('article', { name: 'Mapping 2' })
    fireEvent.change(within(added).getByLabelText('Outlet'), { target: { value: '1' } })
    fireEvent.click(within(mappings).getByRole('button', { name: 'Save mappings' }))
    await screen.findByText('Choose each outlet only once.')
    expect(data.writes).toEqual([])
  })

  it('puts the automatic posting switch back when its save fails', async () => {
    show()
    service.use(http.patch(at('/settings/config'), () => HttpResponse.json({ title: 'Settings store unavailable' }, { status: 500 })))
    const toggle = await screen.findByRole('switch')
    screen.getByText('Automatic posting is off: gateway payments do not create bank deposits.')
    fireEvent.click(toggle)
    await screen.findByText('Confirmed gateway payments will create bank deposit records automatically.')
    fireEvent.click(screen.getByRole('button', { name: 'Turn on' }))
    await waitFor(() => {
      expect(screen.getByRole<HTMLInputElement>('switch').checked).toBe(false)
    })
  })

  it('copies a webhook address, says so when the clipboard refuses, and names an address the server lacks', async () => {
    show()
    const writeText = vi.fn(() => Promise.reject(new Error('denied')))
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true })
    fireEvent.click(await screen.findByRole('button', { name: 'Copy Payment webhook' }))
    expect(writeText).toHaveBeenCalledWith('https://api.example.com/webhooks/moniepoint')
    await screen.findByText('Could not copy the URL. Select and copy it instead.')
    fireEvent.mouseDown(screen.getByRole('tab', { name: 'HydrogenPay' }))
    await screen.findByText('Gateway address is not configured by the server.')
  })
})
