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
  fireEvent.click(await screen.findByRole('button', { name: 'Manage ENC-0041' }))
})

async function closeEncounter() {
  fireEvent.click(screen.getByRole('button', { name: 'Close encounter' }))
  const ask = await screen.findByRole('alertdialog')
  expect(within(ask).getByText('Close this outpatient encounter? Pending charges must be resolved first. The patient account balance will not be changed.')).toBeTruthy()
  fireEvent.click(within(ask).getByRole('button', { name: 'Close encounter' }))
}

describe('managing an encounter', () => {
  it('closes it when the service answers with the same encounter', async () => {
    await closeEncounter()
    expect(await screen.findByText('Encounter closed.')).toBeTruthy()
    expect(screen.getByText('This encounter is closed.')).toBeTruthy()
  })

  it('takes an answer naming another encounter as not confirmed', async () => {
    data.updateNamesEncounter = 42
    await closeEncounter()
    expect(await screen.findByText('Encounter update was not confirmed. Refresh consultations before retrying.')).toBeTruthy()
    expect(screen.queryByText('This encounter is closed.')).toBeNull()
  })

  it('assigns a doctor found by at least two characters', async () => {
    fireEvent.change(screen.getByLabelText('Find a doctor'), { target: { value: 'E' } })
    expect(screen.queryByRole('button', { name: /Assign/ })).toBeNull()
    fireEvent.change(screen.getByLabelText('Find a doctor'), { target: { value: 'Ef' } })
    fireEvent.click(await screen.findByRole('button', { name: 'Assign Dr. Efua Asante' }))
    expect(await screen.findByText('Doctor Dr. Efua Asante assigned.')).toBeTruthy()
    expect(data.worklist[0].encounter.doctorId).toBe(31)
  })
})
