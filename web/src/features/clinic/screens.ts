import { createElement } from 'react'
import { meetsRule, RoleRules as R } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const clinic = lazyArea(() => import('./clinicArea.ts'))
const ConsultationsScreen = clinic((area) => area.ConsultationsScreen)
const AppointmentsScreen = clinic((area) => area.AppointmentsScreen)
const LabResultsScreen = clinic((area) => area.LabResultsScreen)
const LabTestsScreen = clinic((area) => area.LabTestsScreen)
const LabReferencesScreen = clinic((area) => area.LabReferencesScreen)
const PatientRecordsScreen = clinic((area) => area.PatientRecordsScreen)

// The clinic and the laboratory.
export const clinicScreens: readonly ScreenDeclaration[] = [
  { path: '/operations/clinic/appointments', screen: AppointmentsScreen, guard: roles(R.clinicAppointments) },
  {
    path: '/operations/clinic/consultations',
    // The clinical records of an encounter also need the patient-records role.
    screen: function ConsultationsRoute() {
      const { hasRole } = useAuth()
      return createElement(ConsultationsScreen, { canSeeRecords: meetsRule(R.patientRecords, hasRole) })
    },
    guard: roles(R.clinicConsultations),
  },
  { path: '/operations/clinic/patientrecord', screen: PatientRecordsScreen, guard: roles(R.patientRecords) },
  { path: '/administrative/laboratory/labreferences', screen: LabReferencesScreen, guard: roles(R.labReferences) },
  { path: '/operations/laboratory/labtests', screen: LabTestsScreen, guard: roles(R.labTests) },
  { path: '/operations/laboratory/labresults', screen: LabResultsScreen, guard: roles(R.labResults) },
]
