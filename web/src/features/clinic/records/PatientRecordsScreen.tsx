import { useState } from 'react'
import { ClipboardList } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { patientLabel, type Patient } from '../clinicReaders.ts'
import { scopeMessageOf } from '../clinicScope.ts'
import { PatientSearch } from '../patients/PatientSearch.tsx'
import { ScopeBound } from '../ScopeBound.tsx'
import { ClinicalItemsPanel } from './ClinicalItemsPanel.tsx'
import { NotesPanel } from './NotesPanel.tsx'
import '../clinic.css'

type RecordTab = 'notes' | 'items'
const RecordTabs = [
  { value: 'notes' as const, label: 'Clinical notes' },
  { value: 'items' as const, label: 'Clinical items' },
]

// A patient's records across encounters: the notes and clinical item records,
// with new ones kept patient-wide.
export function PatientRecordsScreen() {
  const [patient, setPatient] = useState<Patient | null>(null)
  const [tab, setTab] = useState<RecordTab>('notes')
  const message = scopeMessageOf(patient === null ? 'patientSearch' : tab === 'notes' ? 'patientRecords' : 'clinicalRecords')
  return (
    <div className="clinic-page">
      <PageHeader
        icon={<ClipboardList size={22} />}
        title="Patient records"
        subtitle="A patient's clinical notes and clinical item records."
        tools={patient && <Button onClick={() => { setPatient(null) }}>Change patient</Button>}
      />
      <ScopeBound screen="patient-records" message={message} onReopen={() => { setPatient(null) }}>
        {patient === null ? (
          <PatientSearch onSelect={setPatient} />
        ) : (
          <>
            <p className="clinic-patient">
              Patient: <strong><bdi>{patientLabel(patient)}</bdi></strong>
            </p>
            <Tabs label="Patient records" value={tab} onChange={setTab} items={RecordTabs}>
              <TabPanel value="notes">
                <NotesPanel patient={patient} encounter={null} />
              </TabPanel>
              <TabPanel value="items">
                <ClinicalItemsPanel patient={patient} encounter={null} />
              </TabPanel>
            </Tabs>
          </>
        )}
      </ScopeBound>
    </div>
  )
}
