import { fireEvent, screen } from '@testing-library/react'
import { beforeEach, describe, expect, it } from 'vitest'
import { serveFakeService } from '../../../test/service.ts'
import { clinicAtOutletOne, showClinic, showConsultations } from '../consultations/consultationsFixture.tsx'
import type { ClinicData } from '../fakeRoutes.ts'
import { PatientRecordsScreen } from '../records/PatientRecordsScreen.tsx'

serveFakeService()

let data: ClinicData

beforeEach(() => {
  data = clinicAtOutletOne()
})

async function choosePatient(name: string) {
  fireEvent.change(screen.getByLabelText('Find a patient'), { target: { value: 'am' } })
  fireEvent.click(await screen.findByRole('button', { name }))
}

describe('a patient chosen in consultations', () => {
  beforeEach(async () => {
    showConsultations()
    await choosePatient('Ama Owusu · PT-0009')
  })

  it('shows that patient’s encounters and starts a new one under a key', async () => {
    await screen.findByRole('cell', { name: 'ENC-0041' })
    expect(screen.queryByRole('cell', { name: 'ENC-0042' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'New encounter' }))
    fireEvent.change(await screen.findByLabelText('Start'), { target: { value: '2026-12-16T14:05' } })
    fireEvent.change(screen.getByLabelText('Visit type'), { target: { value: '1' } })
    fireEvent.click(screen.getByRole('button', { name: 'Start encounter' }))
    expect(await screen.findByText('Encounter ENC-0043 started.')).toBeTruthy()
    expect(await screen.findByRole('cell', { name: 'ENC-0043' })).toBeTruthy()
    expect(data.worklist.at(-1)?.encounter).toMatchObject({ patientId: 9, consultationType: 1, startDate: '2026-12-16T14:05:00' })
    expect(data.encountersStarted).toBe(1)
  })

  it('after a lost reply reads the encounters back and finds it: one encounter, said to be recorded, nothing sent again', async () => {
    data.dropReplies.push('POST /medical/clinic/encounters')
    fireEvent.click(await screen.findByRole('button', { name: 'New encounter' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Start encounter' }))
    expect(await screen.findByText('No answer came back, but the service holds it. It was recorded. Encounter ENC-0043 started.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Retry' })).toBeNull()
    expect(data.encountersStarted).toBe(1)
    expect(data.worklist.filter((row) => row.encounter.patientId === 9)).toHaveLength(2)
  })

  it('records clinical items linked to the encounter', async () => {
    fireEvent.click(await screen.findByRole('button', { name: 'Clinical items for ENC-0041' }))
    await screen.findByText('Prescribed at the visit')
    fireEvent.click(screen.getByRole('button', { name: 'Save record' }))
    expect(await screen.findByText('Add at least one clinical item before saving.')).toBeTruthy()
    fireEvent.change(screen.getByLabelText('Search the catalogue'), { target: { value: 'amox' } })
    fireEvent.click(await screen.findByRole('button', { name: 'Use PR-AMX · Amoxicillin 500 mg capsules' }))
    fireEvent.click(screen.getByRole('button', { name: 'Save record' }))
    expect(await screen.findByText('Add or clear the current item draft before saving the record.')).toBeTruthy()
    fireEvent.change(screen.getByLabelText('Quantity'), { target: { value: '21' } })
    fireEvent.click(screen.getByRole('button', { name: 'Add item' }))
    fireEvent.click(screen.getByRole('button', { name: 'Save record' }))
    expect(await screen.findByText('Clinical item record saved.')).toBeTruthy()
    expect(data.clinicalItems.at(-1)).toMatchObject({ patientId: 9, consultationId: 41, typeId: 13, items: [{ id: 61, type: 0, description: 'Amoxicillin 500 mg capsules', remarks: '', quantity: 21 }] })
  })
})

describe('patient records', () => {
  it('keeps new notes and clinical items patient-wide', async () => {
    showClinic(<PatientRecordsScreen />)
    await choosePatient('Ama Owusu · PT-0009')
    expect(await screen.findByText('Worse in the morning')).toBeTruthy()
    expect(screen.getByText('New notes here are not linked to an encounter.')).toBeTruthy()
    fireEvent.change(screen.getByLabelText('Note'), { target: { value: 'Allergic to penicillin' } })
    fireEvent.click(screen.getByRole('button', { name: 'Add note' }))
    expect(await screen.findByText('Clinical note added.')).toBeTruthy()
    expect(data.notes.at(-1)).toMatchObject({ patientId: 9, consultationId: null, items: ['Allergic to penicillin'] })
    expect(data.received).toContain('POST /medical/clinic/patients/notes')
  })

  it('lists inactive accounts as such', async () => {
    showClinic(<PatientRecordsScreen />)
    fireEvent.change(screen.getByLabelText('Find a patient'), { target: { value: 'ama' } })
    expect(await screen.findByRole('button', { name: 'Ama Boateng · PT-0015 (inactive account)' })).toBeTruthy()
    fireEvent.change(screen.getByLabelText('Find a patient'), { target: { value: 'a' } })
    expect(screen.queryByRole('list', { name: 'Patients found' })).toBeNull()
  })
})
