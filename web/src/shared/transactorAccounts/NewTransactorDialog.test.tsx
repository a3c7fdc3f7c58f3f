import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { at, service, serveFakeService } from '../../test/service.ts'
import { NewTransactorDialog } from './NewTransactorDialog.tsx'

serveFakeService()

beforeEach(() => {
  BusinessContext.setCurrentTenant('acme')
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})

function open(answer: () => Response) {
  const sent: unknown[] = []
  service.use(
    http.post(at('/suppliers'), async ({ request }) => {
      sent.push(await request.json())
      return answer()
    }),
  )
  const onCreated = vi.fn()
  render(
    <QueryClientProvider client={new QueryClient()}>
      <NewTransactorDialog onClose={() => undefined} onCreated={onCreated} />
    </QueryClientProvider>,
  )
  return { sent, onCreated }
}

const type = (label: string, value: string) => {
  fireEvent.change(screen.getByLabelText(label, { exact: false }), { target: { value } })
}

describe('the New Transactor dialog', () => {
  it('asks for the name before sending anything', async () => {
    const { sent } = open(() => HttpResponse.json({ success: true, data: { id: 9 } }))
    expect(screen.getByRole('dialog', { name: 'New Transactor' })).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    expect(await screen.findByText('Name is required.')).toBeTruthy()
    expect(sent).toEqual([])
  })

  it('creates the supplier from the trimmed fields, the empty ones as null, and hands back the new one', async () => {
    const { sent, onCreated } = open(() => HttpResponse.json({ success: true, data: { id: 9, fullName: 'Lagos Mills' } }))
    type('Supplier Name', ' Lagos Mills ')
    type('Mobile No', '0803 000 1111')
    type('Rep / Contact Person', 'Tunde')
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    await waitFor(() => {
      expect(onCreated).toHaveBeenCalledWith({ id: 9, name: 'Lagos Mills' })
    })
    expect(sent).toEqual([{ fullName: 'Lagos Mills', rep: 'Tunde', address: null, mobileNo: '0803 000 1111', emailAddress: null }])
  })

  it('says plainly when the service refuses', async () => {
    const { onCreated } = open(() => HttpResponse.json({ title: 'Duplicate supplier' }, { status: 409 }))
    type('Supplier Name', 'Lagos Mills')
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    expect(await screen.findByText('Failed to create transactor.')).toBeTruthy()
    expect(onCreated).not.toHaveBeenCalled()
  })
})
