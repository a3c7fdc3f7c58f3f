import { fireEvent, screen, within } from '@testing-library/react'
import { beforeEach, describe, expect, it } from 'vitest'
import { serveFakeService } from '../../../test/service.ts'
import type { ClinicData } from '../fakeRoutes.ts'
import { clinicAtOutletOne, showConsultations } from './consultationsFixture.tsx'

serveFakeService()

let data: ClinicData

beforeEach(async () => {
  data = clinicAtOutletOne()
  showConsultations()
  fireEvent.click(await screen.findByRole('button', { name: 'Charges for ENC-0041' }))
  await screen.findByRole('option', { name: 'Main Store' })
  fireEvent.change(screen.getByLabelText('Store'), { target: { value: '1' } })
})

async function choose(name: RegExp, quantity: string) {
  fireEvent.change(screen.getByLabelText('Find an item or service'), { target: { value: name.source.slice(0, 4) } })
  fireEvent.click(await screen.findByRole('button', { name }))
  fireEvent.change(screen.getByLabelText('Quantity'), { target: { value: quantity } })
  fireEvent.click(screen.getByRole('button', { name: 'Add charge' }))
}

describe('pending charges', () => {
  it('refuses a service charge of 1.5 before sending', async () => {
    await choose(/Consultation fee/, '1.5')
    expect(await screen.findByText('Enter a positive supported quantity; service quantities must be whole numbers.')).toBeTruthy()
    expect(data.received).not.toContain('POST /medical/clinic/encounters/items')
  })

  it('adds a product that allows fractions at 0.25 with its quoted price', async () => {
    await choose(/Paracetamol syrup/, '0.25')
    expect(await screen.findByText('Pending charge added.')).toBeTruthy()
    expect(data.charges['41'].at(-1)).toMatchObject({ itemId: 88, typeId: 0, quantity: 0.25, price: 40 })
  })

  it('removes a charge after saying no posted bill changes', async () => {
    fireEvent.click(await screen.findByRole('button', { name: 'Remove charge #7' }))
    const ask = await screen.findByRole('alertdialog')
    expect(within(ask).getByText('Remove pending charge #7? No posted bill will be changed.')).toBeTruthy()
    fireEvent.click(within(ask).getByRole('button', { name: 'Remove' }))
    expect(await screen.findByText('Pending charge removed.')).toBeTruthy()
    expect(data.charges['41'].map((charge) => charge.id)).toEqual([5, 9])
  })
})
