import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { patientLabel, type Patient } from '../clinicReaders.ts'
import { ListPager } from '../ListPager.tsx'
import { useOpenedScope } from '../openedScope.ts'
import { ClinicQueries } from '../clinicQueries.ts'

// Patient accounts found by name or code: at least 2 characters are asked for.
export function PatientSearch({ onSelect }: { onSelect: (patient: Patient) => void }) {
  const scope = useOpenedScope()
  const [search, setSearch] = useState('')
  const [skip, setSkip] = useState(0)
  const term = search.trim()
  const found = useQuery(ClinicQueries.patients(scope, term, skip))
  const rows = found.data ?? []
  return (
    <section className="clinic-panel" aria-label="Patient search">
      <div className="clinic-form">
        <TextField
          label="Find a patient"
          type="search"
          maxLength={100}
          help="Name or code, at least 2 characters."
          value={search}
          onChange={(event) => {
            setSearch(event.target.value)
            setSkip(0)
          }}
        />
      </div>
      {term.length < 2 ? null : found.isError ? (
        <Alert action={<Button size="sm" onClick={() => void found.refetch()}>Try again</Button>}>{describeError(found.error, 'Unable to search patients.')}</Alert>
      ) : found.isPending ? (
        <p className="clinic-note">Searching patients…</p>
      ) : rows.length === 0 ? (
        <p className="clinic-note">No patients match “{term}”.</p>
      ) : (
        <>
          <ul className="clinic-results" aria-label="Patients found">
            {rows.map((patient) => (
              <li key={patient.id}>
                <Button size="sm" onClick={() => { onSelect(patient) }}>
                  <bdi>{patientLabel(patient)}</bdi>
                </Button>
              </li>
            ))}
          </ul>
          <ListPager skip={skip} count={rows.length} onPage={setSkip} />
        </>
      )}
    </section>
  )
}
