import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { mcpData, mcpRoutes, type McpData } from './fakeRoutes.ts'
import { McpStaffPanel } from './McpStaffPanel.tsx'
import { allowedOutletsOf, numberLabel, scopesOf, verificationDigits, type McpNumber } from './mcpService.ts'

serveFakeService()

const number = (extra: Partial<McpNumber>): McpNumber => ({ integrationId: 'int-1234-5678-9abc', outletId: 5, isActive: false, displayPhoneNumber: '', maskedPhoneNumber: '', scope: '', allowedOutletIds: [], ...extra })

function show(data: McpData, staffId = 21) {
  service.use(fakeRoutes(mcpRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <McpStaffPanel staffId={staffId} outletId={5} name="Ann Okafor" />
    </QueryClientProvider>,
  )
  return client
}

describe('assistant access', () => {
  it.each([
    ['12-34 56', '123456'],
    ['abc 9 8-7', '987'],
    ['1234567', '123456'],
    ['', ''],
  ])('the code field keeps %j as %j', (typed, kept) => {
    expect(verificationDigits(typed)).toBe(kept)
  })

  it.each([
    { name: 'a number with outlets keeps them', given: number({ allowedOutletIds: [5, 6] }), outlets: [5, 6] },
    { name: 'a number with none is reactivated for its own outlet only', given: number({ outletId: 7 }), outlets: [7] },
  ])('$name', ({ given, outlets }) => {
    expect(allowedOutletsOf(given)).toEqual(outlets)
  })

  it.each([
    { given: number({ displayPhoneNumber: '+234 1', maskedPhoneNumber: '••1' }), inPanel: false, label: '+234 1' },
    { given: number({ maskedPhoneNumber: '••1' }), inPanel: false, label: '••1' },
    { given: number({}), inPanel: false, label: 'Number unavailable · 678-9abc' },
    { given: number({}), inPanel: true, label: 'Number unavailable · 678-9abc · Reverify this older link to show its number' },
  ])('a number reads "$label"', ({ given, inPanel, label }) => {
    expect(numberLabel(given, inPanel)).toBe(label)
  })

  it('splits a scope at blanks and commas', () => {
    expect(scopesOf('sales.read, reports.read  stock.read')).toEqual(['sales.read', 'reports.read', 'stock.read'])
  })

  it('a suspended number of a user without the permission cannot be activated', async () => {
    const data = mcpData()
    data.users[0].canAddNumbers = false
    data.users[0].numbers[0].isActive = false
    show(data)
    const activate = await screen.findByRole<HTMLButtonElement>('button', { name: 'Activate' })
    expect(activate.disabled).toBe(true)
  })

  it('links a number: the code is sent with the challenge and the outlet, the field kept six digits, and the code is kept nowhere', async () => {
    const data = mcpData()
    const client = show(data)
    fireEvent.change(await screen.findByLabelText('WhatsApp number'), { target: { value: ' +234 809 111 2222 ' } })
    fireEvent.click(screen.getByRole('button', { name: 'Send code' }))
    const code = await screen.findByLabelText<HTMLInputElement>('Verification code')
    fireEvent.change(code, { target: { value: '12a-34 5678' } })
    expect(code.value).toBe('123456')
    fireEvent.click(screen.getByRole('button', { name: 'Verify and link' }))
    await screen.findByText('+234 809 111 2222')
    expect(data.writes.map(({ path, body, outletId }) => ({ path, body, outletId }))).toEqual([
      { path: '/mcp/access/internal/users/21/numbers/start', body: { phone: '+234 809 111 2222' }, outletId: '5' },
      { path: '/mcp/access/internal/users/21/numbers/complete', body: { challengeId: 'challenge-1', code: '123456' }, outletId: '5' },
    ])
    const kept = JSON.stringify([client.getQueryCache().getAll().map((query) => query.state.data), client.getMutationCache().getAll().map((mutation) => mutation.state.variables), Object.entries(localStorage), Object.entries(sessionStorage)])
    expect(kept).not.toContain('123456')
  })

  it('suspending sends status 2 with its own outlet when it lists none, and its scope as a list', async () => {
    const data = mcpData()
    show(data)
    fireEvent.click(await screen.findByRole('button', { name: 'Suspend' }))
    await waitFor(() => { expect(data.writes).toHaveLength(1) })
    expect(data.writes[0]).toEqual({ path: '/mcp/access/internal/int-0000-aaaa-bbbb', body: { status: 2, allowedOutletIds: [5], scopes: ['sales.read', 'reports.read'] }, outletId: '5' })
    await screen.findByRole('button', { name: 'Activate' })
  })

  it('an account the service does not list is not available', async () => {
    show(mcpData(), 99)
    await screen.findByText('This user account is not available for MCP.')
  })
})
