import { Navigate, Route, Routes } from 'react-router-dom'
import { RouteGuard } from '../platform/auth/RouteGuards.tsx'
import { AreaBoundary } from './AreaBoundary.tsx'
import { AppRoutes as Table, Redirects, type AppRoute } from './routeTable.ts'
import { ShellWithHeaderTools } from './ShellWithHeaderTools.tsx'

function guarded({ screen: Screen, guard }: AppRoute) {
  return guard ? <RouteGuard guard={guard}><Screen /></RouteGuard> : <Screen />
}

// The shell's routes: every screen inside the application shell.
export function AppRoutes() {
  return (
    <Routes>
      <Route element={<ShellWithHeaderTools />}>
        {[...Redirects].map(([from, to]) => (
          <Route key={from} path={from} element={<Navigate to={to} replace />} />
        ))}
        {Table.map((route) => (
          <Route key={route.path} path={route.path} element={<AreaBoundary>{guarded(route)}</AreaBoundary>} />
        ))}
      </Route>
    </Routes>
  )
}
