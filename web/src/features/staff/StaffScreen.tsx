import type { ReactElement } from 'react'
import { Navigate, Route, Routes, useParams } from 'react-router-dom'
import { PathTabs, type PathTab } from '../../kit/PathTabs.tsx'
import { DesignationsTab } from './DesignationsTab.tsx'
import type { StaffDetailPanel } from './staffDetailPanel.ts'
import { StaffDetailsScreen } from './StaffDetailsScreen.tsx'
import { StaffCreateScreen, StaffEditScreen } from './StaffFormScreen.tsx'
import { StaffListTab } from './StaffListTab.tsx'
import { staffPaths } from './staffPaths.ts'
import type { StaffRights } from './staffRights.ts'
import { UserGroupDetails } from './UserGroupDetails.tsx'
import { UserGroupsTab } from './UserGroupsTab.tsx'
import './staff.css'

const StaffLogsPath = '/operations/staff/logs'

function WithId({ children }: { children: (id: number) => ReactElement }) {
  const id = Number(useParams().id)
  return Number.isInteger(id) && id > 0 ? children(id) : <Navigate to={staffPaths.list} replace />
}

interface StaffTab extends PathTab {
  Body: (props: { rights: StaffRights }) => ReactElement
}

// The staff page: its tabs by address, and the records' own pages under it.
export function StaffScreen({ rights, detailPanel }: { rights: StaffRights; detailPanel?: StaffDetailPanel }) {
  const tabs: StaffTab[] = [
    { key: 'staff', label: 'Staff', path: '', allowed: rights.staff || rights.adminUser, owns: ['details', 'edit', 'create'], Body: StaffListTab },
    { key: 'designations', label: 'Designations', path: 'designations', allowed: rights.designations, Body: DesignationsTab },
    { key: 'user-groups', label: 'User Groups', path: 'user-groups', allowed: rights.userGroups, Body: UserGroupsTab },
  ]
  return (
    <div className="staff-page">
      <PathTabs base={staffPaths.list} tabs={tabs} fallback="/" label="Staff sections">
        {(tab) =>
          tab ? (
            <tab.Body rights={rights} />
          ) : (
            <Routes>
              <Route path="create" element={rights.staff ? <StaffCreateScreen /> : <Navigate to={staffPaths.list} replace />} />
              <Route path="edit/:id" element={<WithId>{(id) => (rights.staff ? <StaffEditScreen staffId={id} /> : <Navigate to={staffPaths.details(id)} replace />)}</WithId>} />
              <Route path="details/:id" element={<WithId>{(id) => <StaffDetailsScreen staffId={id} rights={rights} mcpPanel={detailPanel} />}</WithId>} />
              <Route path="user-groups/:id" element={<WithId>{(id) => (rights.userGroups ? <UserGroupDetails groupId={id} /> : <Navigate to={staffPaths.list} replace />)}</WithId>} />
              <Route path="logs" element={<Navigate to={StaffLogsPath} replace />} />
              <Route path="*" element={<Navigate to={staffPaths.list} replace />} />
            </Routes>
          )
        }
      </PathTabs>
    </div>
  )
}
