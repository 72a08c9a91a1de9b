// The cross-engine tests in Firefox.
import { crossEngineSuite } from './suite.mjs';

crossEngineSuite('firefox');
